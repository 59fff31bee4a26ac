#include "engine/base/strings.h"
#include "games/kit/bot.h"
#include "round.h"
#include "skipping.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::rope_skipping {
namespace {

constexpr float kInAir = -250, kOnGround = SkippingRopeAvatarController::kRestY;

TEST(SkippingRound, TheSecondGoodJumpInARowShowsTheBadgeAndSpeedsTheRopeUp) {
    Round round;
    const Round::Judgement first = round.Judge(kInAir);
    EXPECT_TRUE(first.cleared);
    EXPECT_FALSE(first.badge);
    EXPECT_EQ(round.halfSwing(), 1);
    EXPECT_TRUE(round.Judge(kInAir).badge);
    EXPECT_EQ(round.combo, 2);
    EXPECT_FLOAT_EQ(round.halfSwing(), 0.95f);
    EXPECT_EQ(round.score, 2);
}

TEST(SkippingRound, TheRopeNeverTurnsFasterThanHalfASecondNorSlowerThanOne) {
    Round round;
    for (int jump = 0; jump < 11; ++jump) round.Judge(kInAir);
    EXPECT_FLOAT_EQ(round.halfSwing(), 0.5f);  // ten speed-ups: the first jump of a run speeds nothing
    for (int jump = 0; jump < 20; ++jump) round.Judge(kInAir);
    EXPECT_FLOAT_EQ(round.halfSwing(), 0.5f);
    round.Judge(kOnGround);
    EXPECT_FLOAT_EQ(round.halfSwing(), 0.55f);
    EXPECT_EQ(round.combo, 0);
    for (int miss = 0; miss < 15; ++miss) round.Judge(kOnGround);
    EXPECT_EQ(round.halfSwing(), 1);
}

TEST(SkippingRound, JudgesByTheFiguresHeightAlone) {
    struct Case {
        float y;
        bool cleared;
    };
    for (const Case& c : {Case{-319.9f, true}, Case{-320, false}, Case{kOnGround, false}, Case{-200.5f, true}}) {
        Round round;
        EXPECT_EQ(round.Judge(c.y).cleared, c.cleared) << c.y;
        EXPECT_EQ(round.score, c.cleared ? 1 : 0);
        EXPECT_EQ(round.secondsLeft, c.cleared ? 180 : 170);
    }
}

TEST(SkippingRound, EveryTenPointsAddSixSecondsAndAMissDoesNotTakeThemBack) {
    Round round;
    std::vector<int> cheersAt;
    for (int jump = 1; jump <= 35; ++jump) {
        if (jump == 15) round.Judge(kOnGround);  // costs 10 s and the combo, not the score
        if (round.Judge(kInAir).cheer) cheersAt.push_back(round.score);
    }
    EXPECT_THAT(cheersAt, testing::ElementsAre(10, 20, 30));
    EXPECT_EQ(round.secondsLeft, 180 + 3 * 6 - 10);
}

TEST(SkippingRound, AMissWithSevenSecondsLeftEndsTheRunAtTheNextTick) {
    Round round;
    round.secondsLeft = 7;
    round.Judge(kOnGround);
    EXPECT_EQ(round.secondsLeft, 0);
    EXPECT_TRUE(round.running);
    int frames = 0;
    while (!round.Tick(Time::kFrame)) ASSERT_LT(++frames, 100);
    EXPECT_EQ(round.secondsLeft, 0);
    EXPECT_FALSE(round.running);
    EXPECT_FALSE(round.Tick(1));
}

TEST(SkippingRound, ARunWithoutJumpsLastsItsThreeMinutesInFrames) {
    Round round;
    int frames = 0, ends = 0;
    while (round.running) {
        ends += round.Tick(Time::kFrame);
        ++frames;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(frames, 180 * 60, 180);  // a frame at most per second for the sum of sixtieths
}

TEST(SkippingRope, TheLinePassesThroughItsControlPointsTwentyVerticesASpan) {
    EXPECT_THAT(RopeLine({}, 89), testing::IsEmpty());
    EXPECT_THAT(RopeLine({{1, 2, 3}}, 89), testing::IsEmpty());
    const std::vector<Vec3> points{{0, 0, 0}, {10, 10, 5}, {20, 0, 0}, {30, 10, 0}};
    const std::vector<Vec3> line = RopeLine(points, 89);
    ASSERT_EQ(line.size(), 60u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(line[k * 20].x, points[k].x);
        EXPECT_EQ(line[k * 20].y, points[k].y);
    }
    for (const Vec3& vertex : line) EXPECT_EQ(vertex.z, 89);
    // On a straight line the spline runs evenly, and its middle is the middle.
    const Vec3 half = RopePoint({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 1.5f);
    EXPECT_FLOAT_EQ(RopePoint({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 1).y, 0);
}

class RopeSkippingRules : public GameWorldTest {
protected:
    static SkippingRopeGameManager& Game() { return *World::Find<SkippingRopeGameManager>(); }
    static void Hold(bool down, Vec2 at = {960, 540}) {
        PostInput(input_event::MouseButton{0, down, at});
        World::RunFrame();
    }
};

TEST_F(RopeSkippingRules, StandingStillCostsTenSecondsAtEachBottomUntilTheRunEnds) {
    Open("rope_skipping");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    RunSeconds(1.1f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "169");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_TRUE(Game().avatar->moving);  // stumbling
    RunSeconds(40);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_FALSE(Game().ropeLine->swinging());
}

TEST_F(RopeSkippingRules, HoldingThePointerJumpsAgainAndAgain) {
    Open("rope_skipping");
    Hold(true);
    std::vector<float> heights;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        World::RunFrame();
        heights.push_back(Game().avatar->node().anchoredPosition().y);
    }
    Hold(false);
    const auto top = std::ranges::count_if(heights, [](float y) { return y > -201; });
    EXPECT_GE(top, 4);  // one peak or more per jump of 0.9 s
    EXPECT_GT(std::ranges::max(heights), -201.f);
    EXPECT_GE(std::ranges::min(heights), SkippingRopeAvatarController::kRestY - 0.01f);
}

TEST_F(RopeSkippingRules, TheBotClearsEveryJumpAndTheRopeReachesItsTopSpeed) {
    Open("rope_skipping");
    const kit::Bot& bot = *kit::BotOf("rope_skipping");
    for (int frame = 0; frame < 40 * 60; ++frame) {
        if (const auto move = bot())
            Tap(move->from);
        else
            World::RunFrame();
        // The game's own labels read what the frame's slots read, at every frame.
        ASSERT_EQ(Game().timeText->text, play.shown.at(kit::Slot::Time)) << frame;
        ASSERT_EQ(Game().scoreText->text, ToText(play.result)) << frame;
    }
    EXPECT_GE(Game().round().score, 30);
    EXPECT_EQ(Game().round().score, play.result);
    EXPECT_EQ(Game().round().combo, Game().round().score);
    EXPECT_FLOAT_EQ(Game().ropeLine->speed, 0.5f);
    EXPECT_GT(Game().round().secondsLeft, 180 - 40);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(RopeSkippingRules, TheReturnButtonLeavesAndTheResultButtonStartsAnotherRun) {
    Open("rope_skipping");
    Tap(World::Find("ReturnBtn"));
    EXPECT_EQ(play.leaves, 1);
    RunSeconds(40);
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    // The game's own panel, which only a win would show, is filled for a replay.
    const Node panel = World::Find("main").Find("Canvas/BoardLayer/ResultPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel.active());
    EXPECT_EQ(Game().resultLabel->text, "重玩");
    EXPECT_EQ(Game().resultContext->text, "游戏结束 \n 当前得分：0 \n 最高分：0");
    panel.Show();
    Tap(panel.Find("ResultBtn"));
    EXPECT_EQ(play.replays, 1);
    EXPECT_FALSE(panel.active());
    EXPECT_TRUE(Game().running());
}

class RopeSkipping : public OnScreens {};

TEST_P(RopeSkipping, JumpsScoreUntilTheTimeIsUpAndTheBestIsKept) {
    Enter("rope_skipping", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("rope_skipping");
    bool shotInAir = false, shotRising = false;
    while (Score() < 12) {
        if (const auto move = bot()) {
            Tap(move->from);
        } else {
            StepFrames();
        }
        if (!shotInAir && Score() >= 2 && The<SkippingRopeGameManager>().avatar->node().anchoredPosition().y > -230) {
            SaveShot("rope_skipping_jump");
            shotInAir = true;
        }
        const SkippingRopeLine& rope = *The<SkippingRopeGameManager>().ropeLine;
        if (!shotRising && Score() >= 4 && std::abs(rope.secondsToBottom() - 1.4f * rope.speed) < 0.02f) {
            SaveShot("rope_skipping_rising");  // behind the figure on its way up
            shotRising = true;
        }
        ASSERT_LT(Time::elapsed(), 200);
    }
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 300));
    SaveShot("rope_skipping_over");
    EXPECT_EQ(Score(), 12);
    EXPECT_EQ(kit::Play::Best(SkippingRopeGameManager::kTopScoreKey), 12);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, RopeSkipping, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::rope_skipping
