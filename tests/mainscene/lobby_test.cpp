#include "core/deployment.h"
#include "core/panels/timer.h"
#include "core/server/account_info.h"
#include "core/server/game_param.h"
#include "core/startup/check_link.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_space.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/lobby/training_lobby.h"
#include "tests/mainscene/main_screen_fixture.h"

namespace orvanta {
namespace {

using testing::HasSubstr;

// The request that asks whether a check is due before a game. One test makes it fail and then
// counts how often it was sent.
constexpr char kRecheckPath[] = "checkIsNeedReCheck";

class Lobby : public MainScreenTest {
protected:
    /// A plan of one module, played to its end.
    void TrainTheWholePlan() {
        // The stage given to Enter below must be the one planned here, or the module played would
        // not be the plan's.
        server().SetPlan({{.stage = 4, .seconds = 5}});
        BootWithGames(1);
        Enter("game1", 4);
        TreatManager::UseTime = 0;
        // Ends the module by a direct call instead of playing its five seconds out.
        TreatManager::OkClickOnAllFinish();
        Settle();
    }
};
using GameList = MainScreenTest;

// Each module lasts 10, so 4 left means (10 - 4) / 10 = 60%. Where the eyes take turns, each is
// worth half: the same 4 left gives 30% on the first eye, and 50 + 30 = 80% once the status says
// one eye is done. Nothing left without a completed mark reads as not begun, hence 0% in the first
// case and 100% in the third.
TEST(TrainedPercent, CountsBothEyesOfAProjectThatTakesThemInTurn) {
    const struct {
        const char* eyes;
        int status, left;
        bool completed;
        int percent;
    } cases[] = {{"双眼", 0, 0, false, 0},       {"双眼", 0, 4, false, 60},      {"双眼", 0, 0, true, 100},
                 {"右眼+左眼", 0, 4, false, 30}, {"右眼+左眼", 1, 0, false, 50}, {"右眼+左眼", 1, 4, false, 80},
                 {"右眼+左眼", 2, 0, false, 100}};
    for (const auto& [eyes, status, left, completed, percent] : cases) {
        const TreatManager::TreatPlan plan[] = {{.DurationTime = 10,
                                                 .treatTime = left,
                                                 .completed = completed,
                                                 .trainEyeType = eyes,
                                                 .eyeCompletedStatus = status}};
        EXPECT_EQ(TrainedPercent(plan), percent) << eyes << " " << status << " " << left;
    }
    // An empty plan has no duration to divide by and must still come out as 0.
    EXPECT_EQ(TrainedPercent({}), 0);
}

TEST_F(Lobby, ShowsThePlansTypesAndTheDay) {
    server().SetPlan({{.stage = 1}, {.stage = 4}});
    Login();
    for (int stage = 0; stage < kStageCount; ++stage)
        EXPECT_EQ(static_cast<bool>(FindControl("Stage" + ToText(stage))), stage == 1 || stage == 4) << stage;
    // Nothing has been tapped yet: stage 4 is the one chosen at login, although the plan lists
    // stage 1 first.
    EXPECT_TRUE(World::Find("Stage4/Chosen"));
    for (const char* text : {"朵朵", "今日第1次训练", "本次完成0%", "注：训练距离40cm", "剩余训练时间"})
        EXPECT_TRUE(ShowsText(text)) << text;
    for (const char* path : {"clientLog", "deviceInfo"}) EXPECT_EQ(server().RequestsTo(path).size(), 1u) << path;

    // The choice is exclusive, so choosing stage 1 must also take the mark off stage 4.
    Tap("Stage1");
    EXPECT_TRUE(World::Find("Stage1/Chosen"));
    EXPECT_FALSE(World::Find("Stage4/Chosen"));
}

TEST_F(Lobby, OnlyALoginBeyondTheLimitIsTurnedAway) {
    // With a limit of 1 the first login equals the limit and passes; the second exceeds it, and
    // its box leaves no way on but to quit.
    server().SetBaseConfig("loginNumber", 1);
    Login();
    EXPECT_EQ(BoxText(), "");
    Tap("Logout");
    Login();
    EXPECT_EQ(BoxText(), "提示：您今日已经达到最大登录次数");
    Tap("OK");
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(Lobby, ABrokenBaseConfigurationLocksNobodyOut) {
    // Covers an error reply, nulls, absent fields, 2147483648 (one more than a 32-bit int holds),
    // numbers far larger still, text, negatives, a page that is not JSON, and an empty body. A
    // negative login limit taken at face value would put even the first login beyond it.
    const char* replies[] = {R"({"code":"40001","msg":"登录已过期"})",
                             R"({"loginNumber":null,"treatCount":null})",
                             R"({"colorIntensity":0.5})",
                             R"({"loginNumber":2147483648,"treatCount":1e30})",
                             R"({"loginNumber":1e30})",
                             R"({"loginNumber":"很多","treatCount":-1})",
                             R"({"loginNumber":-5})",
                             "<html>",
                             ""};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        server().SetReply("baseConfig", {reply});
        Login();
        EXPECT_EQ(BoxText(), "");
        // Whatever the reply, both values must end at the defaults, 200 logins and 2 trainings,
        // even when only one of the two fields was bad.
        EXPECT_EQ(std::pair(GameParam::loginNumber, GameParam::treatCount), std::pair(200, 2));
        EXPECT_FALSE(Application::quitRequested);
        Tap("Logout");
    }
}

TEST_F(Lobby, TheLastModuleEndsTheTrainingAndTheLimitEndsTheDay) {
    TrainTheWholePlan();
    EXPECT_THAT(BoxText(), HasSubstr("请休息15分钟"));
    EXPECT_TRUE(ShowsText("本次完成100%"));
    EXPECT_EQ(server().GameRecords().size(), 1u);

    // Closes the box without pressing its button, because OK on a notice to rest can quit the
    // application, as the next test shows.
    MessageBox::CloseAll();
    Tap("Logout");
    Login();
    EXPECT_EQ(BoxText(), "");
    // One training is finished, so this login opens the second, with the plan's progress back at
    // 0% and its stage on offer again.
    EXPECT_TRUE(ShowsText("今日第2次训练") && ShowsText("本次完成0%")) << "the day's second training, afresh";
    EXPECT_TRUE(FindControl("Stage4"));
    Tap("GoTrain");
    EXPECT_EQ(BoxText(), "开始双眼训练（双眼同时）");

    // Lowering the limit to the one training already done makes the next login find the day
    // complete.
    server().SetBaseConfig("treatCount", 1);
    MessageBox::CloseAll();
    Tap("Logout");
    Login();
    EXPECT_THAT(BoxText(), HasSubstr("今日训练已经完成"));
    Pad(kA);
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(Lobby, APlanWithNothingLeftOnADayWithRoomForMoreAsksForARest) {
    TrainTheWholePlan();
    MessageBox::CloseAll();
    // A server that counts the training done and yet hands its plan out again.
    const Json login = Json::Object({
        {"token", AccountInfo::LoginToken},
        {"userId", AccountInfo::id},
        {"available", "1"},
        {"haveCaseInfo", 1},
        {"haveTreatPlan", 1},
        {"loginCount", 2},
        {"todayFinishCount", 1},
        {"maxPalyCount", 0},
        {"user", Json::Object({{"email", "demo"}, {"userName", "朵朵"}})},
        {"treatPlanList", server().Plan()},
    });
    server().SetReply("login_20240220", {Json::Object({{"code", "10000"}, {"content", login}}).Dump()});
    Tap("Logout");
    Login();
    EXPECT_EQ(BoxText(), "本次训练已经完成，请休息15分钟，点击确定，关闭软件。");
    // One finished training would normally announce the second, as in the test above. Here the
    // plan has nothing left, so the lobby stays on the first at 100% and offers no stage.
    EXPECT_TRUE(ShowsText("今日第1次训练") && ShowsText("本次完成100%"));
    EXPECT_FALSE(FindControl("Stage4"));
    Tap("OK");
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(Lobby, AFinishedDayHoldsUpNoLaterLogin) {
    TrainTheWholePlan();
    MessageBox::CloseAll();

    // The new plan has a different stage from the finished one. If the finished state outlived the
    // logout, GoTrain would not reach the notice about the glasses.
    server().SetPlan({{.stage = 1}});
    Tap("Logout");
    Login();
    Tap("GoTrain");
    EXPECT_EQ(BoxText(), "请配戴右蓝左红3D眼镜进行训练");
}

TEST_F(Lobby, HelpCopiesAContact) {
    Deployment::supportWeChat = "eye_care";
    Login();
    Tap("Help");
    Step(0.3f);
    Tap("WeChat");
    EXPECT_EQ(Window::clipboard(), "eye_care");
    EXPECT_TRUE(ShowsText("已经复制到剪切板"));
    // The notice is brief: it shows right after the tap and must be gone 1.6 seconds later.
    Step(1.6f);
    EXPECT_FALSE(ShowsText("已经复制到剪切板"));
    // Button B has to leave the help, so that the lobby's own controls can be reached again.
    Pad(kB);
    EXPECT_TRUE(FindControl("GoTrain"));
}

TEST_F(GameList, AnnouncesTheGlassesOrTheEyeAndKeepsItsTilesInPlace) {
    BootWithGames(32);
    Login();
    Tap("GoTrain");
    EXPECT_EQ(BoxText(), "开始右眼训练（请遮盖左眼）");
    Tap("OK");
    // Taken before the list is scrolled, and compared at the end with the same tile in another
    // stage's list.
    const Vec2 place = World::Find("game9").anchoredPosition();

    EXPECT_FALSE(FindControl("Arrows/Left"));
    const Vec2 arrow = ScreenPointOf(FindControl("Arrows/Right"));
    // Holding the arrow for six seconds runs the list to its end, where the right arrow disappears
    // and the check's tile comes into view.
    PointerDown(arrow);
    Step(6);
    PointerUp(arrow);
    EXPECT_FALSE(FindControl("Arrows/Right"));
    EXPECT_TRUE(FindControl("fusioncheck/btnBlue"));

    Tap("Buttons/Quit");
    Tap("Stage2");
    Tap("GoTrain");
    EXPECT_EQ(BoxText(), "请配戴右蓝左红3D眼镜进行训练");
    OpenGameList(3);
    EXPECT_EQ(World::Find("game9").anchoredPosition(), place);
    EXPECT_TRUE(FindControl("game1/btnStar"));
}

/// The numbers of the tiles that the list shows now, each of which must lie wholly on screen and clear of the time
/// card.
std::vector<int> ShownTiles(int games) {
    std::vector<int> numbers;
    const Rect screen{{}, Screen::size()};
    for (int number = 1; number <= games; ++number) {
        const Node tile = World::Find("game" + ToText(number));
        // Tiles off the current page still exist in the scene; an alpha of 0 is what marks them as
        // hidden.
        if (GroupStateOf(tile).alpha == 0) continue;
        numbers.push_back(number);
        for (const char* part : {"btnStar", "btnBlue"}) {
            const Rect rect = ScreenRect(tile.Find(part));
            // The intersection equals the rectangle only if no part is cut off. A button from 1900
            // to 1960 on a screen 1920 wide would shrink to 1900 to 1920 and fail.
            EXPECT_TRUE(Intersection(rect, screen) == rect && !Timer::Covers(rect)) << number << " " << part;
        }
    }
    // The numbers are ascending, so callers may take front and back as the lowest and highest tile
    // shown.
    return numbers;
}

TEST_F(GameList, ShowsOnlyTilesThatLieWhollyOnScreenAndClearOfTheTimeCard) {
    constexpr int kGames = 32;
    UseEnglish();  // whose time card is the taller
    BootWithGames(kGames);
    Login();
    OpenGameList(1);
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}}) {
        // The list stays open while the window changes, so it must lay its page out anew. The
        // narrower size remains for the scrolling below.
        Window::Resize({width, height});
        Step(0.3f);
        const std::vector<int> first = ShownTiles(kGames);
        // Calling front or back on an empty vector is undefined, so the test has to stop here if
        // no tile shows.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.front(), 1);
        EXPECT_LT(first.back(), kGames);
    }

    const Vec2 arrow = ScreenPointOf(FindControl("Arrows/Right"));
    PointerDown(arrow);
    Step(6);
    PointerUp(arrow);
    Step(0.3f);
    const std::vector<int> last = ShownTiles(kGames);
    ASSERT_FALSE(last.empty());
    EXPECT_GT(last.front(), 1);
    EXPECT_EQ(last.back(), kGames);
}

TEST_F(GameList, ATapOnAnArrowTurnsAPageThatOverlapsTheLast) {
    constexpr int kGames = 60;
    BootWithGames(kGames);
    Login();
    OpenGameList(1);
    std::vector<std::vector<int>> pages{ShownTiles(kGames)};
    // The bound on the page count ends the loop even if the right arrow never goes away.
    while (FindControl("Arrows/Right") && pages.size() < kGames) {
        Tap(ScreenPointOf(FindControl("Arrows/Right")));
        Step(2);
        pages.push_back(ShownTiles(kGames));
        const std::vector<int>& before = pages[pages.size() - 2];
        ASSERT_FALSE(pages.back().empty());
        // If the page before showed tiles 1 to 10, this one must begin between 4 and 11: at 3 it
        // would hardly move, at 12 it would skip tile 11.
        EXPECT_GT(pages.back().front(), before.front() + 2) << "a page moves on by several tiles";
        EXPECT_LE(pages.back().front(), before.back() + 1) << "and skips none";
    }
    EXPECT_EQ(pages.back().back(), kGames);
    // Steps of three, the least allowed above, could take twenty pages for 60 tiles, so this asks
    // for larger steps on the whole.
    EXPECT_LT(pages.size(), 16u);

    Tap(ScreenPointOf(FindControl("Arrows/Left")));
    Step(2);
    ASSERT_FALSE(ShownTiles(kGames).empty());
    EXPECT_LT(ShownTiles(kGames).front(), pages.back().front());
}

TEST_F(GameList, ADueCheckComesBeforeTheGame) {
    BootWithGames(1);
    Login("newcomer");
    // Names Driver's own Enter, since the way into the game is expected to stop at a box.
    Driver::Enter("game1", 1);
    EXPECT_EQ(BoxText(), "训练前请先完成检查");
    Tap("OK");
    EXPECT_EQ(SceneName(), "fusioncheck");
}

TEST_F(GameList, AFailedQuestionCanBeRetriedAndAnAnsweredOneIsNotRepeated) {
    BootWithGames(1);
    server().SetReply(kRecheckPath, {.status = 500});
    Login();
    Driver::Enter("game1", 1);
    EXPECT_THAT(BoxText(), HasSubstr("网络连接异常，请检查网络后重试\n"));
    // Drops the canned failure, so that OK repeats the question and gets a real answer. The
    // patient then lands in the game without picking it again.
    server().ClearReplies();
    Tap("OK");
    Settle();
    EXPECT_EQ(SceneName(), "game1");
    EXPECT_FALSE(Modal::AnyShown());

    SceneManager::BackToMain();
    Enter("game1", 1);
    // The two requests are the failed one and its retry; entering the game a second time must add
    // none.
    EXPECT_EQ(server().RequestsTo(kRecheckPath).size(), 2u);
}

TEST_F(GameList, TheGamepadAloneReachesAGameButNotFromBehindTheSyncBox) {
    BootWithGames(20);
    Login();
    Steer(1, 0);
    EXPECT_TRUE(World::Find("Stage4/Chosen"));
    Steer(0, 1);
    Pad(kA);
    EXPECT_EQ(BoxText(), "开始双眼训练（双眼同时）");
    Pad(kA);
    EXPECT_TRUE(World::Find("game1/SupportJoySticks"));
    // Steering left from the first tile wraps round to the far end, and the list has to scroll
    // until game20 can be pressed.
    Steer(-1, 0);
    Steer(-1, 0);
    EXPECT_TRUE(World::Find("game20/SelectBox"));
    EXPECT_TRUE(FindControl("game20/btnStar"));
    Pad(kA);
    Settle();
    ASSERT_EQ(SceneName(), "game20");

    // The plan request below is never answered, so the helpers must not wait for it to finish.
    waitsForRequests = false;
    server().SetReply("treatPlanByUser", {.manner = StandInServer::CannedReply::Manner::Silent});
    SceneManager::BackToMain();
    Steer(-1, 0);
    Pad(kA);
    EXPECT_EQ(BoxText(), "正在同步数据...");
    // The button press lands while the box is up and must not start the selected game behind it.
    EXPECT_EQ(SceneName(), "mainscene");
}

TEST_F(GameList, TheOfflineEditionLetsThePatientChooseEyeAndRatio) {
    UseOfflineEdition();
    BootWithGames(2);
    // Opens a card's dropdown, gives it time to unfold and taps the first visible text equal to
    // the option. A missing option is recorded as a failure, but the test goes on.
    const auto choose = [this](const std::string& card, const std::string& option) {
        Tap(card + "/Choice");
        Step(0.3f);
        for (const VisibleText& shown : VisibleTexts())
            if (shown.text == option) return Tap(shown.rect.center());
        ADD_FAILURE() << "No option " << option;
    };
    EXPECT_FALSE(FindControl("Logout"));

    OpenGameList(1);
    // Each list offers only the choice that applies to its stage: the ratio in stage 1, the eye in
    // stage 3.
    EXPECT_FALSE(World::Find("EyeValue"));
    choose("BLValue", "1 : 3");
    // The option's two numbers are stored apart, 1 in the first field and 3 in the second.
    EXPECT_EQ(std::pair(GameParam::bl_SanKai, GameParam::bl_JiHe), std::pair(1, 3));

    OpenGameList(3);
    EXPECT_FALSE(World::Find("BLValue"));
    choose("EyeValue", "右眼");
    EXPECT_EQ(TreatManager::GetTreatInfoByStage(3)->trainEyeType, "右眼");

    // Forgets what was sent so far, so that the empty list at the end speaks for playing a game
    // and returning alone.
    server().ClearRequests();
    Enter("game2", 3);
    SceneManager::BackToMain();
    Settle();
    EXPECT_TRUE(FindControl("game2/btnStar"));
    EXPECT_THAT(server().requests(), testing::IsEmpty());
}

TEST_F(GameList, TheCheckOnlyModeUploadsAResultUnderTheLinksTokenAndOffersOnlyToQuit) {
    // Being static, the text can be used by a lambda without captures and is still there if the
    // listener is called after the test. Listening starts before the boot to catch the lines
    // logged during it.
    static std::string log;
    Log::Listen([](Log::Level, std::string_view line) { log += line; });
    const std::string token = ParseCheckLink(server().CheckLink()).value().token;
    UseCheckOnlyMode();
    BootWithGames(1);
    for (const char* control : {"Logout", "Help", "Web", "Notice"}) EXPECT_FALSE(FindControl(control)) << control;

    Enter("fusioncheck", 0);
    TreatManager::SetChackResult("正常", "集合距离:40", "");
    // Returning to the main scene is what sends the result set above, and it must arrive exactly
    // once.
    SceneManager::BackToMain();
    Settle();
    const auto records = server().RequestsTo("checkRecordAdmin");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].headers.at("authorization"), "Bearer " + token);
    EXPECT_EQ(server().CheckRecords(server().administrator()).size(), 1u);
    for (const auto& request : server().RequestsTo("mq/baseConfig"))
        EXPECT_EQ(request.headers.at("authorization"), "Bearer " + token);
    // The token may travel in request headers, but must not turn up in the log or in a file of the
    // data folder.
    EXPECT_FALSE(Contains(log, token));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
        if (entry.is_regular_file()) {
            EXPECT_FALSE(Contains(ReadFile(entry.path()).value_or(""), token)) << entry.path();
        }
    }

    Pad(kX);
    EXPECT_EQ(BoxText(), "确认：确定关闭软件？");
    Pad(kA);
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(GameList, EveryScreenHasItsEnglish) {
    UseEnglish();
    BootWithGames(3);
    Login("newcomer");
    for (int stage = 0; stage < kStageCount; ++stage) OpenGameList(stage);
    // The newcomer is due for a check, so this brings up the notice that must now read in English.
    Driver::Enter("game1", 1);
    EXPECT_THAT(BoxText(), HasSubstr("check before you train"));
}

}  // namespace
}  // namespace orvanta
