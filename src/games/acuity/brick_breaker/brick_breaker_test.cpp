/*
 * Reads level text without a scene, then plays the real one with the pointer as the player's hand.
 * The game tests enter the scene, fetch its component, steer the paddle or apply rewards directly,
 * and compare score, texts and paddle width.
 */
#include "brick_breaker.h"

#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"

namespace orvanta::brick_breaker {
namespace {

TEST(BrickBreakerLevels, ALevelWithoutABrickIsRefused) {
    const auto check = [](std::string_view text) {
        return UnplayableBricks(kit::ReadLevelText("levels/1", text, ReadBricks)).value_or("playable");
    };
    EXPECT_EQ(check(".........\n.1111111.\n"), "playable");
    EXPECT_EQ(check("3"), "playable");
    for (const char* empty : {".........", "..\n# a note\n.........\n."})
        EXPECT_EQ(check(empty), "a level has a brick");
}

TEST(BrickBreakerLevels, ARowHoldsAsManyBricksAsTheCourtBetweenItsWalls) {
    // The court is 68.3 wide and a brick 7, and 68.3 / 7 = 9.76 is cut to 9. Hence ten characters
    // are refused below, even when nine of them are dots.
    EXPECT_EQ(kMostBricksARow, 9);
    ExpectRowsRead(ReadBricks,
                   {{"123123123", true}, {"1231231231", false}, {"........1", true}, {".........1", false}});
}

class BrickBreakerGame : public AppTest {
protected:
    void MovePaddleTo(float x) { PointerMove(ScreenPointOf(Vec3{x, 0, 0})); }
};

TEST_F(BrickBreakerGame, FollowingTheBallWinsAllFiveLevels) {
    server().SetPlan({{.stage = 3, .seconds = 3600}});
    Enter("sjjx_dazhuankuai");
    auto& game = The<BrickBreaker>();
    RandomSource hand;
    for (int move = 0; move < 30000 && ClockRuns(); ++move) {
        // There may be no main ball for a while, and the paddle then aims near 0. The offset of up
        // to 4 keeps the ball over a paddle of the usual width, whose half is 6.
        MovePaddleTo((game.mainBall() ? game.mainBall().position().x : 0) + hand.Range(-4.f, 4.f));
        StepFrames(2);
        if (move == 200) SaveShot("brick_breaker");
    }
    ASSERT_EQ(game.levelNum(), 5);
    constexpr int kBricks = 15 + 20 + 18 + 20 + 30;
    // Ten balls at the start and five for each of five levels make 35, and those no longer there
    // were lost. With 33 left, 2 were lost and the score is 103 + 2 + 100 + 660 = 865.
    const int lostBalls = 10 + 5 * 5 - game.spareBalls();
    EXPECT_EQ(Score(), kBricks + lostBalls + 5 * 20 + 20 * game.spareBalls());
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("你真棒！"));
}

TEST_F(BrickBreakerGame, TheEleventhLostMainBallEndsTheGame) {
    options.size = Int2{1440, 1080};
    Enter("sjjx_dazhuankuai");
    auto& game = The<BrickBreaker>();
    game.bricks.Hide();
    game.Apply(Reward::TwoBalls);
    SaveShot("brick_breaker_narrow");
    for (int move = 0; move < 5000 && ClockRuns(); ++move) {
        // Sends the paddle to the wall across the middle from the ball; at x = 10 it goes left,
        // where its own clamping stops it.
        MovePaddleTo(game.mainBall().position().x > kMiddle ? kLeftWall : kRightWall);
        StepFrames(2);
    }
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！"));
    EXPECT_EQ(Score(), 10);
}

TEST_F(BrickBreakerGame, WidthsCompoundWithinLimitsAndWearOff) {
    Enter("sjjx_dazhuankuai");
    auto& game = The<BrickBreaker>();
    game.bricks.Hide();
    game.Apply(Reward::Widen);
    Step(6);
    game.Apply(Reward::Widen);
    Step(9);
    // 12 grows to 15.6, then to 20.28, which is over the limit of 20 and shrinks to 14.196.
    // Fifteen seconds after the first change it still holds, so the second one restarted the wait.
    EXPECT_NEAR(game.paddle->width(), 12 * 1.3 * 1.3 * 0.7, 1e-3);
    Tap("Rules");
    // Nine seconds and these three would exceed the ten of a change if the clock ran on.
    Step(3);
    EXPECT_GT(game.paddle->width(), 12) << "the rules pause the game";
    Tap("HelpTipsBtn");
    EXPECT_FALSE(World::Find("RulesCard")) << "the frame's help replaces the rules";
    Tap("HelpTipsBtn");
    // 9 + 1.1 seconds of running time pass the ten.
    Step(1.1f);
    EXPECT_EQ(game.paddle->width(), 12) << "and the game goes on when it closes";
}

}  // namespace
}  // namespace orvanta::brick_breaker
