/*
 * Tests the walk at three levels. The rule tests drive plain Balance and Distance values with
 * made-up frame times and seeded random numbers, so they need no scene. The TightropeGame tests
 * open the scene in a test world and read what the game reports through `play`. The last test
 * enters the game as a player would, on several screens, and follows the score as far as the
 * server's record.
 */
#include "balance.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "walk_game.h"

namespace orvanta::tightrope {
namespace {

constexpr float kFrame = 1.f / 60;

/// A balance with no drift, whose random pushes have not started.
Balance Still() {
    Balance balance;
    // Far beyond the few frames these tests run, so no change of drift comes due.
    balance.nextImbalanceChangeTime = 99;
    return balance;
}

TEST(TightropeRules, APressTurnsTheTargetTwelveDegreesFromTheTiltAndMovesTheImbalance) {
    struct Case {
        int side, drift;
        float target, accumulation;
    };
    // A press moves the imbalance by 0.5 away from the pressed side, unless the drift already goes
    // to that side; then it moves 0.3 towards it. A left press thus gives 0.5 with drift 0 or 1,
    // and -0.3 with drift -1.
    for (const Case& c : {Case{-1, 0, -12, 0.5f}, Case{-1, -1, -12, -0.3f}, Case{-1, 1, -12, 0.5f},
                          Case{1, 0, 12, -0.5f}, Case{1, 1, 12, 0.3f}, Case{1, -1, 12, -0.5f}}) {
        Balance balance = Still();
        balance.currentImbalanceDirection = c.drift;
        // Cleared first, so that the check below shows the press itself set it.
        balance.isImbalanceChange = false;
        balance.HandleInput({.press = true, .side = c.side}, kFrame, 5);
        EXPECT_FLOAT_EQ(balance.targetRotationZ, c.target) << c.side << c.drift;
        EXPECT_NEAR(balance.imbalanceAccumulation, c.accumulation, 1e-6f) << c.side << c.drift;
        EXPECT_TRUE(balance.isImbalanceChange);
        EXPECT_EQ(balance.lastBalanceTime, 5);
    }
    // From a tilt, and never past the limits.
    Balance balance = Still();
    // The press counts from the tilt, not from the old target: -40 - 12 = -52, which is held at
    // -45. Likewise 2.9 + 0.5 = 3.4 is held at 3.
    balance.currentRotationZ = -40;
    balance.imbalanceAccumulation = 2.9f;
    balance.HandleInput({.press = true, .side = -1}, kFrame, 0);
    EXPECT_FLOAT_EQ(balance.targetRotationZ, -45);
    EXPECT_FLOAT_EQ(balance.imbalanceAccumulation, 3);
}

TEST(TightropeRules, AHoldTurnsAfterAFifthOfASecondAndTwiceAsFastAfterTwoSeconds) {
    // The target's turn in one frame at a hold time, and the imbalance's, by side and drift.
    struct Case {
        float heldFor;
        int side, drift;
        float turn, accumulation;
    };
    // One frame's turn at the plain speed: 90 degrees a second over 60 frames is 1.5 degrees. From
    // two seconds on it is 3.
    const float base = kFrame * 3 * 30;
    for (const Case& c :
         {Case{0.1f, -1, 0, 0, 0}, Case{0.5f, -1, 0, -base, 0.8f * kFrame}, Case{1, 1, 0, base, -0.8f * kFrame},
          Case{2, 1, 0, 2 * base, -0.8f * kFrame}, Case{3, -1, 0, -2 * base, 0.8f * kFrame},
          Case{0.5f, -1, 1, -base, 1.2f * kFrame}, Case{0.5f, -1, -1, -base, 1.2f * kFrame},
          Case{0.5f, 1, 1, base, -1.2f * kFrame}, Case{0.5f, 1, -1, base, -0.8f * kFrame}}) {
        Balance balance = Still();
        // No press is passed in, so the state of one already under way is set by hand.
        balance.isMouseDown = true;
        balance.currentImbalanceDirection = c.drift;
        // One frame short, because HandleInput adds the frame before it compares; the timer then
        // stands at heldFor, and the case at 2 seconds already turns at double speed.
        balance.mouseHoldTimer = c.heldFor - kFrame;
        balance.HandleInput({.held = true, .side = c.side}, kFrame, 0);
        EXPECT_NEAR(balance.targetRotationZ, c.turn, 1e-4f) << c.heldFor << " " << c.side << c.drift;
        EXPECT_NEAR(balance.imbalanceAccumulation, c.accumulation, 1e-6f) << c.heldFor << " " << c.side << c.drift;
    }
    // The side is the half where the pointer is held now: a press on the left slid to the right turns right.
    Balance slid = Still();
    // The press leaves the target at -12; the hold on the right then brings it back by 1.5, to
    // -10.5.
    slid.HandleInput({.press = true, .side = -1}, kFrame, 0);
    slid.mouseHoldTimer = 0.5f;
    const float before = slid.targetRotationZ;
    slid.HandleInput({.held = true, .side = 1}, kFrame, 0);
    EXPECT_NEAR(slid.targetRotationZ - before, base, 1e-4f);
}

TEST(TightropeRules, BothArrowKeysTurnInTheSameFrame) {
    Balance balance = Still();
    // Keys turn from their first frame, without the delay of a pointer hold.
    balance.HandleInput({.rightKey = true}, kFrame, 2);
    EXPECT_NEAR(balance.targetRotationZ, 1.5f, 1e-5f);
    EXPECT_NEAR(balance.imbalanceAccumulation, -0.8f * kFrame, 1e-6f);
    // Left takes 1.5 off and right adds it again, so the values stay as they were. Handling just
    // one of the keys would leave the target at 0 or 3. The time of the last balancing still moves
    // on.
    balance.HandleInput({.leftKey = true, .rightKey = true}, kFrame, 3);
    EXPECT_NEAR(balance.targetRotationZ, 1.5f, 1e-5f);
    EXPECT_NEAR(balance.imbalanceAccumulation, -0.8f * kFrame, 1e-6f);
    EXPECT_EQ(balance.lastBalanceTime, 3);
}

TEST(TightropeRules, RandomPushesStartOnceASecondHasPassedWithoutInput) {
    RandomSource random(4);
    Balance balance;
    balance.Start(random, 0);
    // Set after Start, so nothing it chose remains; with no drift, a random push is all that can
    // move the imbalance.
    balance.currentImbalanceDirection = 0;
    balance.nextImbalanceChangeTime = 99;
    float now = 0;
    for (int frame = 0; frame < 60; ++frame) {
        now += kFrame;
        balance.UpdateImbalance(kFrame, now, random);
        EXPECT_EQ(balance.imbalanceAccumulation, 0) << frame;
    }
    // Sixty added frames come to about one second, give or take rounding; the extra tenth puts the
    // time clearly past it. The push may go either way, hence the absolute value.
    now += 0.1f;
    balance.UpdateImbalance(kFrame, now, random);
    EXPECT_NEAR(std::abs(balance.imbalanceAccumulation), kFrame, 1e-6f);
}

TEST(TightropeRules, TheTargetAndTheImbalanceStayWithinTheirLimitsAndTheDifficultyGrowsPerMinute) {
    for (int seed = 0; seed < 20; ++seed) {
        RandomSource random(seed);
        Balance balance;
        balance.Start(random, 0);
        float now = 0;
        // Twelve minutes of frames. The multiplier starts at 1 and gains 1 a minute, which would
        // make 13, so the 11 expected at the end shows that the growth stops.
        for (int frame = 0; frame < 60 * 60 * 12; frame += 1) {
            now += kFrame;
            // Kind 0 is a press, which also counts as held, 1 and 2 are holds, 3 a release, 4 and
            // 5 the arrow keys; higher kinds leave the walker alone.
            const int kind = random.Range(0, 8);
            Controls controls{.press = kind == 0,
                              .held = kind < 3,
                              .release = kind == 3,
                              .side = random.Chance(0.5f) ? -1 : 1,
                              .leftKey = kind == 4,
                              .rightKey = kind == 5};
            balance.Step(controls, kFrame, now, random);
            ASSERT_LE(std::abs(balance.targetRotationZ), 45);
            // The margin allows for rounding as the tilt closes in on its target.
            ASSERT_LE(std::abs(balance.currentRotationZ), 45.0001f);
        }
        EXPECT_FLOAT_EQ(balance.imbalanceMultiplier, 11);
    }
    Balance balance;
    // A minute and a half: 1 + 90 / 60 = 2.5. The zero frame time adds nothing to it.
    balance.gameTime = 90;
    RandomSource random(1);
    balance.UpdateImbalance(0, 0, random);
    EXPECT_FLOAT_EQ(balance.imbalanceMultiplier, 2.5f);
}

TEST(TightropeRules, TheDriftChangesOnlyAfterBalancingAndHalvesOrTurnsTheImbalance) {
    RandomSource random(9);
    int drifts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        Balance balance;
        balance.imbalanceAccumulation = 2;
        balance.ChangeImbalanceDirection(random);
        ++drifts[balance.currentImbalanceDirection + 1];
        // From 2, no drift halves the imbalance to 1; a drift to either side multiplies it by
        // -0.3, giving -0.6.
        EXPECT_FLOAT_EQ(balance.imbalanceAccumulation, balance.currentImbalanceDirection == 0 ? 1 : -0.6f);
        EXPECT_GE(balance.nextImbalanceChangeTime, 1);
        EXPECT_LE(balance.nextImbalanceChangeTime, 4);
        EXPECT_FALSE(balance.isImbalanceChange);
        if (balance.currentImbalanceDirection == 0) continue;
        const int drift = balance.currentImbalanceDirection;
        // The first call cleared isImbalanceChange, so this one must leave the drift as it is.
        balance.ChangeImbalanceDirection(random);  // no balancing since
        EXPECT_EQ(balance.currentImbalanceDirection, drift);
    }
    // Chances of 33, 34 and 33 in a hundred over 3000 draws. The spread of such a count is about
    // 26, so 90 is wide enough for chance but not for a wrong weight.
    EXPECT_NEAR(drifts[0], 990, 90);
    EXPECT_NEAR(drifts[1], 1020, 90);
    EXPECT_NEAR(drifts[2], 990, 90);
}

TEST(TightropeRules, TheWalkerFallsOnceItTiltsPastThirtyFiveDegrees) {
    struct Case {
        float tilt;
        bool falls;
    };
    // The limit itself does not count as a fall, on either side: 35 stands, 35.1 falls. The
    // sideways shift is a fortieth of the tilt, so 30 degrees give 0.75.
    for (const Case& c : {Case{0, false}, Case{30, false}, Case{34.9f, false}, Case{35, false}, Case{35.1f, true},
                          Case{-36, true}, Case{-34, false}, Case{45, true}}) {
        Balance balance;
        balance.currentRotationZ = c.tilt;
        EXPECT_EQ(balance.Falls(), c.falls) << c.tilt;
        EXPECT_FLOAT_EQ(balance.x(), c.tilt / 40);
    }
}

TEST(TightropeRules, APointIsTakenEachTimeTheCameraIsMoreThanAUnitOnSoJustUnderFiveASecond) {
    Distance distance{.lastZ = 8};
    int points = 0;
    // A frame covers a twelfth of a unit, so twelve frames make one unit, not more, and a point
    // usually takes thirteen: 600 / 13 is 46. Rounding can let twelve suffice, so a range is
    // checked instead of one number.
    for (int frame = 1; frame <= 600; ++frame) points += distance.Step(8 + 5.f * kFrame * frame);
    EXPECT_GE(points, 45);
    EXPECT_LT(points, 50);
}

class TightropeGame : public GameWorldTest {
protected:
    // Follows Ins without a check, so the scene must be open before game() or walker() is used.
    static ZouGangSiGameManager& game() { return *ZouGangSiGameManager::Ins; }
    static ZouGangSiPlayer& walker() { return *game().player; }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
    void Start() {
        Tap(game().startPanel.Find("Panel/Start"));
        ASSERT_TRUE(walker().isStartMove);
    }
};

TEST_F(TightropeGame, StandsAtTheStartUntilTheStartControlAndThenWalksOnWithTheTime) {
    Preferences::SetInt(ZouGangSiGameManager::kHighScoreKey, 0);
    Open("tightrope");
    EXPECT_TRUE(play.begun);
    EXPECT_TRUE(play.trainingClock);
    const Camera& camera = *SteroController::CurrentCamera;
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_NEAR(glm::distance(camera.node().position(), Vec3{0, 3.92f, 8}), 0, 1e-4f);
    RunSeconds(1);
    EXPECT_EQ(walker().node().position(), ZouGangSiPlayer::kStartPlayerPos);
    EXPECT_TRUE(game().startPanel.active());

    Start();
    EXPECT_FALSE(game().startPanel.active());
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // Without this, a fall within the three seconds would send the walker back and spoil the
    // distances below.
    walker().balance.maxRotationAngle = 0;  // a walker that cannot tilt
    RunSeconds(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
    EXPECT_NEAR(walker().node().position().z, 15, 0.2f);
    EXPECT_NEAR(camera.node().position().z, walker().node().position().z + 8, 1e-4f);
    // Fifteen units walked, at slightly more than one unit a point, give 13 or more.
    EXPECT_GE(play.result, 13);
    EXPECT_LE(play.result, 15);
    // The rope goes on under it.
    bool under = false;
    for (const Node& piece : World::Find<RopeTrack>()->pieces) {
        const float z = walker().node().position().z - piece.position().z;
        under = under || (z >= 0 && z < RopeTrack::kPieceLength);
    }
    EXPECT_TRUE(under);
}

TEST_F(TightropeGame, LeftAloneItFallsAndTheWalkEndsBackAtTheStartWithTheBestKept) {
    Preferences::SetInt(ZouGangSiGameManager::kHighScoreKey, 2);
    Open("tightrope");
    Start();
    ASSERT_TRUE(RunUntil([] { return game().play().over(); }, 60));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_FALSE(walker().isStartMove);
    // The walker is put back in the same frame in which it falls, so the start position is seen as
    // soon as the game is over.
    EXPECT_EQ(walker().node().position(), ZouGangSiPlayer::kStartPlayerPos);
    EXPECT_EQ(walker().balance.currentRotationZ, 0);
    EXPECT_EQ(kit::Play::Best(ZouGangSiGameManager::kHighScoreKey), std::max(2, play.result));
    const std::string time = play.shown.at(kit::Slot::Time);
    // The clock is cancelled at the fall; two more seconds would otherwise change the time shown.
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), time);
}

TEST_F(TightropeGame, ABestIsKeptOnlyWhenBeaten) {
    // Out of reach: under five points a second for at most 60 seconds stays below 300.
    Preferences::SetInt(ZouGangSiGameManager::kHighScoreKey, 100000);
    Open("tightrope");
    Start();
    ASSERT_TRUE(RunUntil([] { return game().play().over(); }, 60));
    EXPECT_EQ(kit::Play::Best(ZouGangSiGameManager::kHighScoreKey), 100000);
}

TEST_F(TightropeGame, TheBotKeepsItsBalanceForHalfAMinute) {
    Open("tightrope");
    const kit::Bot& bot = *kit::BotOf("tightrope");
    for (int frame = 0; frame < 60 * 30 && !game().play().over(); ++frame) {
        // The first move taps the start control; later ones balance the walker.
        if (const auto move = bot()) Tap(move->from);
        RunFrames(1);
    }
    EXPECT_FALSE(game().play().over());
    EXPECT_GE(play.result, 120);
}

class Tightrope : public OnScreens {};

TEST_P(Tightrope, IsWalkedByTappingToAScoreAndToItsEnd) {
    Enter("tightrope", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    SaveShot("tightrope_start");
    const kit::Bot& bot = *kit::BotOf("tightrope");
    // The limit on moves ends the loop even if the score never reaches 30.
    for (int move = 0; move < 60 * 30 && Score() < 30; ++move) {
        if (const auto next = bot())
            Tap(next->from);
        else
            Step(1.f / 60);
    }
    EXPECT_GE(Score(), 30);
    SaveShot("tightrope_walk");
    // Holding one side tips it over.
    PointerDown({100, 540});
    // The pointer stays down in the left half, so the target keeps turning to the negative side
    // until the tilt passes 35 degrees.
    ASSERT_TRUE(StepUntil([] { return ZouGangSiGameManager::Ins->play().over(); }, 10));
    PointerUp({100, 540});
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    SaveShot("tightrope_over");
    // Read before leaving, to compare with the record that the server holds afterwards.
    const int score = Score();
    Leave();
    // The fallback of -1 cannot equal a score of 30 or more, so a record without a score fails.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tightrope, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::tightrope
