/*
 * Tests the game from its rules up to the screen. The first tests feed plain numbers and level
 * rows to the pace, the follow, the board's limits and the piece reader, with no scene open. The
 * `BallRunRules` tests open the scene and step its frames, moving nodes by hand or letting the bot
 * play, and read the outcome from `play` and the controller's statics. The last one logs in, plays
 * on each given screen and checks the score that reaches the server.
 */
#include "ball_run.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "pieces.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::ball_run {
namespace {

// Each rise adds 0.2 to the speed and takes 0.18 s off the interval: after nine rises, 1.2 + 1.8 =
// 3.0 and 4.0 - 1.62 = 2.38. The level stops at 10, so 300 seconds give the same row as 90.1.
TEST(BallRunPace, TheLevelRisesEveryTenSecondsToTenWithFasterAndCloserPieces) {
    struct Case {
        float seconds;
        int level;
        float speed, interval;
    };
    // At exactly 10 seconds the level is still 1; the rise comes on the first frame past it.
    const Case cases[] = {{0, 1, 1.2f, 4.0f},   {10, 1, 1.2f, 4.0f},      {10.02f, 2, 1.4f, 3.82f},
                          {45, 5, 2.0f, 3.28f}, {90.1f, 10, 3.0f, 2.38f}, {300, 10, 3.0f, 2.38f}};
    for (const Case& c : cases) {
        Pace pace;
        int rises = 0;
        // Steps through time as the game does, counting the calls that report a rise. The call
        // after the loop isn't counted, so each rise must already have shown on a frame.
        for (int frame = 0; frame <= RoundToInt(c.seconds * 60); ++frame) rises += pace.Advance(frame / 60.f);
        pace.Advance(c.seconds);
        EXPECT_EQ(pace.currentLevel, c.level) << c.seconds;
        EXPECT_EQ(rises, c.level - 1) << c.seconds;
        EXPECT_NEAR(pace.moveSpeed, c.speed, 1e-4f) << c.seconds;
        EXPECT_NEAR(pace.cloneInterval, c.interval, 1e-4f) << c.seconds;
    }
}

// The product is cut down, not rounded: level 5 gives 5 x log2(6) = 12.92, which scores 12.
TEST(BallRunPace, EachSecondOfPlayScoresLevelTimesLogTwoOfTheNextLevel) {
    const int points[] = {1, 3, 6, 9, 12, 16, 21, 25, 29, 34};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(Pace::PointsPerSecond(level), points[level - 1]) << level;
}

TEST(BallRunFollow, TheBallClosesOnItsTargetWithoutOvershootAndStaysOnTheBoard) {
    // `velocity` is carried from one call to the next, as the ball carries its own between frames.
    float x = 0, velocity = 0, previous = 0;
    for (int frame = 0; frame < 30; ++frame) {
        x = Follow(x, 4, velocity, 0.08f, 1 / 60.f);
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 4.0001f);
        previous = x;
    }
    EXPECT_NEAR(x, 4, 0.01f);
    // The board isn't even about z = 0: the ball may go up to 2.9 but down to -5.
    EXPECT_EQ(Field::Clamp({-7, 5}), Vec2(-4.56f, 2.9f));
    EXPECT_EQ(Field::Clamp({5, -8}), Vec2(4.56f, -5));
}

// A wall reads as left, right, near and far edge. A gap of 0.8 is too narrow for the ball, and one
// of 1.4 lets it through. In the two-row case the openings lie at opposite sides, and the lane
// between the rows is only 1.0 - 0.4 = 0.6 deep.
TEST(BallRunPieces, TheSearchFindsNoWayThroughAClosedRowOrAGapNarrowerThanTheBall) {
    EXPECT_FALSE(Passable({Piece{{{-5.3f, 5.3f, 0, 0.5f}}, {}}}));
    EXPECT_FALSE(Passable({Piece{{{-5.3f, -0.4f, 0, 0.5f}, {0.4f, 5.3f, 0, 0.5f}}, {}}}));
    EXPECT_TRUE(Passable({Piece{{{-5.3f, -0.7f, 0, 0.5f}, {0.7f, 5.3f, 0, 0.5f}}, {}}}));
    // Two rows too close for the ball to cross between their gaps.
    EXPECT_FALSE(Passable({Piece{{{-5.3f, 1.2f, 0, 0.4f}, {-1.2f, 5.3f, 1.0f, 1.4f}}, {}}}));
    // The left edge lies to the right of the right edge, so the row is refused while it is read.
    kit::LevelRow bad("levels/pieces", 1, "wall 1 -1 0 1");
    EXPECT_THROW(ReadPiece(bad), kit::LevelError);
}

// The rows come in pairs on either side of a limit: z within 1.3 of the middle, an enemy's x
// within 4.56, at most eight walls and at most four enemies.
TEST(BallRunPieces, APieceLeavesTheBallAWayThroughItAndIntoTheNext) {
    ExpectRowsRead(ReadPiece, {
                                  {"wall -5.3 -0.7 -1.3 1.3, wall 0.7 5.3 -1.3 1.3, enemy 4.56 -1.3", true},
                                  {"wall -5.3 -0.7 -1.31 1.3", false},
                                  {"wall -5.3 -0.7 -1.3 1.31", false},
                                  {"wall -5.3 -0.7 0 1, enemy 4.57 0", false},
                                  {"wall -5.3 -0.7 0 1, enemy 0 1.31", false},
                                  // Closed across the board, and a gap narrower than the ball.
                                  {"wall -5.3 5.3 0 0.5", false},
                                  {"wall -5.3 -0.4 0 0.5, wall 0.4 5.3 0 0.5", false},
                                  {"wall -5 -4.9 0 1, wall -3 -2.9 0 1, wall -1 -0.9 0 1, wall 1 1.1 0 1, "
                                   "wall 3 3.1 0 1, wall 5 5.1 0 1, wall -4 -3.9 -1 0, wall 4 4.1 -1 0",
                                   true},
                                  {"wall -5 -4.9 0 1, wall -3 -2.9 0 1, wall -1 -0.9 0 1, wall 1 1.1 0 1, "
                                   "wall 3 3.1 0 1, wall 5 5.1 0 1, wall -4 -3.9 -1 0, wall 4 4.1 -1 0, "
                                   "wall 2 2.1 -1 0",
                                   false},
                                  {"wall -5 -4 0 1, enemy 0 0, enemy 1 0, enemy 2 0, enemy 3 0", true},
                                  {"wall -5 -4 0 1, enemy 0 0, enemy 1 0, enemy 2 0, enemy 3 0, enemy 4 0", false},
                              });
}

class BallRunRules : public GameWorldTest {
protected:
    // Valid only while the scene is open, since the controller sets `Instance` when created and
    // clears it when destroyed.
    static BallRunGameController& Game() { return *BallRunGameController::Instance; }
    static Node TheBall() { return World::Find<BallRunPlayerController>()->node(); }
    static std::vector<Node> Pieces() {
        std::vector<Node> pieces;
        for (auto* mover : World::FindAll<BallRunGlobalObjectMover>()) pieces.push_back(mover->node());
        return pieces;
    }
    Node OpenGame() {
        // The level follows the time since the scene's load, so time left from an earlier test
        // would start this game at a higher level.
        Time::RestartSceneClock();
        return Open("ball_run");
    }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(world)); }
    void PlayWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("ball_run");
        // Counts turns of the loop, and a whole drag is one turn, so `seconds` is not an exact
        // playing time. Stops at the first game over.
        for (int frame = 0; frame < seconds * 60 && play.gameOvers == 0; ++frame)
            if (const auto move = bot()) {
                Drag(move->from, move->to, 6, 4);
            } else {
                World::RunFrame();
            }
    }
};

TEST_F(BallRunRules, EachPieceIsShallowerThanTheFirstLevelsSpacingAndPassableAfterAnyOther) {
    OpenGame();
    const std::vector<Piece> pieces = kPieces.Load();
    ASSERT_GE(pieces.size(), 6u);
    const Pace first;
    // The first level packs pieces closest: 1.2 x 0.8 x 4.0 = 3.84 units, against 3.0 x 0.8 x 2.38
    // = 5.71 at level 10. Pairs that can be passed at this spacing have more room later.
    const float spacing = first.moveSpeed * Field::kMoverSpeed * first.cloneInterval;
    EXPECT_FLOAT_EQ(spacing, 3.84f);
    for (size_t a = 0; a < pieces.size(); ++a) {
        // Leaves more than 1.2 units free between one piece and the next, for the ball to cross
        // sideways.
        EXPECT_LT(pieces[a].Depth(), spacing - 1.2f) << a;
        EXPECT_TRUE(Passable({pieces[a]})) << a;
        // Covers a piece following itself as well, since the random pick may repeat.
        for (size_t b = 0; b < pieces.size(); ++b)
            EXPECT_TRUE(Passable({pieces[a], pieces[b].Shifted(spacing)})) << a << " then " << b;
    }
}

TEST_F(BallRunRules, PiecesComeFromTheFarEndEveryIntervalAndGoOncePastTheNearEnd) {
    OpenGame();
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    ASSERT_EQ(Pieces().size(), 1u);
    const Node first = Pieces().front();
    EXPECT_NEAR(first.position().z, 7, 0.05f);
    EXPECT_EQ(first.position().y, 0.5f);
    // Just short of the 4-second interval; the further 0.2 seconds below carry the clock over it.
    RunSeconds(3.9f);
    EXPECT_EQ(Pieces().size(), 1u);
    // 1.2 x 0.8 units a second.
    EXPECT_NEAR(first.position().z, 7 - 0.96f * 3.9f, 0.05f);
    RunSeconds(0.2f);
    EXPECT_EQ(Pieces().size(), 2u);
    EXPECT_TRUE(std::ranges::find(UIFrame::dirtyObjects, first) != UIFrame::dirtyObjects.end());
    // Set close to the threshold, because scrolling there from z = 7 would take over 17 seconds at
    // this speed.
    first.SetPosition(Vec3{0, 0.5f, -9.99f});
    RunFrames(2);
    // A node handle turns false once its node is destroyed.
    EXPECT_FALSE(first);
}

TEST_F(BallRunRules, TheBallFollowsTheDragAboveTheFingerAndNeverLeavesTheBoard) {
    OpenGame();
    for (const Node piece : Pieces()) piece.Hide();
    const Node ball = TheBall();
    EXPECT_EQ(ball.position().y, 0.5f);
    // The finger starts 100 pixels below the ball, matching `fingerOffset`, so the first target is
    // the ball's own place and it doesn't jump.
    Drag(ScreenOf(ball.position()) - Vec2{0, 100}, ScreenOf(Vec3{2, 0, -1}) - Vec2{0, 100}, 20, 20);
    EXPECT_NEAR(ball.position().x, 2, 0.1f);
    EXPECT_NEAR(ball.position().z, -1, 0.1f);
    EXPECT_EQ(ball.position().y, 0.5f);
    const Vec3 left = ball.position();
    RunSeconds(0.5f);  // let go: it stays
    EXPECT_NEAR(glm::distance(ball.position(), left), 0, 0.05f);
    // The top right corner lies beyond the board on both axes, so the ball must stop exactly at
    // the limits.
    Drag(ScreenOf(ball.position()) - Vec2{0, 100}, Vec2{1919, 1079}, 20, 20);
    EXPECT_FLOAT_EQ(ball.position().x, 4.56f);
    EXPECT_FLOAT_EQ(ball.position().z, 2.9f);
    Drag(ScreenOf(ball.position()) - Vec2{0, 100}, Vec2{0, 0}, 20, 20);
    EXPECT_FLOAT_EQ(ball.position().x, -4.56f);
    // The finger at the bottom edge puts the ball 100 pixels above it.
    EXPECT_NEAR(ball.position().z, -5.85f + 100 * 5.85f / 540, 0.05f);
    EXPECT_EQ(ball.position().y, 0.5f);
}

TEST_F(BallRunRules, TheScoreGrowsEachSecondByTheLevelsPointsAndTheLevelRisesAtTenSeconds) {
    OpenGame();
    for (const Node piece : Pieces()) piece.Hide();
    Game().createMaze = false;
    RunSeconds(3.1f);
    EXPECT_EQ(play.result, 3);
    EXPECT_EQ(Game().node().Find("Canvas/ScorePanel/Score").Get<Text>().text, "3");
    while (BallRunGameController::pace.currentLevel == 1) World::RunFrame();
    EXPECT_NEAR(Time::sinceSceneLoad(), 10, 0.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_NEAR(BallRunGameController::pace.moveSpeed, 1.4f, 1e-5f);
    EXPECT_NEAR(BallRunGameController::pace.cloneInterval, 3.82f, 1e-5f);
    const int before = play.result;
    EXPECT_GE(before, 9);
    // Holds one scoring second, worth 2 x log2(3) = 3.17, cut to 3, at level 2.
    RunSeconds(1.05f);
    EXPECT_EQ(play.result, before + 3);
}

TEST_F(BallRunRules, AnEnemyBallVanishesWithoutPointsAndAWallEndsTheGameOnce) {
    // A best above the score of 0 reached here, so the end text must show the stored 5 beside it.
    Preferences::SetInt(BallRunGameController::kBestKey, 5);
    OpenGame();
    Game().createMaze = false;
    for (const Node piece : Pieces()) piece.Hide();
    const Node ball = TheBall();

    const Node enemy = Node::Instantiate(Game().maze[0], Game().node());
    enemy.SetPosition(Vec3{0, 0.5f, 0});
    Node enemyBall = enemy.Find("Enemy1");
    ASSERT_TRUE(enemyBall);
    enemyBall.SetPosition(ball.position() + Vec3{0.3f, 0, 0});
    // Stops the piece from scrolling, so its parts stay where the test puts them.
    enemy.Get<BallRunGlobalObjectMover>().speed = 0;
    RunFrames(3);
    EXPECT_FALSE(enemyBall);
    EXPECT_FALSE(BallRunGameController::gameOver);
    EXPECT_EQ(play.result, 0);

    // Two walls at once.
    enemy.Find("Wall1").SetPosition(ball.position() + Vec3{-0.4f, 0, 0});
    enemy.Find("Wall2").SetPosition(ball.position() + Vec3{0.4f, 0, 0});
    RunFrames(4);
    EXPECT_TRUE(BallRunGameController::gameOver);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    // Long enough for a second ending or two more scoring seconds to show up, if the end didn't
    // hold.
    RunSeconds(2);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.result, 0);  // no second scored after the end
    EXPECT_EQ(Game().gameOverContent->text, "当前分数:0 \n 最高分:5");
    EXPECT_FALSE(Game().gameOverPlane.active());
}

// Seventy seconds reach level 7, which begins just after 60, and would bring about 10 x (1 + 3 + 6
// + 9 + 12 + 16 + 21) = 680 points, so the bound of 200 leaves wide room.
TEST_F(BallRunRules, TheBotSteersThroughTheMazeForAMinuteOverManySeeds) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomSource(seed);
        Preferences::SetInt(BallRunGameController::kBestKey, 0);
        OpenGame();
        PlayWithBot(70);
        EXPECT_EQ(play.gameOvers, 0);
        EXPECT_GE(BallRunGameController::pace.currentLevel, 7);
        EXPECT_GT(play.result, 200);
        // Clears the world and the recorded results, so that the next seed's counts start from
        // nothing.
        World::Clear();
        play = {};
    }
}

class BallRun : public OnScreens {};

TEST_P(BallRun, TheBallIsSteeredToAScoreAndAWallEndsTheGame) {
    Login();
    Step(25);  // the level counts from the game's own start, not from the login
    Enter("ball_run", GetParam().stage);
    EXPECT_EQ(BallRunGameController::pace.currentLevel, 1);
    const kit::Bot& bot = *kit::BotOf("ball_run");
    // Ten seconds at 1 point and four at 3 pass 20, so about 14 seconds should do; the limit of 60
    // only keeps a stuck game from looping on.
    while (Score() < 20) {
        if (const auto move = bot()) {
            Drag(move->from, move->to, 0.15f);
        } else {
            StepFrames();
        }
        ASSERT_FALSE(BallRunGameController::gameOver);
        ASSERT_LT(Time::sinceSceneLoad(), 60);
    }
    SaveShot("ball_run_play");
    // Parked in the way of the walls, the ball meets one.
    const Node ball = The<BallRunPlayerController>().node();
    // The same 100 pixels as `fingerOffset`, taken off both ends so that the ball, not the finger,
    // arrives at the chosen place.
    const Vec2 lift{0, 100};
    Drag(ScreenPointOf(ball.position()) - lift, ScreenPointOf(Vec3{-3.6f, 0.5f, -1}) - lift, 0.3f);
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 60));
    SaveShot("ball_run_over");
    const int score = Score();
    EXPECT_GE(score, 20);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
    // Holds whenever the stored best is at least this score, since an earlier game may have left a
    // higher one.
    EXPECT_EQ(BallRunGameController::topScore(), std::max(score, BallRunGameController::topScore()));
}

INSTANTIATE_TEST_SUITE_P(Screens, BallRun, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::ball_run
