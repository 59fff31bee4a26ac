/*
 * Checks the basket game from its bare formulas up to the whole app. The rule tests call the
 * functions of rules.h with fixed numbers and need no scene. The court tests open the scene, post
 * swipes given in world units as screen points, and read the outcome from the game's singleton and
 * the recorded play. Throws that must score are aimed by the game's own bot, so they also show
 * that its forecast of the flight agrees with the physics. A point or a miss stops the clock, so
 * the panel's button has to be pressed before the next throw.
 */
#include "basket_game.h"
#include "engine/base/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/simultaneous_test.h"
#include "tests/support/world_test.h"

namespace orvanta::swipe_basket {
namespace {

TEST(SwipeBasketRules, ShortDownwardAndOverlongSwipesPutTheBallBack) {
    struct Case {
        Vec2 d;
        bool throwsOnRelease, throwsAtOnce;
    };
    // Both limits count as inside: a length of exactly 1.25 throws at once and on release too. A
    // level swipe, {1, 0}, still throws, while {-0.9, 0.9} is about 1.27 long and so can throw
    // only before the release.
    for (const Case& c : {Case{{0, 0.2f}, false, false}, Case{{0.1f, -0.5f}, false, false},
                          Case{{0, 1.3f}, false, true}, Case{{-0.9f, 0.9f}, false, true}, Case{{0, 0.6f}, true, false},
                          Case{{1, 0}, true, false}, Case{{0, 1.25f}, true, true}, Case{{0.5f, -1.3f}, false, false}})
        EXPECT_EQ(std::pair(Swipe::ReleaseThrows(c.d), Swipe::ThrowsAtOnce(c.d)),
                  std::pair(c.throwsOnRelease, c.throwsAtOnce))
            << c.d.x << "," << c.d.y;
}

TEST(SwipeBasketRules, TheBallRisesWithTheSwipeAndLosesAlittleForce) {
    struct Case {
        Vec2 d;
        float height, force;
    };
    // Only the upward part counts, and it is capped at 1.25. Half of that, 0.625, lifts by half of
    // 0.15 and costs half of 0.0175 of the force, which leaves 0.99125.
    for (const Case& c : {Case{{0, -1}, 0, 1}, Case{{0, 0}, 0, 1}, Case{{0, 0.625f}, 0.075f, 0.99125f},
                          Case{{0.3f, 1.25f}, 0.15f, 0.9825f}, Case{{0, 3}, 0.15f, 0.9825f}}) {
        const Swipe::Lift lift = Swipe::LiftFor(c.d);
        EXPECT_NEAR(lift.height, c.height, 1e-6f) << c.d.y;
        EXPECT_NEAR(lift.force, c.force, 1e-6f) << c.d.y;
    }
}

TEST(SwipeBasketRules, ThrowsGoWithinTheirBoundsAndAimAssistanceHalvesTheWay) {
    struct Case {
        Vec2 d, dir;
    };
    // Each part of the unit vector is clamped by itself, so the result need not have length 1:
    // {0.3, 0.4} becomes (0.6, 0.8) and then (0.5, 0.85).
    for (const Case& c : {Case{{1, 0}, {0.5f, 0.85f}}, Case{{-1, 0.2f}, {-0.55f, 0.85f}}, Case{{0, 1}, {0, 1}},
                          Case{{0.3f, 0.4f}, {0.5f, 0.85f}}, Case{{0.1f, 1}, {0.0995037f, 0.995037f}}}) {
        const Vec2 dir = Swipe::Direction(c.d);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-5f) << c.d.x << "," << c.d.y;
        EXPECT_NEAR(dir.y, c.dir.y, 1e-5f) << c.d.x << "," << c.d.y;
    }
    // The hit at 2 across and the band's middle at 0 average to 1, with the height kept at 4,
    // hence the slope of 1 to 4.
    const Vec2 aim = Swipe::Assisted({0, 0}, {2, 4}, 0);
    EXPECT_NEAR(aim.x / aim.y, 0.25f, 1e-6f);
    EXPECT_NEAR(glm::length(aim), 1, 1e-6f);
    EXPECT_EQ(Throw::Force({0, 1}, 0.99f), Vec2(0, 495));
    // A sideways part of 0.5 times 10 would be 5 and is cut to 1; the gentle -0.05 below stays
    // under the limit.
    EXPECT_EQ(Throw::Torque({0.5f, 0.85f}), 1);
    EXPECT_EQ(Throw::Torque({-0.05f, 1}), -0.5f);
}

TEST(SwipeBasketRules, ARimBounceIsSpedUpOnceAndTippedAsideOnAStillHoop) {
    struct Case {
        Vec2 velocity;
        bool first, still;
        Vec2 fixed;
    };
    // The two corrections are tested apart, by the flags. {3, 4} leans 0.6 to the side, too flat
    // for either, and a zero velocity must come back before it is divided by its length.
    for (const Case& c : {
             Case{{0, 3}, true, false, {0, 3.99f}},
             Case{{0, 3}, false, true, {0.3f, 3}},  // speed times (0.1, 1): only the sideways part is set
             Case{{-0.1f, -2}, false, true, {-0.2f, -2}},
             Case{{3, 4}, true, true, {3, 4}},
             Case{{0, 0}, true, true, {0, 0}},
         }) {
        const Vec2 fixed = FixVelocity(c.velocity, c.first, c.still);
        // The tolerance is wide because the speed of {-0.1, -2} is about 2.0025, so a tenth of it
        // is not quite 0.2.
        EXPECT_NEAR(fixed.x, c.fixed.x, 2e-3f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(fixed.y, c.fixed.y, 2e-3f) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST(SwipeBasketRules, TheThirdPointStartsTheBallAnywhereAndTheSixthMovesTheHoop) {
    Stages stages;
    std::vector<int> seen;
    int speedUps = 0;
    for (int before = 0; before < 9; ++before) {
        // The bool counts as 0 or 1. The point that enters the last stage, with 5 before it,
        // returns false; those with 6, 7 and 8 before it speed the hoop up.
        speedUps += stages.AddPoint(before);
        seen.push_back(stages.stage);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(speedUps, 3);
}

TEST(SwipeBasketRules, AStraightThrowRisesPastTheRimAndComesDownThroughIt) {
    // The mass is that of the ball in the scene. The throw leaves at about 4.8 units a second, and
    // the ball tops out near 1.9: above the rim at 1.1, far below 4.
    const Flight flight{2.1f};
    const auto down = flight.DownThrough({0, -2}, {0, 1}, 1, 1.1f);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->first, 0, 1e-5f);
    EXPECT_GT(down->second, 1.2f) << "after the hoop is back on";
    EXPECT_FALSE(flight.DownThrough({0, -2}, {0, 1}, 1, 4)) << "it never rises so high";
}

class Court : public GameWorldTest {
protected:
    // The stored top score and the clock's scale would outlast a test: one that ends on a panel
    // leaves the scale at 0, and nothing would move in the next.
    void SetUp() override {
        Preferences::DeleteKey(SwipeBasketGameManager::kTopScoreKey);
        Time::scale = 1;
    }
    static SwipeBasketGameManager& game() { return *SwipeBasketGameManager::instance; }
    static Ball& ball() { return *game().ball; }
    static Vec2 ScreenOf(Vec2 world) { return Vec2{SteroController::CurrentCamera->WorldToScreen(Vec3{world, 0})}; }
    // The game starts paused, and the bot offers no move until that ends. A failed assertion here
    // returns only from this helper, not from the test that called it.
    static void Ready() {
        ASSERT_TRUE(RunUntil([] { return !game().paused; }, 1));
    }
    /// Opens the court and lays a finger on the ball, moved a little up; returns where the ball was.
    Vec2 FingerOnTheBall() {
        Open("swipe_basket");
        Ready();
        // Read before the finger moves, since the move of 0.4 lifts the ball by 0.048.
        const Vec2 from{ball().node().position()};
        PostInput(input_event::Finger{input_event::Finger::Down, 1, ScreenOf(from)});
        RunFrames(1);
        PostInput(input_event::Finger{input_event::Finger::Move, 1, ScreenOf(from + Vec2{0, 0.4f})});
        RunFrames(1);
        return from;
    }
    /// A swipe from the ball by `d`, in as many frames.
    static void Swipe(Vec2 d, int frames = 8) {
        // Inside this fixture the name hides the Swipe struct of the rules. The start is the
        // ball's present place, so it also works after the ball has moved across.
        const Vec2 from{ball().node().position()};
        Drag(ScreenOf(from), ScreenOf(from + d), frames);
    }
    // Plays one throw that must score and leaves the level panel open with the clock stopped; the
    // caller presses its button. Call it inside ASSERT_NO_FATAL_FAILURE, or the test runs on after
    // a miss.
    void Score() {
        const kit::Bot& bot = *kit::BotOf("swipe_basket");
        Ready();
        std::optional<kit::BotMove> move;
        // The bot may hold back for a while, until the ball is at rest and the hoop will not turn
        // during the flight. The move is kept from the very frame in which it was found, as it
        // would be stale later.
        ASSERT_TRUE(RunUntil([&] { return (move = bot()).has_value(); }, 10));
        Drag(move->from, move->to);
        // Waits for either outcome, so that a miss is reported at once and not as a timeout.
        ASSERT_TRUE(RunUntil([this] { return play.levelPanel.has_value() || play.gameOvers > 0; }, 6));
        ASSERT_TRUE(play.levelPanel) << "missed at " << game().Score();
    }
};

TEST_F(Court, ShowsTheFirstThrowAndPutsTheBallBackAfterAShortOrDownwardSwipeAndItsButtonGoesBack) {
    const Node root = Open("swipe_basket");
    Ready();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(game().levelText->text, "第1关");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    const Vec3 start = ball().node().position();
    EXPECT_EQ(ball().node().localScale(), Vec3{1.2f});
    // Shorter than the least swipe of 0.3. The next one is about 0.61 long, enough for a throw,
    // and is turned down only for its direction.
    Swipe({0, 0.2f});
    RunFrames(2);
    EXPECT_FALSE(ball().moving);
    EXPECT_EQ(ball().node().position(), start);
    Swipe({0.1f, -0.6f});
    RunFrames(2);
    EXPECT_FALSE(ball().moving);
    EXPECT_EQ(ball().node().position(), start);
    Tap(root.Find("Canvas/Return"));
    EXPECT_EQ(play.leaves, 1);
    EXPECT_FALSE(ball().moving);
}

TEST_F(Court, ALongSwipeUpThrowsBeforeTheFingerLifts) {
    Open("swipe_basket");
    Ready();
    const Vec2 from{ball().node().position()};
    PostInput(input_event::MouseButton{0, true, ScreenOf(from)});
    RunFrames(1);
    PostInput(input_event::MouseMove{ScreenOf(from + Vec2{0, 0.6f})});
    RunFrames(1);
    EXPECT_NEAR(ball().node().position().y, from.y + 0.072f, 1e-3f) << "lifted with the finger";
    EXPECT_FALSE(ball().moving);
    // At 1.3 the swipe passes the limit of 1.25 with the button still held.
    PostInput(input_event::MouseMove{ScreenOf(from + Vec2{0, 1.3f})});
    RunFrames(1);
    EXPECT_TRUE(ball().moving);
    EXPECT_FALSE(ball().touched);
    RunFrames(3);
    EXPECT_TRUE(ball().InState("Throw"));
    // One step of 0.02 s with a force of 500 on a mass of 2.1 gives about 4.7 after the lift's
    // small loss. Gravity has not begun yet, so the speed still holds.
    EXPECT_GT(ball().body().velocity.y, 4);
    EXPECT_FALSE(game().hoop->topTrigger.Get<Collider2D>().enabled()) << "the ball rises through the hoop";
    PostInput(input_event::MouseButton{0, false, ScreenOf(from + Vec2{0, 1.3f})});
    // The animation gives the hoop back one second into the throw, when the ball is at about 1.9.
    ASSERT_TRUE(RunUntil([] { return game().hoop->topTrigger.Get<Collider2D>().enabled(); }, 1.2f));
    EXPECT_GT(ball().node().position().y, 1.3f) << "above the rim when the hoop takes it again";
}

TEST_F(Court, ASecondFingerCancelsTheSwipe) {
    const Vec2 from = FingerOnTheBall();
    EXPECT_TRUE(ball().touched);
    // A second finger while the first moves on.
    PostInput(input_event::Finger{input_event::Finger::Down, 2, ScreenOf(from + Vec2{2, 0})});
    PostInput(input_event::Finger{input_event::Finger::Move, 1, ScreenOf(from + Vec2{0, 0.6f})});
    RunFrames(1);
    EXPECT_FALSE(ball().touched);
    // Without the cancel the first finger's move to 0.6 would have lifted the ball by 0.072.
    EXPECT_EQ(Vec2{ball().node().position()}, from);
    PostInput(input_event::Finger{input_event::Finger::Up, 2, ScreenOf(from + Vec2{2, 0})});
    // Taken alone, this release at 0.8 lies between 0.3 and 1.25 and would throw.
    PostInput(input_event::Finger{input_event::Finger::Up, 1, ScreenOf(from + Vec2{0, 0.8f})});
    RunFrames(2);
    EXPECT_FALSE(ball().moving);
}

TEST_F(Court, GoingToTheBackgroundMidSwipePutsTheBallBack) {
    const Vec2 from = FingerOnTheBall();
    ASSERT_TRUE(ball().touched);
    // Makes sure the ball was lifted at all; otherwise finding it at its start afterwards would
    // prove nothing.
    ASSERT_NE(Vec2{ball().node().position()}, from);
    // No frame runs before the checks, so the ball has to be put back within this call and not at
    // the next frame.
    Application::backgroundChanged(true);
    EXPECT_FALSE(ball().touched);
    EXPECT_EQ(Vec2{ball().node().position()}, from);
    Application::backgroundChanged(false);
}

TEST_F(Court, EachBasketPassesALevelAndLaterTheBallAndThenTheHoopMove) {
    // A fixed seed makes the random starts of the ball, from the third point on, the same in each
    // run.
    Random() = RandomSource(3);
    Open("swipe_basket");
    for (int point = 1; point <= 8; ++point) {
        ASSERT_NO_FATAL_FAILURE(Score());
        EXPECT_EQ(game().Score(), point);
        EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(point));
        EXPECT_EQ(play.levelPanel->button, "闯下一关");
        EXPECT_EQ(play.levelPanel->message,
                  fmt::format("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", point, point, point));
        EXPECT_EQ(Time::scale, 0);
        EXPECT_EQ(game().stage(), point >= 6 ? 2 : point >= 3 ? 1 : 0);
        const float speed = std::abs(game().hoop->body().velocity.x);
        // The hoop may be heading either way, so only its pace counts: 0.33 at the sixth point,
        // 0.385 at the seventh, 0.44 at the eighth. The borders widen with the same count, to 2.7
        // at the eighth.
        EXPECT_NEAR(speed, point < 6 ? 0 : 0.33f + 0.055f * (point - 6), 1e-4f) << point;
        EXPECT_NEAR(game().hoop->hoopBorder.localScale().x, 2.4f + 0.15f * std::max(0, point - 6), 1e-4f);
        play.PressPanelButton();
        RunFrames(1);
        EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(point + 1));
        if (point >= 3) {
            EXPECT_NE(ball().node().position().x, 0) << "from anywhere across";
        }
    }
    EXPECT_EQ(SwipeBasketGameManager::TopScore(), 8);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(Court, ABallThatMissesTheHoopEndsTheGame) {
    Open("swipe_basket");
    ASSERT_NO_FATAL_FAILURE(Score());
    play.PressPanelButton();
    Ready();
    // The direction is clamped to (-0.55, 0.85). That line is over 5 to the left at the height of
    // the aiming band, which reaches only 3 out, so no assistance bends it back.
    Swipe({-0.8f, 0.5f});
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers > 0; }, 5));
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(game().Score(), 1);
    EXPECT_EQ(play.result, 1);
    EXPECT_TRUE(game().paused);
    EXPECT_EQ(Time::scale, 0);
}

TEST_F(Court, ABallThroughTheBottomWithoutTheTopDoesNotScore) {
    Open("swipe_basket");
    Ready();
    // Up from under the net, as a ball that comes in from below would.
    ball().moving = true;
    // Set by hand instead of thrown, so no animation switches the hoop's colliders off. From 0.2
    // the ball meets the bottom trigger, at 0.8, before the top one, at 1.2.
    ball().node().SetPosition(Vec3{0, 0.2f, 0});
    ball().body().velocity = {0, 3};
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers > 0 || play.levelPanel.has_value(); }, 5));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(game().Score(), 0);
}

class SwipeBot : public Court, public testing::WithParamInterface<int> {};

// Twelve points go well into the last stage: the twelfth throw is aimed at a hoop moving at 0.33 +
// 5 * 0.055 = 0.605.
TEST_P(SwipeBot, ScoresTwelveInARow) {
    Random() = RandomSource(GetParam());
    Open("swipe_basket");
    for (int point = 1; point <= 12; ++point) {
        ASSERT_NO_FATAL_FAILURE(Score());
        play.PressPanelButton();
    }
    EXPECT_EQ(game().Score(), 12);
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, SwipeBot, testing::Range(1, 7));

void ThrowOnce(Driver& app) {
    ASSERT_TRUE(app.StepUntil([] { return kit::BotOf("swipe_basket")->operator()().has_value(); }, 10));
    // Asks the bot a second time. No step has passed since the wait ended, so it finds the same
    // state and has a move again.
    const auto move = (*kit::BotOf("swipe_basket"))();
    app.Drag(move->from, move->to);
}

class SwipeBasket : public OnScreens {};

TEST_P(SwipeBasket, IsSwipedToAScoreAndToItsEnd) {
    Preferences::DeleteKey(SwipeBasketGameManager::kTopScoreKey);
    Enter("swipe_basket", GetParam().stage);
    Random() = RandomSource(4);
    // The third point brings the stage in which the ball starts anywhere across, which the picture
    // after the loop then shows.
    for (int point = 1; point <= 3; ++point) {
        ASSERT_NO_FATAL_FAILURE(ThrowOnce(*this));
        if (point == 3) {
            Step(0.9f);
            SaveShot("swipe_basket_flight");
        }
        ASSERT_TRUE(StepUntil([&] { return Score() == point; }, 5));
        Step(0.5f);
        PressLevelButton();
    }
    Step(0.5f);
    SaveShot("swipe_basket_ready");
    const Vec2 from = ScreenPointOf(SwipeBasketGameManager::instance->ball->node().position());
    Drag(from, from + Vec2{-300, 150});
    // A point would stop the clock as well; it is the score of 3 in the record below that shows
    // this throw missed.
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 6));
    Step(0.5f);
    SaveShot("swipe_basket_over");
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, SwipeBasket, ScreensOf(3, 4), NameOfScreen);

class SwipeBasketForEyes : public SimultaneousTest {};

TEST_F(SwipeBasketForEyes, ShowsTheBallToTheLeftEyeAndTheRimToTheRightAndScores) {
    Preferences::DeleteKey(SwipeBasketGameManager::kTopScoreKey);
    Enter("swipe_basket", 0);
    Step(0.5f);
    SaveShot("swipe_basket_simultaneous");
    const SwipeBasketGameManager& game = *SwipeBasketGameManager::instance;
    ExpectForOneEye(game.ball->node(), SteroSide::Left);
    ExpectForOneEye(game.hoop->node().Find("RimFront"), SteroSide::Right);
    ASSERT_NO_FATAL_FAILURE(ThrowOnce(*this));
    Step(1.2f);
    SaveShot("swipe_basket_simultaneous_flight");
    // The shrink from 1.2 to 0.55 takes 1.1 s and is over by now, so a copy that had kept its
    // first size would fail here.
    EXPECT_LT(game.ball->stereo->Left0.node.worldScale().x, 1) << "the eye copies shrink with the ball";
    ASSERT_TRUE(StepUntil([] { return Score() == 1; }, 5));
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 1);
}

class SwipeBasketInStimulation : public AppTest {};

// Opens the scene without a throw, so neither the random source nor the stored top score needs
// setting up.
TEST_F(SwipeBasketInStimulation, StandsOverTheMovingGratings) {
    Enter("swipe_basket", 4);
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::swipe_basket
