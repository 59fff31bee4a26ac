/*
 * Dresses one tile of the game list and carries a press on it into a scene. The edition decides
 * the way: offline loads the scene directly, check-only goes through EnterCheck, and otherwise the
 * EnterOnline coroutine runs. That coroutine may first ask the server whether a new check is due,
 * and a due check or a failed request ends it with a message box in place of the game.
 */
#include "mainscene/game_list/game_tile.h"

#include "checks/common/all_check.h"
#include "core/dialogs/message_box.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/bll.h"
#include "core/server/http_api.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

void WritePlate(Node plate, const std::string& label) {
    const bool english = TipsController::IsEnglish();
    const int fontSize = english ? 23 : 30;
    const int run = fontSize * CharacterCount(label);
    // English letters are counted at half the font size, with a minimum width. Ten letters make a
    // run of 230 and a plate of 155, seven make 161 and get 130. Otherwise six characters at 30
    // give 180 + 60 = 240.
    const int width = !english ? run + 60 : run < 180 ? 130 : run / 2 + 40;
    plate.Size(width, 75);

    auto& text = plate.Find("Text").Get<Text>();
    text.text = label;
    text.fontSize = fontSize;
}

void BeginTraining(const std::string& scene) {
    // The time and the score are reset before loading, so the new scene does not start with those
    // of the last game.
    TreatManager::lastTrainTime = Time::Now();
    TreatManager::LastGameScore = 0;
    SceneManager::LoadScene(scene);
}

void AskForCheck(const std::string& message) {
    MessageBox::Show0({.boxUnit = MessageBox::kNoticeBox,
                       .msg = message,
                       .onOKClick = [check = TreatManager::CurrentCheckScene()] { BeginTraining(check); },
                       .lavel = MessageBox::MessageLavel::Info});
    TipsController::Play(message);
}

void OfferRetry(Ref<GameUnit> tile, const std::string& failure) {
    Log::Error("接口请求失败 " + failure);
    const auto retry = [tile] {
        // The box may outlast the tile, hence the test at the time of the press. A retry goes
        // through the whole entry again, not just the request.
        if (tile) tile->btnEnterGameClick();
    };
    MessageBox::ShowMessageBox(Tr("网络连接异常，请检查网络后重试") + "\n" + failure, retry, {},
                               MessageBox::Style::OKAndClose);
}

}  // namespace

void GameUnit::Present(const SceneInfo& scene, int index) {
    scenceName = scene.sceneName;
    node().SetName(scene.sceneName);
    if (!scene.iconName.empty()) node().Find("btnStar/Image").Get<Image>().sprite = "tiles/" + scene.iconName;
    node().Find("SupportJoySticks").SetActive(JoystickWatcher::IsUseJoySticks && scene.IsSupportJoySticks);

    // The colours repeat once the palette is used up, while the plate's number goes on counting
    // from 1.
    const Color color = palette::kCrayons[index % std::size(palette::kCrayons)];
    node().Find("btnStar/Disc").Get<Image>().color = palette::Lighter(color, 0.7f);
    Node plate = node().Find("btnBlue");
    plate.Get<Image>().color = color;
    WritePlate(plate, fmt::format("{}.{}", index + 1, Tr(scene.sceneSCName)));
}

void GameUnit::btnEnterGameClick() {
    if (Loading::softWareType == SoftwareType::Offline) {
        TipsController::StopPlay();
        SceneManager::LoadScene(scenceName);
    } else if (Loading::softWareType == SoftwareType::CheckOnly) {
        EnterCheck();
    } else {
        Start(EnterOnline());
    }
}

void GameUnit::EnterCheck() const {
    if (scenceName == "allCheck") {
        AllCheck::InitAllCheck();
        AllCheck::ins->LoadScene();
    } else if (scenceName != "proagrming") {
        // The tile named "proagrming" is left without any action.
        SceneManager::LoadScene(scenceName);
    }
}

Routine GameUnit::EnterOnline() {
    Log::Info("btnEnterGameClick !");
    if (scenceName.empty()) co_return;
    TipsController::StopPlay();

    // A check scene is entered without the question below, since that could answer a request for a
    // check by demanding one.
    if (TreatManager::IsCheckScene(scenceName)) {
        SceneManager::LoadScene(scenceName);
        TreatManager::lastTrainTime = Time::Now();
        TreatManager::ForgetCheckResult();
        co_return;
    }
    if (BLL::NeedCallCheck()) {
        const bool holds = co_await AskWhetherCheckHolds();
        if (!holds) co_return;
        // Reached only after the server has replied that no check is due.
        BLL::SetCallCheckYes(TreatManager::CurrentCheckScene());
    }
    BeginTraining(scenceName);
}

Task<bool> GameUnit::AskWhetherCheckHolds() {
    MessageBox::ShowLoadingAni();
    Json reply;
    try {
        reply = co_await HttpApi::CheckIsNeedReCheck(TreatManager::GetCheckSceneType());
    } catch (const RequestError& error) {
        OfferRetry(this, error.what());
    }
    // Runs after a reply and after a caught request error alike, so the loading animation does not
    // stay on top of the retry box.
    MessageBox::CloseLoadingAni();

    const bool due = ToLower(reply["content"].Text()) == "true";
    if (due) AskForCheck(reply["msg"].Text());
    // After a failed request `reply` is still empty and `due` is false, so testing `reply` itself
    // is what keeps the game closed.
    co_return reply && !due;
}

}  // namespace orvanta
