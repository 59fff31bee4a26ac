/*
 * Checks the game from its rules up to whole matches. The first tests feed touches, times and
 * positions straight into the rally, the match and the flight, without a world. The
 * `TableTennisRules` tests open the game in a world, step it frame by frame and read the outcome
 * from the static `Ins` and from `play`, so a test that opens the game repeatedly clears both the
 * world and `play` between rounds. The last test lets the bot play through the real screens and
 * then looks at the record the server received.
 */
#include "table_tennis.h"
#include "engine/physics/body_3d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "flight.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::table_tennis {
namespace {

// The last half or paddle touched decides the point: after the computer's half and then the
// player's, a ball that goes out counts against the player.
TEST(TableTennisRally, ABounceGivesThePointToTheOtherSideAndARallyIsScoredOnce) {
    struct Case {
        std::vector<Touch> touches;
        std::optional<bool> point;
    };
    const Case cases[] = {
        // A stroke that lands nowhere scores for the player; so does a new ball that goes straight out.
        {{Touch::PlayerPaddle, Touch::Elsewhere}, true},
        {{Touch::Elsewhere}, true},
        {{Touch::ComputerPaddle, Touch::Elsewhere}, false},
        {{Touch::ComputerHalf, Touch::Elsewhere}, true},
        {{Touch::PlayerHalf, Touch::Elsewhere}, false},
        {{Touch::ComputerHalf, Touch::PlayerHalf, Touch::Elsewhere}, false},
    };
    for (const Case& c : cases) {
        Rally rally;
        std::optional<bool> point;
        // Only the answer to the last touch is kept, yet a point given too early still fails the
        // case, because a scored rally answers the later touches with nothing.
        for (const Touch touch : c.touches) point = rally.Hit(touch);
        EXPECT_EQ(point, c.point) << c.touches.size();
        EXPECT_FALSE(rally.counts);
        // The wall, the floor again, a time-out: nothing more.
        EXPECT_EQ(rally.Hit(Touch::Elsewhere), std::nullopt);
        // Three seconds is well past the time-out, so a rally still counting would score here.
        EXPECT_EQ(rally.Tick(3), std::nullopt);
    }
}

TEST(TableTennisRally, TwoPointTwoSecondsUntouchedEndTheRallyAndATouchStartsTheWaitAgain) {
    Rally rally;
    // 132 frames of 1/60 s make 2.2 s, just at the limit, which must not yet end the rally.
    for (int frame = 0; frame < 132; ++frame) ASSERT_EQ(rally.Tick(1 / 60.f), std::nullopt) << frame;
    rally.Hit(Touch::PlayerHalf);
    EXPECT_EQ(rally.outTime, 0);
    for (int frame = 0; frame < 132; ++frame) ASSERT_EQ(rally.Tick(1 / 60.f), std::nullopt) << frame;
    // The extra 0.02 s brings the wait to 2.22 s. The computer gets the point, since the ball last
    // touched the player's half.
    EXPECT_EQ(rally.Tick(0.02f), std::optional<bool>(false));
    EXPECT_EQ(rally.outTime, 0);
    EXPECT_FALSE(rally.counts);
}

TEST(TableTennisMatch, ThePointAfterTenAllEndsItAndAQuickWinIsKept) {
    Match match{10, 10, 60};
    EXPECT_FALSE(match.over());
    match.Point(true);
    EXPECT_TRUE(match.over());
    EXPECT_TRUE(match.playerWon());

    struct Case {
        Match match;
        int kept, best, points;
    };
    // A kept best of 0 means there is none, so 95 replaces it, while a kept 80 survives a win in
    // 95 s. The points fit 10000 times the player's score over the seconds, cut to a whole number:
    // 110000 / 95 gives 1157 and 60000 / 95 gives 631. A match of 0 seconds yields 0 points.
    const Case cases[] = {
        {{11, 4, 95}, 0, 95, 1157},   {{11, 4, 95}, 120, 95, 1157}, {{11, 4, 95}, 80, 80, 1157},
        {{6, 11, 95}, 120, 120, 631}, {{6, 11, 95}, 0, 0, 631},     {{0, 11, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.match.BestAfter(c.kept), c.best) << c.match.player << ":" << c.match.computer << " " << c.kept;
        EXPECT_EQ(c.match.points(), c.points);
    }
}

TEST(TableTennisFlight, ABallCrossesThePlaneAfterItsBounceAndOneThatGoesAwayNever) {
    const Flight flight{
        .gravity = 9.81f, .bounceAt = 0, .tableNear = -1, .tableFar = 1, .halfWidth = 1, .bounciness = 1};
    // The ball falls 0.5 in about 0.32 s and bounces near z = -0.38, still on the table. It has
    // 2.4 to go at speed 4, so it crosses after 0.6 s, when x is 0.2 * 0.6 = 0.12.
    const auto crossing = flight.Crossing({0, 0.5f, 0.9f}, {0.2f, 0, -4}, -1.5f);
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(crossing->z, -1.5f, 0.1f);
    EXPECT_NEAR(crossing->x, 0.12f, 0.01f);
    EXPECT_GT(crossing->y, 0);
    EXPECT_FALSE(flight.Crossing({0, 0.5f, 0}, {0, 0, 1}, -1.5f));
}

class TableTennisRules : public GameWorldTest {
protected:
    static PingPangGameManager& Game() { return *PingPangGameManager::Ins; }
    static PingPangQiuPai& Table() { return *Game().gameTable; }
    static Node Ball() { return Table().curBall; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(world)); }
    Node OpenGame() {
        // Zero stands for no record, so a best time left by another test cannot count here.
        Preferences::SetInt(PingPangGameManager::kBestKey, 0);
        return Open("table_tennis");
    }
    /// Runs until the ball has left the hand that struck it, for at most that long; says whether it did.
    static bool RunUntilStruck(float seconds = 3) {
        const Node ball = Ball();
        return RunUntil([ball] { return !ball; }, seconds);
    }
    /// Plays with the bot until the match ends, or for that long.
    void PlayWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("table_tennis");
        for (int frame = 0; frame < seconds * 60 && play.gameOvers == 0; ++frame)
            if (const auto move = bot()) {
                // A move too short to round to a frame still takes one, so the world always
                // advances.
                Drag(move->from, move->to, std::max(1, RoundToInt(move->seconds * 60)));
            } else {
                World::RunFrame();
            }
    }
};

TEST_F(TableTennisRules, TheRigLooksDownOnTheTableFromBehindThePlayersEnd) {
    OpenGame();
    const Camera& camera = *SteroController::CurrentCamera;
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 45);
    EXPECT_NEAR(glm::distance(camera.node().position(), Vec3(0, 1.24f, -17)), 0, 1e-4f);
    EXPECT_NEAR(camera.node().euler().x, 36, 1e-3f);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_TRUE(Game().tiyuchang.active());
    // The clock shows 0 at once and 2 after two seconds; the extra 0.05 s keeps the reading clear
    // of the tick itself.
    RunSeconds(2.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "2");
    EXPECT_EQ(Game().timeText->text, "2");
}

TEST_F(TableTennisRules, InVisualStimulationTheHallStepsAsideAndTheBallStillLandsOnTheFloor) {
    TreatManager::currentStage = 4;
    OpenGame();
    EXPECT_FALSE(Game().tiyuchang.active());
    EXPECT_TRUE(Table().node().active());
    // The stage is static and outlives the test. The game read it while opening, so it can be put
    // back now.
    TreatManager::currentStage = 3;
    // No one returns it: it bounces on the computer's half, passes the computer's paddle and scores.
    Table().pingPangPai_2.Hide();
    ASSERT_TRUE(RunUntil([this] { return play.result == 1; }, 3));
    EXPECT_EQ(Game().match().computer, 0);
}

TEST_F(TableTennisRules, AServeBouncesOnTheComputersHalfAndTheComputerReturnsIt) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before opening, because the first serve draws its sideways force while the game
        // starts.
        Random() = RandomSource(seed);
        OpenGame();
        const Node serve = Ball();
        ASSERT_TRUE(serve);
        EXPECT_NEAR(serve.position().z, Court::kPlayerPaddle.z + 0.1f, 0.05f);
        std::optional<Vec3> bounce;
        RunUntil([&] {
            // The stroke pushes the ball downwards, so the first upward velocity marks the bounce.
            if (!bounce && serve && serve.Get<Body3D>().velocity.y > 0) bounce = serve.position();
            return Table().curBall != serve;
        });
        ASSERT_TRUE(bounce);
        EXPECT_GT(bounce->z, Court::kNetZ);
        EXPECT_LT(bounce->z, Court::kTableFar);
        EXPECT_LT(std::abs(bounce->x), Court::kTableWidth / 2);
        // The computer met it: the new ball flies back from its end, at the x where it was met.
        const Node back = Ball();
        ASSERT_TRUE(back);
        EXPECT_EQ(play.result, 0);
        EXPECT_NEAR(back.position().z, Court::kComputerPaddle.z - 0.1f, 0.06f);
        // The new ball takes its x from the old one at contact, while the paddle stands where it
        // jumped to earlier; the two may differ by up to the paddle's radius.
        EXPECT_NEAR(back.position().x, Table().pingPangPai_2.position().x, Court::kPaddleRadius);
        // Gives the stroke's force time to show in the velocity.
        RunFrames(3);
        EXPECT_LT(Ball().Get<Body3D>().velocity.z, 0);
        World::Clear();
        play = {};
    }
}

TEST_F(TableTennisRules, ThePaddleFollowsThePointerInItsPlaneAndThePointerShowsOnlyAtTheTop) {
    OpenGame();
    const Node paddle = Table().pingPangPai_1;
    const Vec3 target{0.3f, -0.1f, Court::kPlayerPaddle.z};
    Drag(ScreenOf({0, 0, Court::kPlayerPaddle.z}), ScreenOf(target), 6);
    EXPECT_NEAR(glm::distance(paddle.position(), target), 0, 0.01f);
    // Compared exactly, since the paddle's own z is written back unchanged at every move.
    EXPECT_EQ(paddle.position().z, Court::kPlayerPaddle.z);
    EXPECT_FALSE(Screen::cursorVisible);
    // 0.9 of the height lies above the 0.85 at which the pointer appears, and 0.8 below it.
    Drag(ScreenOf(target), {900, 0.9f * 1080}, 4);
    EXPECT_TRUE(Screen::cursorVisible);
    Drag({900, 0.9f * 1080}, {900, 0.8f * 1080}, 4);
    EXPECT_FALSE(Screen::cursorVisible);
}

TEST_F(TableTennisRules, AnUntouchedBallScoresOnceAndServesOnceEvenWhenItAlsoHitTheFloor) {
    OpenGame();
    // The player's serve is struck by no one: the computer's paddle stands aside.
    Table().pingPangPai_2.Hide();
    const Node serve = Ball();
    ASSERT_TRUE(RunUntil([this] { return play.result == 1; }, 4));
    EXPECT_FALSE(serve.Get<PingPangBall>().rally.counts);
    // The floor scored it; its time-out follows within the second before the next serve, and scores nothing.
    serve.Get<PingPangBall>().rally.outTime = 2.15f;
    // Long enough for the wait to pass 2.2 s, but short of the second after which the next serve
    // replaces this ball.
    RunSeconds(0.5f);
    EXPECT_EQ(Game().match().player, 1);
    EXPECT_EQ(Game().match().computer, 0);
    EXPECT_EQ(Ball(), serve);
    // The handle turns false once its ball is destroyed. With the half second above, this allows
    // 1.1 s for a serve due after 1 s.
    ASSERT_TRUE(RunUntil([serve] { return !serve; }, 0.6f));
    // No second serve follows to replace this one.
    const Node next = Ball();
    RunSeconds(0.3f);
    EXPECT_TRUE(next);
    EXPECT_EQ(Game().match().player + Game().match().computer, 1);
}

TEST_F(TableTennisRules, AtTenAllTheNextPointEndsTheMatchAndAQuickWinIsKept) {
    Preferences::SetInt(PingPangGameManager::kBestKey, 0);
    Open("table_tennis");
    Ball().Destroy();  // no rally of its own comes between
    // Calling `SetScore` directly schedules no serve, for that is done by the ball's `Scored`. The
    // order keeps the score at 10:10 at most, so neither side reaches 11.
    for (int point = 0; point < 10; ++point) Game().SetScore(true), Game().SetScore(false);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(3.05f);  // 0, 1, 2 and 3 have shown: four seconds have begun
    Game().SetScore(true);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(play.result, 11);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "10");
    EXPECT_EQ(PingPangGameManager::HighScore(), 4);
    // The points are 11 * 10000 / 4 seconds = 27500.
    EXPECT_EQ(Game().gameOverContext->text, "游戏胜利 \n 比分：11:10 \n 积分：27500");
    EXPECT_TRUE(Game().gameOverTitles[0].activeSelf());
    EXPECT_FALSE(Game().gameOverTitles[1].activeSelf());
    EXPECT_FALSE(Game().gameOverPanel.activeSelf());
    EXPECT_TRUE(Screen::cursorVisible);
    // Nothing serves again, and the paddles are put away.
    const Node last = Ball();
    // Three times the delay of a serve, so one that was still due would have come.
    RunSeconds(3);
    EXPECT_EQ(Ball(), last);
    EXPECT_FALSE(Table().pingPangPai_1.activeSelf());
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(TableTennisRules, ALostMatchLeavesTheKeptBestAlone) {
    Preferences::SetInt(PingPangGameManager::kBestKey, 30);
    Open("table_tennis");
    for (int point = 0; point < 11; ++point) Game().SetScore(false);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(PingPangGameManager::HighScore(), 30);
    // Only the player's points are reported as the score, so eleven for the computer leave it at
    // 0.
    EXPECT_EQ(play.result, 0);
    EXPECT_TRUE(Game().gameOverTitles[1].activeSelf());
    EXPECT_EQ(Game().gameOverContext->text, "游戏失败 \n 比分：0:11 \n 积分：0");
}

// Several seeds, because the sideways force of each stroke is random and one lucky match would
// prove little.
TEST_F(TableTennisRules, TheBotWinsMatchesOverManySeeds) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomSource(seed);
        OpenGame();
        PlayWithBot(400);
        ASSERT_EQ(play.gameOvers, 1);
        EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
        EXPECT_EQ(play.result, 11);
        EXPECT_TRUE(Game().match().playerWon());
        EXPECT_LT(Game().match().seconds, 240);
        World::Clear();
        play = {};
    }
}

class TableTennis : public OnScreens {};

bool BallOverTable() {
    const auto* game = PingPangGameManager::Ins;
    if (!game || !game->gameTable->curBall) return false;
    const float z = game->gameTable->curBall.position().z;
    // With the net at -14.506 this spans z from -15.006 to -14.206, so the picture is taken with
    // the ball near the net.
    return z > Court::kNetZ - 0.5f && z < Court::kNetZ + 0.3f;
}

TEST_P(TableTennis, TheBotPlaysAMatchToItsEnd) {
    Enter("table_tennis", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("table_tennis");
    bool shot = false;
    ASSERT_TRUE(PingPangGameManager::Ins);
    while (!PingPangGameManager::Ins->isGameOver) {
        if (const auto move = bot()) {
            Drag(move->from, move->to, move->seconds);
        } else {
            StepFrames();
        }
        // Waits for a score of 3 so that the picture shows a match under way, and `shot` keeps it
        // to a single picture.
        if (!shot && Score() >= 3 && BallOverTable()) {
            SaveShot("table_tennis_play");
            shot = true;
        }
        // The match clock runs on while nobody wins, so a bot that gets stuck fails here instead
        // of looping forever.
        ASSERT_LT(PingPangGameManager::Ins->match().seconds, 400);
    }
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 10));
    SaveShot("table_tennis_over");
    EXPECT_EQ(Score(), 11);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 11);
    // The clock has counted its first second as soon as it shows 0, so even the quickest win
    // stores more than 0.
    EXPECT_GT(PingPangGameManager::HighScore(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TableTennis, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::table_tennis
