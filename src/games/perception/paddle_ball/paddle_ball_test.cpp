/*
 * Checks the landing and level rules as plain functions, then plays the scene in a test world.
 * There, posted mouse moves steer the paddle while frames run, and the results are read from the
 * ball, the manager and the values recorded in `play`. Most scene tests go through one helper that
 * holds the paddle at a chosen offset from the ball, since that offset decides hit or miss and the
 * drift that follows.
 */
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "table_game.h"
#include "tests/support/world_test.h"

namespace orvanta::paddle_ball {
namespace {

TEST(PaddleBallRules, ALowBallWithinReachIsHitAndAHighOneIsNotJudged) {
    using Outcome = Landing::Outcome;
    struct Case {
        float scale;
        Vec2 ball;
        Outcome outcome;
    };
    // The offset {72, -96} is exactly 120 long (5184 + 9216 = 14400), so it is a hit on the limit,
    // while 120.01 is a miss. Scale 0.59 is still judged and 0.6 is not, whatever the distance.
    for (const Case& c : {Case{0.5f, {120, 0}, Outcome::Hit}, Case{0.5f, {120.01f, 0}, Outcome::Miss},
                          Case{0.5f, {72, -96}, Outcome::Hit}, Case{0.59f, {0, 0}, Outcome::Hit},
                          Case{0.6f, {500, 0}, Outcome::TooHigh}, Case{1, {0, 0}, Outcome::TooHigh}}) {
        const Landing landing = Landing::Judge(c.scale, c.ball, {0, 0});
        EXPECT_EQ(landing.outcome, c.outcome) << c.scale << " " << c.ball.x;
        // A ball that is too high returns a default Landing with a zero offset, so its offset is
        // not compared with the ball's place.
        if (c.outcome != Outcome::TooHigh) {
            EXPECT_EQ(landing.offset, c.ball);
        }
    }
}

// The level is fed back into each call, as in the game: 0 < 1 gives level 1, 1 < 2 gives 2, 4 < 5
// gives 3, 9 < 10 gives 4 and 16 < 17 gives 5. Hits in between, such as 3 and 4, leave it alone.
TEST(PaddleBallRules, LevelLPlusOneComesAtLSquaredPlusOneHits) {
    int level = 0;
    std::vector<int> levelAt;
    for (int hits = 1; hits <= 17; ++hits) levelAt.push_back(level = LevelAfter(level, hits));
    EXPECT_EQ(levelAt, (std::vector<int>{1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5}));
}

class PaddleBallGame : public GameWorldTest {
protected:
    PaddleBallGame() { play.slots = {kit::Slot::Score, kit::Slot::Level}; }
    static PingPong& Ball() { return *World::Find<PingPong>(); }
    // Valid only while the scene lives: OnDestroyed clears the instance this dereferences.
    static LevelManager& Game() { return *LevelManager::Instance; }
    /// The pointer over a point of the table, in the units of the ball's and the paddle's places.
    static void PointAt(Vec2 tablePoint) {
        PostInput(input_event::MouseMove{LocalToScreen(Ball().m_Pingpong.parent(), tablePoint)});
        RunFrames(1);
    }
    /// Keeps the paddle at an offset from the ball until the next landing has been judged.
    void LandAt(Vec2 offset) {
        const int hits = Game().Score;
        // Requires the ball to have been seen near the top, so a call made just after one hit
        // waits through the rise for the next landing.
        bool wasHigh = false;
        // A fatal assertion leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RunUntil([&] {
            // The landing's offset is ball minus paddle, so the paddle belongs at ball minus
            // offset. It is aimed again on every pass because the ball may be drifting.
            PointAt(Ball().m_Pingpong.anchoredPosition() - offset);
            const float scale = Ball().m_Pingpong.localScale().x;
            wasHigh = wasHigh || scale > 0.9f;
            return Ball().m_GameOver || (wasHigh && Game().Score > hits);
        }));
    }
};

TEST_F(PaddleBallGame, EachCatchScoresAndTheLevelFollowsTheHits) {
    Open("paddle_ball");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_FALSE(Screen::cursorVisible);
    EXPECT_EQ(Game().shuoMingText->text, "移动球拍接住球，不要让球掉下来哦。");
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 0}));
    EXPECT_EQ(play.result, 1);
    // The display started at 1 while the Level field was 0, so the first hit raises the field to 1
    // without a visible change; the second brings level 2.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_LT(glm::length(Ball().m_Offset), 0.01f);
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 0}));
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().hudScore->text, "得分：2");
    EXPECT_EQ(Game().hubLevel->text, "第2关");
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(PaddleBallGame, TheBallHangsWhileTheInstructionIsReadAndTheUntouchedPaddleWaitsUnderIt) {
    Open("paddle_ball");
    const Vec2 ball = Ball().m_Pingpong.anchoredPosition();
    EXPECT_EQ(Ball().m_PingpongCtrl.anchoredPosition(), ball);
    // Together with the 1.5 s limit below, this puts the first landing between 2.9 and 4.4 s: the
    // opening hold plus half a bounce.
    RunSeconds(2.9f);
    EXPECT_EQ(Ball().m_Pingpong.localScale().x, 1);
    EXPECT_FALSE(Ball().m_GameOver);
    // The first landing, with the pointer never moved, is a centred catch.
    ASSERT_TRUE(RunUntil([&] { return Game().Score > 0 || Ball().m_GameOver; }, 1.5f));
    EXPECT_EQ(Game().Score, 1);
    EXPECT_EQ(Ball().m_PingpongCtrl.anchoredPosition(), ball);
    // Its "+1" shows at the paddle, not where the pointer was left.
    EXPECT_NEAR(glm::distance(ScreenRect(Game().addscoretext).center(), ScreenRect(Ball().m_PingpongCtrl).center()), 0,
                1);
}

TEST_F(PaddleBallGame, ThePointerShowsOnlyOverAControlAndThePaddleFollowsItEverywhere) {
    const Node root = Open("paddle_ball");
    // Replay is a graphic, so EventSystem::IsOverGraphic brings the cursor back there; the paddle
    // must still follow.
    PostInput(input_event::MouseMove{ScreenRect(root.Find("Canvas/Replay")).center()});
    RunFrames(1);
    EXPECT_TRUE(Screen::cursorVisible);
    EXPECT_NEAR(glm::length(ScreenRect(Ball().m_PingpongCtrl).center() - Input().pointer()), 0, 1);
    PointAt({300, 100});
    EXPECT_FALSE(Screen::cursorVisible);
    EXPECT_LT(glm::length(Ball().m_PingpongCtrl.anchoredPosition() - Vec2(300, 100)), 0.01f);
    // Destroying the scene with the cursor hidden must give it back, which OnDestroyed does.
    root.DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(Screen::cursorVisible);
}

TEST_F(PaddleBallGame, AHitOffTheMiddleDriftsTheBallTwiceItsOffsetPerSecond) {
    Open("paddle_ball");
    ASSERT_NO_FATAL_FAILURE(LandAt({100, 0}));  // the ball 100 to the right of the paddle's middle
    ASSERT_LT(glm::length(Ball().m_Offset - Vec2(100, 0)), 0.01f);
    const Vec2 before = Ball().m_Pingpong.anchoredPosition();
    // Half a second is shorter than the 1.2 s between landings, so no new hit replaces the offset:
    // 100 * 2 * 0.5 s = 100 units to the right.
    RunSeconds(0.5f);
    EXPECT_NEAR(Ball().m_Pingpong.anchoredPosition().x - before.x, 100, 0.5f);
    EXPECT_EQ(Ball().m_Pingpong.anchoredPosition().y, before.y);
}

TEST_F(PaddleBallGame, TheHitPopupStandsWhereThePointerIsAndTheEarliestRoutineHidesIt) {
    Open("paddle_ball");
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 0}));
    const Node popup = Game().addscoretext;
    EXPECT_TRUE(popup.active());
    EXPECT_NEAR(glm::length(ScreenRect(popup).center() - Input().pointer()), 0, 1);
    // The next landing is 1.2 s later; the first popup's 1.5 s end within the second's.
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 0}));
    EXPECT_TRUE(popup.active());
    // The first popup's routine has 0.3 s left (1.5 - 1.2), while the second's own would run for
    // another 1.5 s, so a hidden popup here is the work of the first.
    RunSeconds(0.35f);
    EXPECT_FALSE(popup.active());
}

TEST_F(PaddleBallGame, AMissedBallShrinksAwayAndTheGameIsOver) {
    Open("paddle_ball");
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 0}));
    // One unit past the reach of 120, so this landing is a miss.
    ASSERT_NO_FATAL_FAILURE(LandAt({0, 121}));
    EXPECT_TRUE(Ball().m_GameOver);
    // The ball has been missed, but the game-over call waits until the ball has shrunk to nothing.
    EXPECT_EQ(play.gameOvers, 0);
    // The fall starts at scale 0.5 and loses 2 per second, so about 0.1 is left after 0.2 s and
    // nothing after 0.25 s.
    RunSeconds(0.2f);
    EXPECT_LT(Ball().m_Pingpong.localScale().x, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return play.gameOvers == 1; }, 0.4f));
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_TRUE(Game().IsGameOver);
    EXPECT_TRUE(Screen::cursorVisible);
    EXPECT_EQ(play.result, 1);
    // The paddle stays where it was.
    const Vec2 paddle = Ball().m_PingpongCtrl.anchoredPosition();
    // Once IsGameOver is set, the paddle's OnFrame returns before reading the pointer.
    PointAt(paddle + Vec2{300, 0});
    EXPECT_EQ(Ball().m_PingpongCtrl.anchoredPosition(), paddle);
}

TEST_F(PaddleBallGame, ABallThatDriftsOutOfViewFalls) {
    Open("paddle_ball");
    // Each hit far off the middle sends it further right, until it is out of sight.
    for (int hit = 0; hit < 10 && !Ball().m_GameOver; ++hit) ASSERT_NO_FATAL_FAILURE(LandAt({110, 0}));
    EXPECT_TRUE(Ball().m_GameOver);
    EXPECT_GE(play.result, 3);
    EXPECT_FALSE(ScreenRect(Ball().m_Pingpong).Overlaps(Rect{{0, 0}, Screen::size()}));
    ASSERT_TRUE(RunUntil([&] { return play.gameOvers == 1; }, 1));
}

TEST_F(PaddleBallGame, TheBotKeepsTheBallUpToLevelFive) {
    Open("paddle_ball");
    const kit::Bot& bot = *kit::BotOf("paddle_ball");
    // Level 5 needs 17 hits. After the first landing that is 16 bounces of 1.2 s, or 19.2 s, which
    // with the opening hold fits into the 30 s limit.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const auto move = bot()) PostInput(input_event::MouseMove{move->to});
            RunFrames(1);
            return Game().Level == 5 || play.gameOvers > 0;
        },
        30));
    EXPECT_EQ(Game().Level, 5);
    EXPECT_EQ(play.result, 17);
    EXPECT_EQ(play.gameOvers, 0);
}

}  // namespace
}  // namespace orvanta::paddle_ball
