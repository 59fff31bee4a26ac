/*
 * Checks the game at three depths: the wheel's arithmetic and the level reader alone, the rules in
 * a small game world, and a whole round on the real screens. The world tests play through taps on
 * the shoot button, timed either by the bot, which waits for a gap, or by GapAtLanding, which
 * finds a head to hit. Many expected numbers, such as 8 pins in the first level and 10 in the
 * second, come from the level file, so a change there reaches these tests.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "mainscene/frame/ui_frame.h"
#include "pin_game.h"
#include "stereo/stereo_controller.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "wheel.h"

namespace orvanta::pin_circle {
namespace {

TEST(PinWheel, APinTakesAShareOfTheWayThatGrowsWithTheFrameAndNeverOvershoots) {
    struct Case {
        float frameTime, rate;
        float expected;
    };
    // The share is time times rate, held at 1: 0.1 * 5 goes half of the 10 units, 18 / 60 goes 3,
    // and 0.5 * 18 = 9 is cut to the whole way. No time means no move.
    for (const Case c : {Case{0.1f, 5, 5}, Case{1.f / 60, 18, 3}, Case{0.5f, 18, 10}, Case{0, 18, 0}}) {
        const Vec3 at = Approach({0, 0, 0}, {10, 0, 0}, c.frameTime, c.rate);
        EXPECT_NEAR(at.x, c.expected, 1e-5f) << c.frameTime << " " << c.rate;
    }
}

TEST(PinWheel, HeadsTouchWhenTheirCentresAreCloserThanTwoRadii) {
    const float reach = place::kStopDistance + place::kPinLength;
    // The chord between two heads is 2 r sin(a / 2): they touch under about 6.6 degrees apart.
    const float touching = 2 * std::asin(place::kHeadRadius / reach) * kRadToDeg;
    struct Case {
        float apart;
        bool touch;
    };
    // The last case goes nearly round: 360 - touching + 0.05 one way is touching - 0.05 the other
    // way, so the heads touch.
    for (const Case c : {Case{0, true}, Case{touching - 0.05f, true}, Case{touching + 0.05f, false}, Case{180, false},
                         Case{360 - touching + 0.05f, true}}) {
        EXPECT_EQ(Wheel::HeadsTouch({10, reach}, {10 + c.apart, reach}), c.touch) << c.apart;
    }
}

TEST(PinWheel, TheWheelTurnsClockwiseUnderTheLandingPlace) {
    Wheel wheel;
    EXPECT_FLOAT_EQ(wheel.AngleOfLanding(), -90);
    wheel.Turn(90, 1);
    EXPECT_FLOAT_EQ(wheel.AngleOfLanding(), 0);  // what stood on the right has come round to the bottom
    // The wheel does not turn between the two calls, so the second pin lands on the first and
    // reports a touch.
    EXPECT_FALSE(wheel.Stick(2.5f));
    EXPECT_TRUE(wheel.Stick(2.5f));
}

TEST(PinWheel, ScoreCountsThePinsShotAndTheLastWins) {
    Tally tally{.total = 3};
    for (int shot = 1; shot <= 3; ++shot) {
        // Asked before the score is set, so it must stay false at 0, 1 and 2 and turn true only at
        // 3.
        EXPECT_FALSE(tally.won());
        tally.score = shot;
        EXPECT_EQ(tally.left(), 3 - shot);
    }
    EXPECT_TRUE(tally.won());
}

TEST(PinWheel, AWheelWhosePinsTouchAtTheStartOrThatStandsStillWithPinsToShootIsRefused) {
    const auto read = [](std::string_view text) { return kit::ReadLevelText("levels/wheels", text, ReadLevel); };
    // One pin on a still wheel, where no head stands, and heads just clear of each other, also across 0 degrees.
    EXPECT_EQ(read("40 8\n0 1 90\n85 14 45 135 225 315\n70 3 0 7\n70 3 0 353").size(), 5u);
    // Each fault shows only once the row is read to its end, so the column is one past the last
    // character: "40 8 90 90" has 10, hence 11. 90 and 93 are 3 degrees apart, less than a head's
    // 6.6, and 0 and 360 are the same place.
    for (const auto& [text, problem] : {
             std::pair{"40 8 90 90", "levels/wheels:1:11: the heads of two pins on the wheel touch"},
             {"40 8 0 360", "levels/wheels:1:11: the heads of two pins on the wheel touch"},
             {"55 10 90 270 93", "levels/wheels:1:16: the heads of two pins on the wheel touch"},
             {"0 2", "levels/wheels:1:4: a wheel that stands still takes one pin, where no head stands"},
             {"0 1 270", "levels/wheels:1:8: a wheel that stands still takes one pin, where no head stands"},
         })
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<kit::LevelError>(testing::StrEq(problem)));
}

// In five seconds the wheel turns 10 degrees at speed 2 and 9 at speed 1.8, and the room needed
// lies between. The other rows try the limit of 24, counting pins already on the wheel.
TEST(PinWheel, AWheelTooSlowOrTooFullForACarefulPlayerIsRefused) {
    // Between two pins the wheel turns a head and the careful player's room, within five seconds a pin.
    ExpectRowsRead(ReadLevel, {
                                  {"2 8", true},
                                  {"1.8 8", false},
                                  {"40 24", true},
                                  {"40 23 0", true},
                                  {"40 24 0", false},
                                  {"40 25", false},
                              });
}

/// Degrees between where a pin shot now lands and the nearest head on the wheel.
float GapAtLanding(const GameManager& game) {
    const Wheel wheel = WheelAtLanding(game);
    // An empty wheel keeps this value, so it never looks like a head at the landing place.
    float gap = 360;
    for (const Stuck pin : wheel.pins) {
        // The gap is the shorter way round: a pin at 350 and a landing at 10 give 340 one way and
        // 20 the other, so 20 counts.
        const float apart = Wrap(pin.angle - wheel.AngleOfLanding(), 360);
        gap = std::min({gap, apart, 360 - apart});
    }
    return gap;
}

// Plays the levels in a bare game world. The manager is fetched anew at each use, since ShowLevel
// puts another in its place.
class PinCircleRules : public GameWorldTest {
protected:
    GameManager& game() { return *JianFengChaZheng::ins->curGameManager; }
    bool Ready() { return game().pins() && game().pins()->CurPin(); }
    void WaitUntilReady() {
        for (int frame = 0; frame < 120 && !Ready(); ++frame) RunFrames(1);
        ASSERT_TRUE(Ready());
    }
    void Shoot() { Tap(game().bgBtn->node()); }
    /// Shoots as the bot does, when the landing place is clear.
    void ShootWell() {
        const kit::Bot& bot = *kit::BotOf("pin_circle");
        // The bot gives no move while a pin is still rising or the place is not clear, so this
        // also waits for the next pin. It gives up after 600 frames.
        for (int frame = 0; frame < 600; ++frame) {
            if (const auto move = bot()) return Tap(move->from);
            RunFrames(1);
        }
        FAIL() << "no gap came";
    }
    /// Waits until the pin would land on a head, and shoots.
    void ShootOntoAHead() {
        WaitUntilReady();
        // 1.5 degrees is well inside the 6.6 at which heads touch. At least one pin must be on the
        // wheel, or the wait runs out and the shot lands in the open.
        for (int frame = 0; frame < 1200 && GapAtLanding(game()) > 1.5f; ++frame) RunFrames(1);
        Shoot();
    }
    int PinsOnWheel() {
        int count = 0;
        // The disc is a child of the wheel too but has no head. A pin in flight is not yet a
        // child, so it does not count.
        for (const Node& pin : game().circle().children()) count += pin.Find("PinHead") ? 1 : 0;
        return count;
    }
};

TEST_F(PinCircleRules, EveryLevelFitsItsPinsWithRoomAndACarefulPlayerWinsIt) {
    Open("pin_circle");
    const std::vector<Level> levels = Levels();
    ASSERT_EQ(levels.size(), 5u);
    const Flight flight = Flight::Of();
    EXPECT_GT(flight.readyFrames, flight.flyFrames);  // one pin flies at a time
    for (const Level& level : levels) {
        // Heads shoulder to shoulder would fill at least twice the ring.
        const float head = 2 * std::asin(place::kHeadRadius / flight.reach) * kRadToDeg;
        // With a head of about 6.6 degrees, the 24 pins that ReadLevel allows would take about 317
        // of the 360.
        EXPECT_LT((level.pins + std::ssize(level.preset)) * head * 2, 360) << level.speed;
        const Solution solution = Solution::Of(level, 4);
        EXPECT_TRUE(solution.won) << level.speed;
        EXPECT_EQ(solution.wheel.pins.size(), level.pins + level.preset.size());
    }
}

TEST_F(PinCircleRules, ATapShootsOnlyAWaitingPinWhichSticksAndTurnsWithTheWheel) {
    Open("pin_circle");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(game().level, 0);
    EXPECT_EQ(game().LeftCountTxt->text, "8");
    EXPECT_FALSE(Ready());
    Shoot();  // the first pin is still on its way up
    EXPECT_EQ(game().ScoreTxtUi->text, "0");

    WaitUntilReady();
    const float before = game().circle().angle();
    Shoot();
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(game().LeftCountTxt->text, "7");
    RunFrames(10);
    ASSERT_EQ(PinsOnWheel(), 1);
    // Clockwise lowers the angle. Ten frames at 40 a second turn 6.67 degrees, which wraps to
    // 353.33, and a larger turn gives less.
    EXPECT_LT(Wrap(game().circle().angle() - before, 360), 360 - 40 * 10.f / 60);  // clockwise, 40 a second
    // Child 0 is the disc and this level starts without pins, so child 1 is the pin just shot.
    const Node pin = game().circle().ChildAt(1).Find("PinHead");
    const Vec3 was = pin.position();
    RunFrames(30);
    EXPECT_GT(glm::distance(pin.position(), was), 0.5f);
}

TEST_F(PinCircleRules, TheBotWinsEveryLevelAndAfterTheLastTheFirstComesAgain) {
    Open("pin_circle");
    const std::vector<Level> levels = Levels();
    for (int level = 0; level < 5; ++level) {
        ASSERT_EQ(game().level, level);
        for (int pin = 0; pin < levels[level].pins; ++pin) ShootWell();
        EXPECT_TRUE(game().won());
        EXPECT_EQ(play.result, levels[level].pins);
        ASSERT_TRUE(play.levelPanel) << level;
        EXPECT_EQ(play.levelPanel->message, "你真棒！");
        EXPECT_EQ(play.levelPanel->button, "下一关");
        RunFrames(60);
        EXPECT_NEAR(SteroController::CurrentCamera->orthographicSize, 4, 0.01f);
        play.PressPanelButton();
        // The panel's button stores the level to come: 1 after level 0, and 0 again after level 4.
        EXPECT_EQ(Preferences::GetInt("121-jianfengchazhen-curLevel"), (level + 1) % 5);
    }
    EXPECT_EQ(game().level, 0);
    EXPECT_EQ(PinsOnWheel(), 0);  // the pins shot before are gone
    EXPECT_EQ(SteroController::CurrentCamera->orthographicSize, 5);
    EXPECT_EQ(play.gameOvers, 0);
}

// The score counts at the tap, so the eighth shot has won before its pin reaches the wheel. The
// touch that follows finds the level already ended.
TEST_F(PinCircleRules, TheLastPinWinsEvenWhereItWouldTouchAnother) {
    Open("pin_circle");
    for (int pin = 0; pin < 7; ++pin) ShootWell();
    ShootOntoAHead();
    RunFrames(30);
    EXPECT_TRUE(game().won());
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_TRUE(play.levelPanel);
    // The ended level takes no more pins: none are left below zero.
    for (int tap = 0; tap < 3; ++tap, RunFrames(30)) Shoot();
    EXPECT_EQ(game().LeftCountTxt->text, "0");
    EXPECT_EQ(play.result, 8);
}

TEST_F(PinCircleRules, TouchingHeadsLoseOnceAndLaterTapsScoreNothing) {
    Open("pin_circle");
    const Color sky = SteroController::CurrentCamera->clearColor;
    ShootWell();
    ShootOntoAHead();
    RunFrames(10);
    EXPECT_TRUE(game().over());
    EXPECT_FALSE(game().won());
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    // The losing pin counts as well, since it scored when it was shot: two taps, so 2, and 6 of
    // the 8 left.
    EXPECT_EQ(play.result, 2);

    RunFrames(60);
    Shoot();
    RunFrames(60);
    Shoot();
    EXPECT_EQ(play.result, 2);
    EXPECT_EQ(game().LeftCountTxt->text, "6");
    EXPECT_EQ(SteroController::CurrentCamera->clearColor.g, 0);  // turned red meanwhile

    // The shared camera's colour comes back with the next level, and when the game goes.
    JianFengChaZheng::ins->ShowLevel(1);
    EXPECT_EQ(SteroController::CurrentCamera->clearColor, sky);
    // Ends the second level directly, so that the camera is being tinted again when the game is
    // destroyed. This tries the restoring in OnDestroyed, as the lines before tried that in
    // ShowLevel.
    JianFengChaZheng::ins->curGameManager->ToGameOver();
    RunFrames(30);
    JianFengChaZheng::ins->node().Destroy();
    RunFrames(1);
    EXPECT_EQ(SteroController::CurrentCamera->clearColor, sky);
}

TEST_F(PinCircleRules, ItsOwnButtonsShowTheRulesAndLeave) {
    Open("pin_circle");
    const Node rules = game().illustrateWin->node();
    EXPECT_FALSE(rules.active());
    Tap(game().illustrateBtn->node());
    EXPECT_TRUE(rules.active());
    Tap(rules.Find("Panel/Close"));
    EXPECT_FALSE(rules.active());
    EXPECT_EQ(play.leaves, 0);
    Tap(game().backBtn->node());
    EXPECT_EQ(play.leaves, 1);
}

// Plays on the real screens, with the frame, its cards and the server's records around the game.
class PinCircle : public OnScreens {
protected:
    GameManager& game() { return The<GameManager>(); }
};

TEST_P(PinCircle, IsPlayedByTapsThroughALevelToAScoreAndEndsWhenHeadsTouch) {
    Enter("pin_circle", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    const kit::Bot& bot = *kit::BotOf("pin_circle");
    const auto shootWell = [this, &bot](int pins) {
        for (int pin = 0; pin < pins; ++pin) {
            // The bot only says when to shoot; the tap itself goes to the button, as a player's
            // would.
            ASSERT_TRUE(StepUntil([&bot] { return bot().has_value(); }, 10));
            Tap(game().bgBtn->node());
        }
    };
    shootWell(8);
    const Node panel = QZController::UI->levelCompletePanel;
    ASSERT_TRUE(StepUntil([panel] { return panel.active(); }, 3));
    EXPECT_EQ(Score(), 8);
    Step(0.5f);
    ExpectBesideTheFrameCard(World::Find("BesideCard/ResultWindow/Panel"));
    EXPECT_TRUE(ShowsText(GetParam().english ? "You won" : "您赢了"));
    SaveShot("pin_circle_won");
    Tap(panel.Find("Panel/Button"));
    ASSERT_EQ(game().level, 1);
    EXPECT_FALSE(ShowsText(GetParam().english ? "You won" : "您赢了")) << "the card's button acts for both";
    EXPECT_EQ(game().LeftCountTxt->text, "10");

    shootWell(3);
    Step(0.5f);
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(game().LeftCountTxt->text, "7");
    SaveShot("pin_circle_play");
    const Node level = game().node().parent();
    ExpectClearOfTheFrame({level.Find("Canvas/Left"), level.Find("Canvas/Help"), level.Find("Canvas/Back")});

    // A pin must be waiting as well, or the tap would do nothing and the good moment would pass.
    ASSERT_TRUE(StepUntil([this] { return game().pins()->CurPin() && GapAtLanding(game()) < 1.5f; }, 20));
    Tap(game().bgBtn->node());
    ASSERT_TRUE(StepUntil([this] { return game().over(); }, 5));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    // Three good pins and the one that touched. The 8 of the level before are not added.
    EXPECT_EQ(Score(), 4);
    EXPECT_FALSE(ClockRuns());
    // The frame has stopped the game's time, and with it the end's zoom.
    EXPECT_EQ(SteroController::CurrentCamera->orthographicSize, 5);
    SaveShot("pin_circle_over");
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, PinCircle, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::pin_circle
