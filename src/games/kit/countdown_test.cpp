#include "games/kit/countdown.h"

#include "core/server/bll.h"
#include "core/startup/loading.h"
#include "engine/scene/time.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {
namespace {

class GameClock : public AppTest {
protected:
    /// Any scene in the frame will do as the host, and this one is in every build.
    void SetUp() override { Enter("video_simultaneous"); }

    /// The frames that a clock of three seconds takes to end, and how often it ends.
    std::pair<int64_t, int> FramesOfThreeSeconds(Countdown::Steps steps) {
        auto& clock = SceneManager::game_curr.Add<Countdown>();
        clock.steps = steps;
        const int64_t start = Time::frameCount();
        int64_t end = 0;
        int ends = 0;
        clock.onEnd.Add([&] { end = Time::frameCount(), ++ends; });
        clock.Run(3);
        StepFrames(240);
        EXPECT_FALSE(clock.running());
        EXPECT_EQ(clock.secondsLeft(), 0);
        clock.Remove();
        return {end - start, ends};
    }
};

TEST_F(GameClock, CountsSixtyFramesOrFiftyOneFixedStepsToASecond) {
    EXPECT_EQ(FramesOfThreeSeconds(Countdown::Steps::Frames), std::pair(int64_t{180}, 1));
    // 3 x 51 steps of 0.02 s are 183.6 frames, and the steps fall where the frames leave them.
    const auto [frames, ends] = FramesOfThreeSeconds(Countdown::Steps::FixedSteps);
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(183), testing::Le(185)));
    EXPECT_EQ(ends, 1);
}

TEST(TimedPlan, GivesTheWholeSecondsLeftOfItsPresentStepOnlyWhenOneRuns) {
    const auto mode = Loading::softWareType;
    const auto plan = BLL::treat;
    Loading::softWareType = SoftwareType::TimedPlan;
    EXPECT_EQ(TimedPlanSecondsLeft(), std::nullopt) << "no plan has come";
    BLL::treat = Treat{.curr = 1, .list = {{.time_curr = 5}, {.time_curr = 12.2f}}};
    EXPECT_EQ(TimedPlanSecondsLeft(), 13);
    Loading::softWareType = SoftwareType::Online;
    EXPECT_EQ(TimedPlanSecondsLeft(), std::nullopt);
    Loading::softWareType = mode;
    BLL::treat = plan;
}

}  // namespace
}  // namespace orvanta::kit
