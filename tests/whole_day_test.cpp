#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/date_time.h"
#include "mainscene/main_scene.h"
#include "tests/mainscene/main_screen_fixture.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// The parameter says whether the patient has only the gamepad once logged in.
class WholeDay : public AppTest, public testing::WithParamInterface<bool> {
protected:
    // Going back to zero makes the next call a fresh push from the centre, even in the same
    // direction.
    void Steer(PadAxis axis, float way) {
        PadAxisTo(axis, way);
        PadAxisTo(axis, 0);
    }

    /// Each list has its check first, and then the falling blocks.
    void Begin(const char* scene, int stage) {
        // The stage counts only here; the gamepad's way below finds the tile by the scene's name.
        if (!GetParam()) return Enter(scene, stage);
        if (MainScene::toState == MainScene::kLobby) {
            Steer(PadAxis::Sixth, -1);
            Pad(0);
        }
        Settle();
        while (!MessageBox::BoxUnitList.empty()) Pad(0, 0.1f);
        // One push a turn until the scene's tile has the selection box. The bound of 40 ends the
        // search if it never does, and the check of the scene's name then fails.
        for (int tile = 0; tile < 40 && !World::Find(std::string(scene) + "/SelectBox"); ++tile)
            Steer(PadAxis::Fifth, 1);
        Pad(0);
        Settle();
        // A fatal assertion leaves only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(SceneName(), scene);
    }

    // `text` is what the screen must show and `prompt` the key of the clip that must be heard.
    // Sounds started earlier are dropped first, so that only one begun during the wait counts.
    void AwaitEnd(const std::string& text, const std::string& prompt) {
        Audio::TakeStarted();
        ASSERT_TRUE(StepUntil([&text] { return ShowsText(text); }, 30)) << text;
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(TipsController::Audio(prompt)->name));
        Step(4);
        EXPECT_EQ(SceneName(), "mainscene");
    }
};

// The first module trains two eyes, so it is begun twice: the first end only sets its eye status
// to 1, the second completes it. Its 10 seconds hold for each eye, as the two records of 10 show.
TEST_P(WholeDay, EveryModuleEndsWithItsWordsAndReachesTheServer) {
    server().SetPlan({{.stage = 4, .seconds = 10, .eyes = "右眼+左眼"}, {.stage = 0, .seconds = 15}});
    Login();
    ASSERT_NO_FATAL_FAILURE(Begin("sjcj_blocks", 4));
    AwaitEnd("右眼训练已完成，点击确定进入左眼训练！", "右眼训练已完成");
    EXPECT_EQ(server().Plan()[0]["eyeCompletedStatus"].Int(), 1);
    ASSERT_NO_FATAL_FAILURE(Begin("sjcj_blocks", 4));
    AwaitEnd("当前模块训练已完成，点击“开始训练”进入下一个模块训练！", "当前模块训练已完成");
    ASSERT_NO_FATAL_FAILURE(Begin("tss_blocks", 0));
    AwaitEnd("全部训练已完成", "全部训练已完成");

    std::vector<std::string> records;
    for (const Json& record : server().GameRecords()) {
        // Rounded to the nearest 5 seconds, so that a little delay does not matter: 12 seconds
        // become 10, while 13 become 15.
        const double seconds =
            DateTime::Parse(record["logoutTime"].Text())->SecondsSince(*DateTime::Parse(record["loginTime"].Text()));
        records.push_back(fmt::format("{} {} {} {}", record["gameName"].Text(), record["type"].Text(),
                                      record["score"].Text(), 5 * RoundToInt(seconds / 5)));
    }
    EXPECT_THAT(records,
                testing::ElementsAre("sjcj_blocks VisualStimulation 0 10", "sjcj_blocks VisualStimulation 0 10",
                                     "tss_blocks SimultaneousVision 0 15"));
    const Json plan = server().Plan();
    for (const Json& project : plan.items()) EXPECT_TRUE(project["completed"].Bool());
}

// Bool() gives false, the run by pointer, and true, the run by gamepad.
INSTANTIATE_TEST_SUITE_P(ByPointerAndGamepad, WholeDay, testing::Bool());

class TrainingsOfADay : public MainScreenTest {
protected:
    /// Plays the falling blocks of simultaneous vision for so long, or to the module's end, and leaves.
    void PlayRound(float seconds = 0) {
        Enter("tss_blocks", 0);
        if (seconds > 0) {
            Step(seconds);
            return Leave();
        }
        // Enough for a plan of 30 seconds; with a longer one, pass the seconds to play instead.
        ASSERT_TRUE(StepUntil([] { return ShowsText("全部训练已完成"); }, 40));
        Step(4);
        Settle();
        ASSERT_EQ(SceneName(), "mainscene");
    }
};

TEST_F(TrainingsOfADay, TheSecondTrainingStartsAfreshAndTheLastEndsTheDay) {
    server().SetPlan({{.stage = 0, .seconds = 30}});
    const struct {
        const char* number;
        const char* end;
    } trainings[] = {{"今日第1次训练", "本次训练已经完成，请休息15分钟，点击确定，关闭软件。"},
                     {"今日第2次训练", "今日训练已经完成，请点击确定，关闭软件。"}};
    for (const auto& [number, end] : trainings) {
        SCOPED_TRACE(number);
        Login();
        EXPECT_EQ(BoxText(), "");
        EXPECT_TRUE(ShowsText(number) && ShowsText("00分30秒") && ShowsText("本次完成0%"));
        ASSERT_NO_FATAL_FAILURE(PlayRound());
        EXPECT_EQ(BoxText(), end);
        EXPECT_TRUE(ShowsText("本次完成100%"));
        // Closed without its OK, which by the box's own words closes the application, while the
        // loop still has to log out and in again.
        MessageBox::CloseAll();
        Tap("Logout");
    }
    // A third login finds no training left: the closing words come at once and the records stay at
    // two.
    Login();
    EXPECT_EQ(BoxText(), "今日训练已经完成，请点击确定，关闭软件。");
    EXPECT_EQ(server().GameRecords().size(), 2u);
    Tap("OK");
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(TrainingsOfADay, AServerRestartedBetweenRoundsKeepsTheLoginAndTheProgress) {
    // mkdtemp writes the folder's name over the six X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "orvanta-clinic-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::string database = folder / "clinic.sqlite";
    auto clinic = std::make_unique<StandInServer>(StandInServer::Options{.database = database});
    // Holds the pointer by reference, so after the restart it asks the new server.
    const auto secondsLeft = [&clinic] { return clinic->Plan()[2]["treatTime"].Int(); };
    ASSERT_EQ(clinic->Plan()[2]["project"]["id"].Int(), 1) << "simultaneous vision";
    options.server = clinic->url();
    Boot();
    Driver::Login("demo", "orvanta1");
    ASSERT_NO_FATAL_FAILURE(PlayRound(10));
    const int afterFirst = secondsLeft();
    // About 300 seconds were planned, and ten have been played.
    EXPECT_NEAR(afterFirst, 290, 1);

    // The port is read while the old server lives. That server must be gone before the new one
    // takes over its port and database, so that the application finds it at the same address.
    const int port = clinic->port();
    clinic.reset();
    clinic = std::make_unique<StandInServer>(StandInServer::Options{.port = port, .database = database});
    EXPECT_EQ(secondsLeft(), afterFirst);
    ASSERT_NO_FATAL_FAILURE(PlayRound(5));
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(clinic->GameRecords().size(), 2u);
    EXPECT_LE(secondsLeft(), afterFirst - 5);
    EXPECT_NEAR(secondsLeft(), TreatManager::UseTime, 1) << "as the lobby has it";
    // This journal began with the new server, so an empty answer means that the round went through
    // on the old login.
    EXPECT_THAT(clinic->RequestsTo("login_20240220"), testing::IsEmpty());
    clinic.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvanta
