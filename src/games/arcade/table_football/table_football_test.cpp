/*
 * Checks the game at three levels. The rule tests call Difficulty, Serve and AntiStall directly,
 * with fixed seeds where many draws are sampled. The world tests open the scene, place the ball or
 * the pointer by hand and run short spans of time, so their waits are chosen around the 1 s and 2
 * s pauses and the clock's ticks. The last test plays on whole screens with the bot's moves and
 * compares the final score with the server's record.
 */
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "football_game.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::table_football {
namespace {

TEST(TableFootballRules, EveryThirdGoalMakesItHarderAndEveryGoalConcededEasier) {
    Difficulty difficulty;
    EXPECT_EQ(difficulty.Win(), Difficulty::After::Goal);
    EXPECT_EQ(difficulty.Win(), Difficulty::After::Goal);
    EXPECT_EQ(difficulty.Win(), Difficulty::After::Message);
    EXPECT_EQ(difficulty.score, 30);
    EXPECT_EQ(difficulty.winNum, 0);
    EXPECT_FLOAT_EQ(difficulty.playerScale, 2.8f);
    EXPECT_FLOAT_EQ(difficulty.rivalSpeed, 2.05f);
    EXPECT_FLOAT_EQ(difficulty.ballSpeed, 3.2f);
    // The body's speed is the square of the ball's: 3.2 * 3.2 = 10.24, whatever direction is
    // drawn.
    EXPECT_FLOAT_EQ(glm::length(Serve::Draw(difficulty.ballSpeed, Random()).bodyVelocity), 10.24f);

    struct Case {
        Difficulty before;
        Difficulty after;
    };
    // Each only while it is past its bound: the score from 10, the computer's speed above 1.8, the ball's above 3,
    // the bar below 3.
    for (const auto& [before, after] : {
             // Fields that a case leaves out keep their defaults, so here the computer's speed
             // drops from 2 to 1.9, while 5 points are too few to lose 10.
             Case{{.score = 5}, {.rivalSpeed = 1.9f, .score = 5}},
             Case{{.score = 10}, {.rivalSpeed = 1.9f, .score = 0}},
             Case{{.rivalSpeed = 1.8f, .ballSpeed = 3, .playerScale = 3, .score = 40},
                  {.rivalSpeed = 1.8f, .ballSpeed = 3, .playerScale = 3, .score = 30}},
             Case{{.rivalSpeed = 2.05f, .ballSpeed = 3.2f, .playerScale = 2.8f, .winNum = 2},
                  {.rivalSpeed = 1.95f, .ballSpeed = 3.f, .playerScale = 3.f, .winNum = 2}},
         }) {
        // Lost changes its object, so it works on a copy of the constant case.
        Difficulty difficulty = before;
        difficulty.Lost();
        EXPECT_EQ(difficulty.score, after.score);
        EXPECT_EQ(difficulty.winNum, after.winNum);
        EXPECT_NEAR(difficulty.rivalSpeed, after.rivalSpeed, 1e-5f);
        EXPECT_NEAR(difficulty.ballSpeed, after.ballSpeed, 1e-5f);
        EXPECT_NEAR(difficulty.playerScale, after.playerScale, 1e-5f);
    }
}

TEST(TableFootballRules, TheBarNarrowsToAboutOneAndNoFurther) {
    Difficulty difficulty;
    // Sixty goals make twenty steps of difficulty, twice the ten that take the bar from 3 to 1.
    for (int goal = 0; goal < 3 * 20; ++goal) difficulty.Win();
    // Ten steps of 0.2 in single precision leave it a hair below 1, where it stops.
    EXPECT_NEAR(difficulty.playerScale, 1, 1e-5f);
    EXPECT_NEAR(difficulty.ballSpeed, 3 + 20 * 0.2f, 1e-4f);  // no upper limit
}

TEST(TableFootballRules, ServesRunTowardsTheFarSideBetween27And45DegreesOffTheLength) {
    RandomSource random(11);
    float least = 90, most = 0;
    for (int i = 0; i < 3000; ++i) {
        const Serve serve = Serve::Draw(3, random);
        EXPECT_NEAR(glm::length(serve.velocity), 3, 1e-5f);
        EXPECT_NEAR(glm::length(serve.bodyVelocity), 9, 1e-4f);
        EXPECT_EQ(serve.velocity.y, 0);
        const float angle = glm::degrees(std::atan2(serve.velocity.x, serve.velocity.z));
        least = std::min(least, angle), most = std::max(most, angle);
    }
    // The sideways part is drawn from 0.5 to 1 against 1 along z, so the angles run from atan(0.5)
    // = 26.57 to atan(1) = 45 degrees. With 3000 draws the extremes come close to both ends.
    EXPECT_NEAR(least, 26.57f, 0.1f);
    EXPECT_NEAR(most, 45, 0.1f);
}

TEST(TableFootballRules, OnlyABallRunningNearlyAlongAnAxisIsNudged) {
    RandomSource random(5);
    // Exactly 0.3 still counts as fast enough, so the vector comes back untouched.
    EXPECT_EQ(AntiStall::Nudge({0.3f, 0, -5}, random), Vec3(0.3f, 0, -5));
    EXPECT_EQ(AntiStall::Nudge({-4, 0, 0.31f}, random), Vec3(-4, 0, 0.31f));
    int moved = 0;
    // One vector is slow across, one slow along, and one stands still; being slow on one axis is
    // enough to have both changed.
    for (const Vec3& slow : {Vec3{0.29f, 0, 5}, Vec3{-6, 0, 0.1f}, Vec3{0, 0, 0}}) {
        for (int i = 0; i < 200; ++i) {
            const Vec3 nudged = AntiStall::Nudge(slow, random);
            EXPECT_LE(std::abs(nudged.x - slow.x), 0.3f + 1e-6f);
            EXPECT_LE(std::abs(nudged.z - slow.z), 0.3f + 1e-6f);
            EXPECT_EQ(nudged.y, slow.y);
            moved += nudged != slow;
        }
    }
    // Three vectors with 200 draws each: every single call has to move the ball.
    EXPECT_EQ(moved, 600);
}

class TableFootballGame : public GameWorldTest {
protected:
    static MainAction& game() { return *MainAction::Instance; }
    /// Sends the ball in play straight at a goal from 2 units before it.
    static void ShootAt(float end) {
        // At 11 the ball is already behind the bar, whose line is 10.2, so no bar can block it.
        // The goal's back is less than 2 units on, which a speed of 12 covers well within the 0.3
        // s that the tests wait.
        game().ball->node().SetPosition({0, 0.5f, end * 11});
        game().ball->rb->velocity = {0, 0, end * 12};
    }
    static void PointAt(Vec3 world) {
        // Goes through the game's own camera, so the ray cast back from this screen point meets
        // the table at the same x.
        PostInput(input_event::MouseMove{Vec2{game().stage->camera().WorldToScreen(world)}});
    }
};

TEST_F(TableFootballGame, StartsTheClockAndServesTowardsTheComputer) {
    Open("table_football");
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    ASSERT_TRUE(game().ball);
    const Vec3 velocity = game().ball->rb->velocity;
    // The first serve has ball speed 3, and the body runs at its square, 9.
    EXPECT_NEAR(glm::length(velocity), 9, 1e-3f);
    EXPECT_GT(velocity.x, 0);
    EXPECT_GT(velocity.z, 0);
    // Slightly more than a second, so that exactly one tick has come.
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "119");
    EXPECT_EQ(game().timeText->text, "119");
    EXPECT_EQ(game().ball->node().parent(), game().node());
}

TEST_F(TableFootballGame, BarsFollowThePointerAndTheBall) {
    Open("table_football");
    const Node player = game().node().Find("Player"), rival = game().node().Find("Rival");
    PointAt({4, 0, -11});
    RunFrames(2);
    EXPECT_NEAR(player.position().x, 4, 0.05f);
    EXPECT_EQ(player.localScale(), Vec3(3, 1, 0.3f));
    // Off the table the ray meets no "plane", and the bar stays.
    PostInput(input_event::MouseMove{Vec2{2, 2}});
    RunFrames(2);
    EXPECT_NEAR(player.position().x, 4, 0.05f);

    // With the ball at rest at x = 6, the computer's bar has a fixed target too far off to reach
    // in half a second, so the distance covered shows its speed.
    game().ball->rb->Stop();
    game().ball->node().SetPosition({6, 0.5f, 0});
    const float from = rival.position().x;
    RunSeconds(0.5f);
    EXPECT_NEAR(rival.position().x, from + 1, 0.05f);  // 2 units a second
    EXPECT_EQ(rival.position().z, 10.2f);
}

TEST_F(TableFootballGame, AGoalScoresAndServesAfterASecondAndEveryThirdShowsTheWinMessage) {
    Open("table_football");
    for (int goal = 1; goal <= 3; ++goal) {
        ShootAt(1);
        RunSeconds(0.3f);
        EXPECT_FALSE(game().ball) << goal;
        EXPECT_EQ(play.result, 10 * goal);
        EXPECT_EQ(game().scoreText->text, std::to_string(10 * goal));
        EXPECT_EQ(game().winImg.active(), goal == 3);
        // These waits end inside the pause: about 0.9 s after the shot for a plain goal, whose
        // pause is 1 s, and 1.3 s for the third, whose pause is 2 s. The 1.2 s that follow pass
        // the end of either.
        RunSeconds(goal == 3 ? 1 : 0.6f);
        EXPECT_FALSE(game().ball);
        RunSeconds(1.2f);
        ASSERT_TRUE(game().ball) << goal;
        EXPECT_FALSE(game().winImg.active());
    }
    EXPECT_NEAR(game().node().Find("Player").localScale().x, 2.8f, 1e-5f);
    // The third goal raised the ball speed from 3 to 3.2, and the ball served after it already has
    // the new speed.
    EXPECT_NEAR(glm::length(game().ball->rb->velocity), 3.2f * 3.2f, 1e-3f);
}

TEST_F(TableFootballGame, AGoalConcededShowsTheMessageForTwoSecondsAndKeepsTheScoreAboveZero) {
    Open("table_football");
    ShootAt(-1);
    RunSeconds(0.3f);
    EXPECT_FALSE(game().ball);
    EXPECT_TRUE(game().lostImg.active());
    // With fewer than 10 points nothing is taken off, so the score stays at 0.
    EXPECT_EQ(play.result, 0);
    // 1.8 s after the shot the 2 s pause still runs; the next half second passes its end.
    RunSeconds(1.5f);
    EXPECT_FALSE(game().ball);
    RunSeconds(0.5f);
    EXPECT_TRUE(game().ball);
    EXPECT_FALSE(game().lostImg.active());
    EXPECT_NEAR(game().difficulty.rivalSpeed, 1.9f, 1e-5f);
}

TEST_F(TableFootballGame, WhenTheTimeRunsOutDuringAMessageTheGameEndsAndServesNoMore) {
    Open("table_football");
    game().gameTime = 2;
    // Init starts the clock from whatever `gameTime` holds, which makes a two-second match. It
    // also serves again, and the count below shows that the first ball is gone.
    game().Init();
    RunFrames(1);
    EXPECT_EQ(World::FindAll<FootBall>().size(), 1u);
    RunSeconds(1.2f);
    // The goal falls after about 1.2 s, so its pause would last until after 3 s, while the clock
    // ends at 2 s.
    ShootAt(-1);
    RunSeconds(1.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    // Runs past the moment when the cancelled serve would have come.
    RunSeconds(2);
    EXPECT_FALSE(game().ball);
    EXPECT_TRUE(World::FindAll<FootBall>().empty());
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(TableFootballGame, TheBotPlaysAWholeMatchToAScore) {
    Open("table_football");
    const kit::Bot& bot = *kit::BotOf("table_football");
    int conceded = 0;
    bool lostShown = false;
    for (int frame = 0; frame < 60 * 125 && play.gameOvers == 0; ++frame) {
        // The bot has no move while no ball is in play; the pointer then stays where it was.
        if (const auto move = bot()) PostInput(input_event::MouseMove{move->to});
        RunFrames(1);
        // Counts only the frame in which the message appears, so a message shown for 2 s is one
        // goal conceded.
        conceded += !lostShown && game().lostImg.active();
        lostShown = game().lostImg.active();
        // The game's own labels read what the frame's slots read, at every frame.
        ASSERT_EQ(game().timeText->text, play.shown.at(kit::Slot::Time)) << frame;
        ASSERT_EQ(game().scoreText->text, ToText(play.result)) << frame;
    }
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // Goals conceded are already taken off: five scored and then two conceded leave 30.
    EXPECT_GE(play.result, 20);
    // It keeps its goal better than the computer keeps its own.
    EXPECT_LT(conceded * 10, play.result);
}

class TableFootball : public OnScreens {};

TEST_P(TableFootball, IsPlayedWithThePointerToAScoreAndToTheEndOfItsTime) {
    Enter("table_football", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("table_football");
    bool shot = false, message = false;
    // Follows the ball, and takes a picture of the play and of the first message.
    const auto play = [&] {
        if (const auto next = bot()) PointerMove(next->to);
        const MainAction& game = *MainAction::Instance;
        if (!shot && game.ball && game.ball->node().position().z > 4) {
            SaveShot("table_football_play");
            shot = true;
        }
        // Either message stays for 2 s, so it is still up when the picture is taken 0.4 s later.
        if (!message && (game.winImg.active() || game.lostImg.active())) {
            Step(0.4f);
            SaveShot("table_football_message");
            message = true;
        }
    };
    // The comma runs the play at each check and then hands the score's test to StepUntil.
    ASSERT_TRUE(StepUntil([&] { return play(), Score() >= 10; }, 120)) << Score();
    // The rest of the match.
    ASSERT_TRUE(StepUntil([&] { return play(), !ClockRuns(); }, 125));
    EXPECT_GE(Score(), 10);
    Step(0.5f);
    SaveShot("table_football_over");
    // Read before leaving, to be compared with the last record that the server holds afterwards.
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, TableFootball, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::table_football
