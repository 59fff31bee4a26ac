#include "core/dialogs/message_box.h"
#include "core/startup/loading.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/main_scene.h"
#include "tools/drive/driver.h"
#include "tools/server/stand_in_server.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// Time for a box or a panel to pop up and stand still.
constexpr float kPopUpSeconds = 0.4f;
constexpr int kMostBoxes = 20;
/// Presses on the way back; a run of all the checks takes about five for each.
constexpr int kMostMovesBack = 60;
/// Moves in a row that find no button before the driver leaves as the frame's quit button does.
constexpr int kMovesWithoutAWay = 3;

/// The panels of the lobby's bar, and what they open in turn, close by the button on their card.
constexpr std::string_view kPanelClose[] = {"Panel/Close"};
/// The way out of a game, by the frame or its game-over card, and of a check: its result's way back, its help's
/// close, its instructions' go-ahead, the four balls that both eyes together see, and "can't see" to each question.
constexpr std::string_view kWaysOut[] = {"QuitGame",
                                         "GameOverPanel/Panel/BackBtn",
                                         "Result/Panel/Return",
                                         "HelpDialog/Panel/Close",
                                         "Instruction/Panel/Go",
                                         "Answers/Balls4",
                                         "Controls/Skip"};

bool Shows(MainScene::State state) { return SceneManager::mainscene_root.active() && MainScene::toState == state; }
bool ShowsLobbyOrList() { return Shows(MainScene::kLobby) || Shows(MainScene::kGameList); }

void Fill(Driver& driver, const char* field, const std::string& text) {
    driver.Tap(field);
    World::Find(field).Get<InputField>().SetText("");
    driver.Type(text);
}

/// Closes the panels open over the lobby or a game list, the topmost first.
void ClosePanels(Driver& driver) {
    for (int closed = 0; closed < kMostBoxes; ++closed) {
        const auto close = Driver::FindFirstControl(kPanelClose);
        if (!close) return;
        driver.Tap(*close);
        driver.Step(kPopUpSeconds);
    }
}

/// Slides the list so that the tile is as near to the middle as the list's ends allow.
void ScrollTo(Node tile) {
    const Node content = tile.parent();
    const float window = content.parent().size().x;
    const float travel = std::max(0.f, content.size().x - window);
    content.At(-std::clamp(tile.anchoredPosition().x - window / 2, 0.f, travel), content.anchoredPosition().y);
}

}  // namespace

void Driver::CloseBoxes() {
    for (int answered = 0; answered < kMostBoxes && !MessageBox::BoxUnitList.empty(); ++answered) {
        Step(kPopUpSeconds);
        if (MessageBox::BoxUnitList.empty()) return;
        const auto& box = MessageBox::BoxUnitList.back().Get<MessageBoxUnit>();
        const Node answer = (box.btnClose->node().active() ? box.btnClose : box.btnOK)->node();
        if (answer.active()) Tap(answer);
    }
}

void Driver::Back() {
    for (int move = 0, withoutAWay = 0; move < kMostMovesBack; ++move) {
        Settle();
        CloseBoxes();
        if (ShowsLobbyOrList()) return ClosePanels(*this);
        if (const auto way = FindFirstControl(kWaysOut)) {
            withoutAWay = 0;
            Tap(*way);
        } else if (SceneManager::game_root && ++withoutAWay >= kMovesWithoutAWay) {
            withoutAWay = 0;
            FrameActions::BackMainGame();
        }
        Step(kPopUpSeconds);
    }
    throw DriveError(fmt::format("No way back to the lobby. On screen: {}", fmt::join(Texts(), " | ")));
}

void Driver::Login() {
    // Asked of a stand-in even when another server is in use, which is then expected to have the same seed.
    const StandInServer::Account account = server().accounts().front();
    Login(account.name, account.password);
}

void Driver::Login(const std::string& account, const std::string& password) {
    if (!Shows(MainScene::kLogin)) throw DriveError("The login screen is not shown");
    CloseBoxes();
    Fill(*this, "Form/Account", account);
    Fill(*this, "Form/Password", password);
    if (const Node agree = World::Find("Licences/Agree"); agree && !agree.Get<Toggle>().isOn) Tap("Licences/Agree");
    Tap("Form/SignIn");
    Settle();
}

void Driver::OpenGameList(int stage) {
    if (!Shows(MainScene::kLobby) && !Shows(MainScene::kGameList))
        throw DriveError("Neither the lobby nor a game list is shown");
    Settle();
    CloseBoxes();
    ClosePanels(*this);
    if (Loading::softWareType == SoftwareType::CheckOnly) return;
    if (stage < 0 || stage >= kStageCount) throw DriveError("The stage must be 0 to 4");

    if (Shows(MainScene::kGameList)) {
        if (TreatManager::currentStage == stage) return;
        Tap("Top/Buttons/Quit");
    }
    const std::string type = fmt::format("Types/Stage{}", stage);
    if (!World::Find(type)) throw DriveError(fmt::format("Today's plan has no open project of stage {}", stage));
    Tap(type);
    Tap("GoTrain");
    if (!StepUntil([] { return Shows(MainScene::kGameList); })) throw DriveError("The game list did not open");
    CloseBoxes();
}

void Driver::Enter(const std::string& scene, int stage) {
    OpenGameList(stage);
    const std::string button = scene + "/btnStar";
    const Node picture = World::Find(button);
    if (!picture) throw DriveError("The list has no tile for " + scene);
    ScrollTo(picture.parent());
    StepFrames();
    Tap(button);
    if (!StepUntil([] { return SceneManager::game_root || !MessageBox::BoxUnitList.empty(); }))
        throw DriveError("The tile of " + scene + " opened nothing");
}

}  // namespace orvanta
