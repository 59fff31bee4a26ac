/*
 * Checks the throw arithmetic, the picking and reading of levels, and whole games played by
 * pointer drags. The plain tests call the rules directly; BallIntoCupRules runs the game in a test
 * world and reads what it reports from `play`; BallIntoCup enters it on several screens and
 * follows the score into the server's record. Wins come from the game's bot, and most losses from
 * a pull to the right, which throws the ball into the left wall. Balls are replaced after a loss,
 * so the helpers ask the manager for the current one.
 */
#include "ball_into_cup.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::ball_into_cup {
namespace {

TEST(CupThrow, APullLongerThanTwoThrowsAsAPullOfTwoInTheSameDirection) {
    const Vec2 ball = Throw::kStart;
    // (-1.2, -1.6) is exactly 2 long, and (-3, -4) and (-30, -40) point the same way with lengths
    // 5 and 50, so both must be cut down to it.
    const Vec2 two = Throw::ReleaseVelocity(ball, ball + Vec2{-1.2f, -1.6f});
    EXPECT_EQ(Throw::ReleaseVelocity(ball, ball + Vec2{-3, -4}), two);
    EXPECT_EQ(Throw::ReleaseVelocity(ball, ball + Vec2{-30, -40}), two);
    EXPECT_NEAR(glm::length(two), 2 * Throw::kReleaseForce, 1e-4f);
    EXPECT_GT(two.x, 0);  // away from the pull
    EXPECT_EQ(Throw::ReleaseVelocity(ball, ball + Vec2{-0.5f, 0}), (Vec2{0.5f * Throw::kReleaseForce, 0}));
}

// With no speed along x the path can't be written as y over x: the preview is empty, PathY gives
// no value and the reach is 0. The slanted throw at the end shows the normal case, ten points
// starting at the ball.
TEST(CupThrow, APullStraightDownOrUpKeepsNoPreviewAndDividesByNothing) {
    const Vec2 ball = Throw::kStart;
    const Vec2 up = Throw::ReleaseVelocity(ball, ball + Vec2{0, -1.5f});
    EXPECT_EQ(up.x, 0);
    EXPECT_TRUE(Throw::Preview(ball, up).empty());
    EXPECT_FALSE(Throw::PathY(ball, up, 1));
    EXPECT_EQ(Throw::Reach(up), 0);
    const std::vector<Vec2> points = Throw::Preview(ball, {6, 6});
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[0], ball);
    for (const Vec2& point : points) EXPECT_TRUE(std::isfinite(point.y));
}

TEST(CupThrow, ThePreviewFollowsTheParabolaAndTheReachIsWhereItHasFallenFive) {
    const Vec2 ball{1, 2}, v{5, 4};
    const float s = Throw::Reach(v);
    EXPECT_NEAR(*Throw::PathY(ball, v, ball.x + s), ball.y - 5, 1e-3f);
    // Moving 2 along x at speed 5 takes 0.4 s; the ball climbs 4 * 0.4 = 1.6 and falls 9.8 * 0.16
    // / 2 = 0.784, so y is 2 + 1.6 - 0.784 = 2.816.
    EXPECT_NEAR(*Throw::PathY(ball, v, ball.x + 2), 2 + 4 / 5.f * 2 - 9.8f * 4 / 50, 1e-5f);
    // A strong throw would reach farther; the reach is held to 15 on either side and keeps the
    // sign of the throw.
    EXPECT_EQ(Throw::Reach({40, 40}), 15);
    EXPECT_EQ(Throw::Reach({-40, 40}), -15);
}

TEST(CupLevels, LevelIndicesWrapAfterSixtyAndTheSweepShortensEachRound) {
    const LevelPick thirteen = LevelPick::Of(13, 12);
    EXPECT_EQ(thirteen.entry, 1);
    EXPECT_EQ(thirteen.round, 1);
    // A sweep takes 2 s in round 0 and half a second less in each round after it, down to the
    // least of 0.5 s.
    EXPECT_EQ(thirteen.sweepSeconds(), 1.5f);
    const LevelPick sixtyOne = LevelPick::Of(61, 16);
    EXPECT_EQ(sixtyOne.level, 0);
    EXPECT_EQ(sixtyOne.entry, 0);
    // 60 is the last index before the wrap: 60 = 3 * 16 + 12, hence entry 12 in round 3.
    EXPECT_EQ(LevelPick::Of(60, 16).entry, 12);
    EXPECT_EQ(LevelPick::Of(60, 16).round, 3);
    EXPECT_EQ(LevelPick::Of(60, 16).sweepSeconds(), 0.5f);
    // With fewer than 16 entries a round of 4 would sweep in 0 s: kept at half a second.
    EXPECT_EQ(LevelPick::Of(60, 12).sweepSeconds(), 0.5f);
}

TEST(CupLevels, TheCupSlidesLinearlyFromMinusHalfToHalfAndBack) {
    // One sweep of 2 s runs from end to end, so the cup is back where it began after 4 s.
    EXPECT_FLOAT_EQ(SwayOffset(0, 2), -0.5f);
    EXPECT_FLOAT_EQ(SwayOffset(1, 2), 0);
    EXPECT_FLOAT_EQ(SwayOffset(2, 2), 0.5f);
    EXPECT_FLOAT_EQ(SwayOffset(3, 2), 0);
    EXPECT_FLOAT_EQ(SwayOffset(4, 2), -0.5f);
    EXPECT_FLOAT_EQ(SwayOffset(0.75f, 1.5f), 0);
}

TEST(CupLevels, AFirstBallScoresThreeASecondTwoAThirdOne) {
    // The argument is the number of spare balls, so a win with the first ball, two still left,
    // scores 3.
    EXPECT_EQ(PointsForWin(2), 3);
    EXPECT_EQ(PointsForWin(1), 2);
    EXPECT_EQ(PointsForWin(0), 1);
}

class BallIntoCupRules : public GameWorldTest {
protected:
    static PitchBallGameManager& Game() { return *World::Find<PitchBallGameManager>(); }
    // Needs a ball in play: between a win and the next level theBall() is null.
    static PanabolaCTRL& Ball() { return *Game().theBall(); }
    static Vec2 ScreenOf(Vec2 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(Vec3{world, 0})); }
    /// Pulls the ball by `pull` from its place, through the mouse.
    static void Pull(Vec2 pull) {
        const Vec2 at = Ball().place();
        Drag(ScreenOf(at), ScreenOf(at + pull), 6, 4);
    }
    // Sets the index directly and lets InitLevel fold it and replace the ball in play. The score
    // carries over, as InitLevel leaves it alone.
    void PlayLevel(int index) {
        Game()._currentLevel = index;
        Game().InitLevel();
        RunFrames(1);
    }
    /// Lets the bot throw until the level is won or `seconds` pass.
    void ThrowWithBot(float seconds = 12) {
        const kit::Bot& bot = *kit::BotOf("ball_into_cup");
        // The limit counts turns of the loop at 60 a second, and a turn spent on a drag counts as
        // one.
        for (int frame = 0; frame < seconds * 60 && !play.levelPanel && play.gameOvers == 0; ++frame) {
            if (const auto move = bot()) {
                Drag(move->from, move->to, 6, 4);
            } else {
                World::RunFrame();
            }
        }
    }
};

TEST_F(BallIntoCupRules, AtLeastSixteenEntriesEachReachableFromTheStartWithAPullOfAtMostTwo) {
    Open("ball_into_cup");
    const std::vector<CupLevel> levels = kCupLevels.Load();
    ASSERT_GE(levels.size(), 16u);
    // So that the sweep of the last round before the wrap stays above 0.
    EXPECT_GT(LevelPick::Of(60, static_cast<int>(levels.size())).round, 0);
    // 16 entries give 60 / 16 = 3, while 15 would give 4 and 61 or more would give 0.
    EXPECT_LT(LevelPick::Of(60, static_cast<int>(levels.size())).round, 4);
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::vector<float> slides = levels[i].canMove ? std::vector<float>{-0.5f, 0, 0.5f} : std::vector{0.f};
        for (const float slide : slides) {
            const std::optional<Vec2> pull = PullInto(Cup::Of(levels[i], slide));
            ASSERT_TRUE(pull) << "slide " << slide;
            EXPECT_LE(glm::length(*pull), Throw::kMaxForce + 1e-4f);
            // The ball flies away from the pull, hence the minus sign.
            EXPECT_TRUE(Drops(Cup::Of(levels[i], slide), Throw::kStart, -*pull * Throw::kReleaseForce));
        }
    }
    // The lean of 30 is beyond the 15 a table may have; the other fields are within their ranges.
    kit::LevelRow bad("levels/cups", 1, "4 -1 30 0 0.15 still");
    EXPECT_THROW(ReadCupLevel(bad), kit::LevelError);
}

TEST(BallIntoCupLevels, ACupThatNoPullReachesIsRefusedAtEitherEndOfItsSlide) {
    // The table at (11, 3) is still within the ranges of its fields, so those rows are refused
    // because no pull reaches the cup.
    ExpectRowsRead(ReadCupLevel, {
                                     {"4 -1 0 0 0.15 still", true},
                                     {"4 -1 0 0 0.15 slides", true},
                                     {"11 3 0 0 0.15 still", false},
                                     {"11 3 0 -1 0.15 still", false},
                                     {"0 -3.7 0 0 0.15 still", false},
                                     {"0 -3.7 0 0 0.15 slides", false},
                                 });
}

TEST_F(BallIntoCupRules, EveryLevelEntryIsWonByTheBotWithItsFirstBallForThreePoints) {
    // The best score is a stored preference, so it is set to a known value before the game opens.
    Preferences::SetInt(PitchBallGameManager::kBestKey, 0);
    Open("ball_into_cup");
    const int entries = static_cast<int>(Game().levels.size());
    for (int index = 0; index < entries; ++index) {
        SCOPED_TRACE(index + 1);
        // A panel left from the level before would end ThrowWithBot before its first throw.
        play.levelPanel.reset();
        const int before = Game().Score();
        PlayLevel(index);
        EXPECT_EQ(play.shown.at(kit::Slot::Level), ToText(index + 1));
        ThrowWithBot();
        ASSERT_TRUE(play.levelPanel) << "not won";
        EXPECT_EQ(Game().Score(), before + 3);
        EXPECT_EQ(Game()._lifeCount, 2);
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(PitchBallGameManager::TopScore(), 3 * entries);
}

TEST_F(BallIntoCupRules, ALevelStartsWithTwoSpareBallsAndTheThirdLostBallEndsTheGameAndTheReturnButtonLeaves) {
    Preferences::SetInt(PitchBallGameManager::kBestKey, 5);
    const Node root = Open("ball_into_cup");
    EXPECT_EQ(Game()._lifeCount, 2);
    EXPECT_TRUE(Game().ballLifeObjs[0].active());
    EXPECT_TRUE(Game().ballLifeObjs[1].active());
    EXPECT_EQ(Game().levelText->text, "第1关");
    // Thrown backwards into the left wall: lost, 1.2 s later the next ball.
    for (int lost = 1; lost <= 3; ++lost) {
        SCOPED_TRACE(lost);
        // A pull to the right and slightly down throws the ball left and slightly up.
        Pull({1.5f, -0.3f});
        ASSERT_TRUE(RunUntil([] { return Ball().decided(); }, 3));
        RunSeconds(1.3f);
        // After the third loss no ball follows, so the spare balls are checked for the first two:
        // one left, then none.
        if (lost < 3) {
            EXPECT_EQ(Game()._lifeCount, 2 - lost);
            EXPECT_EQ(Game().ballLifeObjs[0].active(), lost < 2);
            EXPECT_FALSE(Game().ballLifeObjs[1].active());
        }
    }
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().resultTitleText->text, "第1关，闯关失败!\n分数:0 最高分:5");
    EXPECT_EQ(Game().resultBtnText->text, "重玩");
    Tap(root.Find("Canvas/Return"));
    EXPECT_EQ(play.leaves, 1);
}

TEST_F(BallIntoCupRules, ASecondBallWinScoresTwoAndTheNextLevelFollowsTheButton) {
    Preferences::SetInt(PitchBallGameManager::kBestKey, 0);
    Open("ball_into_cup");
    Pull({1.5f, -0.3f});
    // Long enough for the flight to the wall and the 1.2 s before the next ball.
    RunSeconds(1.5f);
    ASSERT_EQ(Game()._lifeCount, 1);
    ThrowWithBot();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(Game().Score(), 2);
    EXPECT_EQ(play.result, 2);
    EXPECT_EQ(play.levelPanel->button, "闯下一关");
    EXPECT_EQ(Game().resultTitleText->text, "第1关，恭喜闯关成功!\n分数:2 最高分:2");
    // The index has moved on while the panel is still open; the level itself changes with the
    // button.
    EXPECT_EQ(Game().CurrentLevel(), 1);
    play.PressPanelButton();
    RunFrames(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().levelText->text, "第2关");
    EXPECT_EQ(Game().scoreText->text, ToText(play.result)) << "the game's own score reads as the frame's";
    EXPECT_EQ(Game()._lifeCount, 2);
}

TEST_F(BallIntoCupRules, ABallThatStopsOutsideTheCupIsLostFiveSecondsAfterItsRelease) {
    Open("ball_into_cup");
    // A short lob onto the floor before the table.
    Pull({-0.5f, 0});
    PanabolaCTRL* ball = &Ball();
    // 4.8 s and then 0.4 s more fall on either side of the 5 s timeout. The result is out at once,
    // but the next ball takes the place of this one 1.2 s later.
    RunSeconds(4.8f);
    EXPECT_FALSE(ball->decided());
    EXPECT_EQ(Game()._lifeCount, 2);
    RunSeconds(0.4f);
    EXPECT_TRUE(Ball().decided());
    RunSeconds(1.3f);
    EXPECT_EQ(Game()._lifeCount, 1);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(BallIntoCupRules, AVerticalPullThrowsStraightUpWithoutAPreview) {
    Open("ball_into_cup");
    PanabolaCTRL& ball = Ball();
    Pull({0, -1});
    EXPECT_EQ(ball.release_Velocity.x, 0);
    EXPECT_GT(ball.release_Velocity.y, 0);
    EXPECT_TRUE(std::isfinite(ball.place().y));
    RunSeconds(0.3f);
    EXPECT_GT(ball.place().y, Throw::kStart.y);
}

TEST_F(BallIntoCupRules, KeyASkipsALevelAndASlidingCupSweepsFasterInLaterRounds) {
    Open("ball_into_cup");
    PostInput(input_event::KeyChange{Key::A, true});
    RunFrames(1);
    PostInput(input_event::KeyChange{Key::A, false});
    RunFrames(1);
    EXPECT_EQ(Game().CurrentLevel(), 1);
    EXPECT_EQ(Game().levelText->text, "第2关");
    const int entries = static_cast<int>(Game().levels.size());
    // Index 5 + entries is entry 5 again, one round later, so the frame shows level 6 and the
    // sweep is down to 1.5 s.
    PlayLevel(5 + entries);  // entry 6 slides
    EXPECT_EQ(Game()._round, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "6");
    const auto& sway = Game().cupObj.Get<PitchBallCupSway>();
    EXPECT_EQ(sway.sweep, 1.5f);
    const float base = Game().level().cupPos.x;
    EXPECT_NEAR(Game().cupObj.localPosition().x, base - 0.5f, 0.05f);
    // One whole sweep takes the cup from its left end, half a unit left of its place, to its right
    // end.
    RunSeconds(1.5f);
    EXPECT_NEAR(Game().cupObj.localPosition().x, base + 0.5f, 0.05f);
    PlayLevel(61);
    EXPECT_EQ(Game().CurrentLevel(), 0);
    EXPECT_EQ(Game().levelText->text, "第1关");
}

class BallIntoCup : public OnScreens {};

constexpr char kNextButton[] = "LevelCompletePanel/Panel/Button";

TEST_P(BallIntoCup, TwoLevelsAreWonByPullsAndThreeLostBallsEndTheGame) {
    Enter("ball_into_cup", GetParam().stage);
    StepFrames(2);
    SaveShot("ball_into_cup_start");
    const kit::Bot& bot = *kit::BotOf("ball_into_cup");
    for (int won = 0; won < 2; ++won) {
        bool shot = false;
        for (int step = 0; step < 60 * 20 && !FindControl(kNextButton); ++step) {
            ASSERT_FALSE(The<PitchBallGameManager>().play().over());
            if (const auto move = bot()) {
                Drag(move->from, move->to, 0.2f);
            } else {
                StepFrames();
            }
            // The picture is taken once, a quarter of a second into the first flight, so that the
            // ball is in the air.
            if (!shot && won == 0 && The<PitchBallGameManager>().theBall() &&
                The<PitchBallGameManager>().theBall()->state == PanabolaCTRL::STATE::RELEASE) {
                Step(0.25f);
                SaveShot("ball_into_cup_play");
                shot = true;
            }
        }
        ASSERT_TRUE(FindControl(kNextButton));
        if (won == 0) SaveShot("ball_into_cup_won");
        Tap(kNextButton);
        StepFrames(2);
    }
    // Two levels won with the first ball give 3 points each; the losses below must leave the score
    // as it is.
    EXPECT_EQ(Score(), 6);
    for (int lost = 0; lost < 3; ++lost) {
        // A won level leaves the manager without a ball until the next one is set up.
        ASSERT_TRUE(StepUntil([] { return The<PitchBallGameManager>().theBall() != nullptr; }, 5));
        const Vec2 at = The<PitchBallGameManager>().theBall()->place();
        Drag(ScreenPointOf(Vec3{at, 0}), ScreenPointOf(Vec3{at + Vec2{1.5f, -0.3f}, 0}), 0.2f);
        ASSERT_TRUE(StepUntil([] { return The<PitchBallGameManager>().theBall()->decided(); }, 4));
        Step(1.3f);
    }
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 10));
    SaveShot("ball_into_cup_over");
    EXPECT_EQ(Score(), 6);
    Leave();
    // Leaving after the end of the game must leave a single record, with the final score.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, BallIntoCup, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::ball_into_cup
