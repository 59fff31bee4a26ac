#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/date_time.h"
#include "mainscene/main_scene.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

/// The parameter says whether the patient has only the gamepad once logged in.
class WholeDay : public AppTest, public testing::WithParamInterface<bool> {
protected:
    void Steer(PadAxis axis, float way) {
        PadAxisTo(axis, way);
        PadAxisTo(axis, 0);
    }

    /// Each list has its check first, and then the falling blocks.
    void Begin(const char* scene, int stage) {
        if (!GetParam()) return Enter(scene, stage);
        if (MainScene::toState == MainScene::kLobby) {
            Steer(PadAxis::Sixth, -1);
            Pad(0);
        }
        Settle();
        while (!MessageBox::BoxUnitList.empty()) Pad(0, 0.1f);
        for (int tile = 0; tile < 40 && !World::Find(std::string(scene) + "/SelectBox"); ++tile)
            Steer(PadAxis::Fifth, 1);
        Pad(0);
        Settle();
        ASSERT_EQ(SceneName(), scene);
    }

    void AwaitEnd(const std::string& text, const std::string& prompt) {
        Audio::TakeStarted();
        ASSERT_TRUE(StepUntil([&text] { return ShowsText(text); }, 30)) << text;
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(TipsController::Audio(prompt)->name));
        Step(4);
        EXPECT_EQ(SceneName(), "mainscene");
    }
};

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

INSTANTIATE_TEST_SUITE_P(ByPointerAndGamepad, WholeDay, testing::Bool());

}  // namespace
}  // namespace orvanta
