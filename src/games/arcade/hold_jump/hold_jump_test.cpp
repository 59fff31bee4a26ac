/*
 * Checks the game at three depths: the rules alone with fixed seeds and given numbers, the running
 * scene under posted pointer input, and whole screens played by the bot. The scene tests share one
 * path: Open builds the scene, Settle waits for the piece to rest or the game to end, and Hold
 * presses, waits and lets go. After Open they read the running piece through HoldJump_Player::ins
 * and what the game reported through play. Settle must come before a hold, because a press made in
 * flight does not charge.
 */
#include "engine/render/light.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "games/kit/bot.h"
#include "jump_game.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/treat_manager.h"

namespace orvanta::hold_jump {
namespace {

// The cases run on one Streak, so their order matters. Three centre landings pay 2, 4 and 8, for
// 14 in all. At 0.1 the landing is already off centre and pays 1, and after that a centre landing
// pays 2 again, not 16.
TEST(HoldJumpRules, CentreLandingsDoubleTheLastRewardAndAnyOtherScoresOne) {
    struct Case {
        float fromCentre;
        int reward, score;
    };
    Streak streak;
    for (const Case& c : {Case{0.05f, 2, 2}, Case{0, 4, 6}, Case{0.099f, 8, 14}, Case{0.1f, 1, 15}, Case{0.3f, 1, 16},
                          Case{0.02f, 2, 18}}) {
        EXPECT_EQ(streak.Land(c.fromCentre), c.reward) << c.fromCentre;
        EXPECT_EQ(streak.score, c.score);
    }
    // A new game starts the chain again.
    streak = {};
    EXPECT_EQ(streak.Land(0), 2);
}

// In float, 0.99999999f is exactly 1, so the second case differs from straight up only by its tiny
// z. The third leans by less than one degree and must already fail. Two faces, no face and a
// downward normal fail as well.
TEST(HoldJumpRules, OnlyOneFaceStraightUpCountsAsALanding) {
    struct Case {
        int faces;
        Vec3 normal;
        bool counts;
    };
    for (const Case& c :
         {Case{1, {0, 1, 0}, true}, Case{1, {0, 0.99999999f, 0.000009f}, true}, Case{1, {0, 0.9999f, 0.0141f}, false},
          Case{1, {1, 0, 0}, false}, Case{2, {0, 1, 0}, false}, Case{0, {0, 1, 0}, false}, Case{1, {0, -1, 0}, false}})
        EXPECT_EQ(CountsAsLanding(c.faces, c.normal), c.counts) << c.faces << " " << c.normal.y << " " << c.normal.z;
}

// Within 30 landings the changes come at 4, 7, 10 and so on up to 28. Fifty seeds are tried, since
// the colour is drawn but the landing at which it changes must not depend on the draw.
TEST(HoldJumpRules, TheLightChangesAtTheFourthLandingAndThenEveryThird) {
    for (int seed = 0; seed < 50; ++seed) {
        RandomSource random(seed);
        LightCycle cycle;
        int colour = 0;
        for (int landing = 1; landing <= 30; ++landing) {
            const auto changed = cycle.Land(random);
            EXPECT_EQ(changed.has_value(), landing >= 4 && (landing - 4) % 3 == 0) << landing;
            if (!changed) continue;
            // The index starts at 0, so the first change must already give 1 or 2; later ones must
            // differ from the colour before.
            EXPECT_NE(*changed, colour);
            EXPECT_GE(*changed, 0);
            EXPECT_LT(*changed, 3);
            colour = *changed;
        }
    }
}

TEST(HoldJumpRules, NextBoxesStandWithinReachInEitherDirection) {
    RandomSource random(11);
    int alongX = 0;
    float nearest = 99, farthest = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 direction = DrawDirection(random);
        alongX += direction.x == 1;
        EXPECT_EQ(direction.x + direction.z, 1);
        const NextBox box = NextBox::Draw(random, {2, -0.5f, 3}, direction);
        EXPECT_EQ(box.position.y, -0.5f);
        // Both points have the same y, as checked above, so this is the distance along the ground.
        const float distance = glm::distance(box.position, Vec3{2, -0.5f, 3});
        nearest = std::min(nearest, distance), farthest = std::max(farthest, distance);
        EXPECT_GE(box.width, 0.5f);
        EXPECT_LE(box.width, 1);
        for (const float channel : {box.color.r, box.color.g, box.color.b}) EXPECT_TRUE(channel >= 0 && channel <= 1);
        EXPECT_EQ(box.color.a, 1);
    }
    // An even choice over 3000 draws gives 1500 with a standard deviation of about 27, so 120
    // leaves more than four of them. The fixed seed makes the result repeatable.
    EXPECT_NEAR(alongX, 1500, 120);
    // Each check works both ways: no draw may pass the limit by more than 0.01, and some draw must
    // come that close to it.
    EXPECT_NEAR(nearest, kMinDistance, 0.01f);
    EXPECT_NEAR(farthest, kMaxDistance, 0.01f);
}

// HoldFor must undo JumpLength over the whole range of distances that boxes are drawn at; the bot
// and the scene tests aim with it.
TEST(HoldJumpRules, EveryDistanceFromTheNearestToTheFarthestBoxIsReachableByAHoldOfUnderTwoSeconds) {
    EXPECT_NEAR(JumpLength(0), 0, 1e-6f);
    float last = 0;
    // The small slack keeps a last step that adds up to a hair over kMaxDistance through rounding.
    for (float distance = kMinDistance; distance <= kMaxDistance + 1e-4f; distance += 0.1f) {
        const float held = HoldFor(distance);
        // A farther box needs a longer hold; as last starts at 0, the shortest hold must also be
        // above zero.
        EXPECT_GT(held, last);
        EXPECT_LT(held, 2) << distance;
        EXPECT_NEAR(JumpLength(held), distance, 1e-4f);
        last = held;
    }
    // Past 1.33 s the box sinks no further.
    EXPECT_FLOAT_EQ(SinkAfter(1.5f), SinkAfter(3));
    EXPECT_NEAR(SinkAfter(1), 0.3f, 1e-6f);
}

// Times are passed in, so no clock is needed. The refused press leaves nothing to release at 3.
// The one accepted at 4 and released at 4.75 gives 0.75, and that release uses it up, so another
// at 5 gives nothing.
TEST(HoldJumpRules, AReleaseCountsOnlyAfterAPressAcceptedWhileStanding) {
    Charge charge;
    charge.Press(false, 1);  // in flight
    EXPECT_FALSE(charge.charging());
    EXPECT_FALSE(charge.Release(3));  // after the landing
    charge.Press(true, 4);
    EXPECT_TRUE(charge.charging());
    EXPECT_NEAR(charge.Release(4.75f).value(), 0.75f, 1e-6f);
    EXPECT_FALSE(charge.Release(5));
    // The 2 seconds held scale only the part along the direction; kLift goes in unscaled.
    EXPECT_EQ(JumpImpulse(2, {0, 0, 1}), Vec3(0, kLift, 2 * kFactor));
}

// Opens the real scene and drives it by pointer. game() dereferences the piece's static pointer,
// so the helpers that use it may be called only after Open.
class HoldJumpGame : public GameWorldTest {
protected:
    static HoldJump_Player& game() { return *HoldJump_Player::ins; }
    static Vec2 Middle() { return {960, 540}; }
    /// Holds the pointer for that long, then lets go.
    static void Hold(float seconds) {
        PostInput(input_event::MouseButton{0, true, Middle()});
        RunSeconds(seconds);
        PostInput(input_event::MouseButton{0, false, Middle()});
        // The release takes effect when the game's OnFrame reads it, so one more frame runs before
        // the caller looks at the result.
        RunFrames(1);
    }
    /// Waits until the piece stands still on a box, or the game is over.
    static bool Settle() {
        // A lost game ends the wait with true as well, so a caller that needs the piece on a box
        // must check isLose itself. Speed can be compared with exactly 0 because a landing stops
        // the body.
        return RunUntil([] { return game().isLose || (game().standing() && game().node().Get<Body3D>().speed() == 0); },
                        5);
    }
    /// The hold that the bot would make now.
    static float HoldForNext() {
        // Height is left out: a box's origin is at its bottom, half a unit under the piece's feet,
        // and would lengthen the aim.
        const Vec3 from = game().node().position(), to = game().nextStage().position();
        return HoldFor(glm::length(Vec2{to.x - from.x, to.z - from.z}));
    }
};

TEST_F(HoldJumpGame, StartsOnTheFirstBoxWithTheCameraAboveAndTheNextBoxInReach) {
    Open("hold_jump");
    EXPECT_TRUE(play.begun);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    const Camera& camera = *SteroController::CurrentCamera;
    EXPECT_TRUE(camera.orthographic);
    EXPECT_NEAR(camera.orthographicSize, 2.42f, 1e-6f);
    EXPECT_NEAR(glm::distance(camera.node().position(), HoldJump_Player::kCameraAt), 0, 1e-5f);
    EXPECT_EQ(game().currentStage(), game().Stage);
    // The first box stands at the origin and the first direction is along x, so z is 0 and x alone
    // is the distance.
    const Vec3 next = game().nextStage().position();
    EXPECT_EQ(next.y, -0.5f);
    EXPECT_EQ(next.z, 0);
    EXPECT_GE(next.x, kMinDistance);
    EXPECT_LE(next.x, kMaxDistance);
    EXPECT_EQ(game().nextStage().localScale().y, 0.5f);
    EXPECT_EQ(game().lightColor(), kStartLight);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(game().standing());
    EXPECT_FALSE(game().isLose);
}

TEST_F(HoldJumpGame, HoldingSquashesThePieceAndTheBoxAndReleasingJumpsToTheNextBox) {
    Open("hold_jump");
    ASSERT_TRUE(Settle());
    const float held = HoldForNext();
    // Pressed by hand rather than through Hold, so that the squashed state can be read before the
    // release.
    PostInput(input_event::MouseButton{0, true, Middle()});
    RunSeconds(held);
    EXPECT_TRUE(game().charging());
    EXPECT_TRUE(game().Particle.active());
    EXPECT_LT(game().Stage.localScale().y, 0.5f);
    EXPECT_LT(game().Head.localPosition().y, 0.29f);
    EXPECT_GT(game().Body.localScale().x, 0.1f);
    EXPECT_TRUE(game().standing());  // squashing the box under it does not lift it off
    // The piece has sunk with the box by now, so the offset is taken from its resting place, 0.1
    // above the box's top, the radius of its foot.
    const Vec3 cameraOffset = SteroController::CurrentCamera->node().position() - Vec3{0, 0.1f, 0};
    PostInput(input_event::MouseButton{0, false, Middle()});
    RunFrames(1);
    EXPECT_FALSE(game().standing());
    EXPECT_FALSE(game().Particle.active());
    // Kept before the landing, since by then nextStage() is already the box after this one.
    const Node target = game().nextStage();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(game().isLose);
    EXPECT_EQ(game().currentStage(), target);
    EXPECT_GE(play.result, 1);
    // One second covers the camera's move, which lasts that long, and the shorter spring back of
    // the piece and its box.
    RunSeconds(1);
    EXPECT_NEAR(game().Stage.localScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(game().Stage.localPosition().y, -0.5f, 1e-4f);
    EXPECT_NEAR(game().Head.localPosition().y, 0.29f, 1e-4f);
    // The camera has followed, keeping its offset from the piece.
    EXPECT_NEAR(
        glm::distance(SteroController::CurrentCamera->node().position() - game().node().position(), cameraOffset), 0,
        0.02f);
}

// The tip does not take pointer hits, so the game's check for a press over its interface lets this
// one through. Were it to take hits, the press would be dropped.
TEST_F(HoldJumpGame, TheTipSaysToHoldAndLetGoAndAPressOnItChargesToo) {
    const Node root = Open("hold_jump");
    ASSERT_TRUE(Settle());
    const Node tip = root.Find("Canvas/Tip");
    ASSERT_TRUE(tip && tip.active());
    EXPECT_EQ(tip.Find("Text").Get<Text>().text, "按住蓄力，松手起跳！");
    PostInput(input_event::MouseButton{0, true, ScreenRect(tip).center()});
    RunFrames(2);
    EXPECT_TRUE(game().charging());
}

TEST_F(HoldJumpGame, APressBegunInFlightAndReleasedAfterTheLandingDoesNotJump) {
    Open("hold_jump");
    ASSERT_TRUE(Settle());
    Hold(HoldForNext());
    // A few frames carry the piece clear of its box, so the next press comes while it cannot
    // charge.
    RunFrames(5);
    PostInput(input_event::MouseButton{0, true, Middle()});  // in flight
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(game().isLose);
    // The pointer stays down for half a second on the new box: a refused press must not turn into
    // a charge once the piece stands.
    RunSeconds(0.5f);
    const Vec3 at = game().node().position();
    PostInput(input_event::MouseButton{0, false, Middle()});
    RunSeconds(1);
    EXPECT_TRUE(game().standing());
    EXPECT_NEAR(glm::distance(game().node().position(), at), 0, 1e-4f);
    EXPECT_EQ(game().nextStage().localScale().y, 0.5f);
}

TEST_F(HoldJumpGame, TheBotHopsToAScoreWhileTheLightKeepsItsColourForThreeLandings) {
    Open("hold_jump");
    const kit::Bot& bot = *kit::BotOf("hold_jump");
    int landings = 0;
    std::vector<Color> lights;
    while (landings < 12 && !game().isLose) {
        // Settle also returns true for a lost game, hence the check after it. The colour is read
        // before each jump, so lights[0] is the one after the first touch.
        ASSERT_TRUE(Settle());
        if (game().isLose) break;
        lights.push_back(game().lightColor());
        const auto move = bot();
        ASSERT_TRUE(move);
        Hold(move->seconds);
        ++landings;
    }
    EXPECT_FALSE(game().isLose);
    // The twelfth jump is still in the air when the loop ends. Eleven landings at 1 each would
    // give only 11, so at least one must have been on a centre.
    EXPECT_GE(play.result, 12);
    EXPECT_EQ(play.result, game().streak().score);
    ASSERT_GE(lights.size(), 5u);
    // The piece's first touch of the first box is a landing too: it and two jumps keep the colour of a new game, and
    // the third jump's landing changes it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[i], kStartLight) << i;
    EXPECT_NE(lights[3], kStartLight);
    EXPECT_EQ(game().lightCycle().lastColorCount,
              std::ranges::find(kLandingLights, game().lightColor()) - kLandingLights.begin());
}

TEST_F(HoldJumpGame, AShortHopFallsToTheGroundAndEndsTheGameWithTheResultWindow) {
    Open("hold_jump");
    ASSERT_TRUE(Settle());
    // A first good jump gives a score above zero, so the later check shows that losing keeps it.
    Hold(HoldForNext());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(play.result, game().streak().score);
    const int score = play.result;
    // Boxes are at most 1 wide, so their edge is at most 0.5 from the middle; with the foot's
    // radius of 0.1, a hop of 0.75 clears it.
    Hold(HoldFor(0.75f));  // off the edge of its box, short of the next
    ASSERT_TRUE(RunUntil([] { return game().isLose; }, 3));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, score);
    EXPECT_TRUE(game().floatWin->node().active());
    EXPECT_EQ(game().floatWin->node().Find("Panel/Message").Get<Text>().text, "您输了");
    // Nothing more counts.
    Hold(0.5f);
    // OnFrame returns early once the game is lost, so the hold neither charges nor jumps.
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(HoldJumpGame, ALandingOnTheEdgeOfTheNextBoxEndsTheGame) {
    Open("hold_jump");
    ASSERT_TRUE(Settle());
    const Vec3 from = game().node().position(), to = game().nextStage().position();
    const float halfWidth = game().nextStage().localScale().x / 2;
    // Aims the middle of the foot 0.05 past the far edge. For a box 0.8 wide that is 0.45 beyond
    // its centre. The foot's radius is 0.1, so it still touches the edge, but with a leaning
    // normal, which does not count as a landing.
    Hold(HoldFor(glm::length(Vec2{to.x - from.x, to.z - from.z}) + halfWidth + 0.05f));
    ASSERT_TRUE(RunUntil([] { return game().isLose; }, 3));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 0);
}

TEST_F(HoldJumpGame, InVisualStimulationTheGroundIsUnseenButStillEndsTheGame) {
    // The scene reads the stage as it starts, so the old value can go back right after Open,
    // before an assertion can end the test and leave 4 behind for others.
    const int stage = std::exchange(TreatManager::currentStage, 4);
    Open("hold_jump");
    TreatManager::currentStage = stage;
    EXPECT_FALSE(game().ground.Get<MeshRenderer>().enabled());
    ASSERT_TRUE(Settle());
    Hold(HoldFor(0.75f));  // off its first box
    // Only the ground's renderer is switched off; its collider still reports the touch that ends
    // the game.
    ASSERT_TRUE(RunUntil([] { return game().isLose; }, 3));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
}

TEST_F(HoldJumpGame, ARestartClearsTheBoxesAndStartsAgainOnTheFirst) {
    Open("hold_jump");
    ASSERT_TRUE(Settle());
    Hold(HoldForNext());
    ASSERT_TRUE(Settle());
    // This box was spawned in play, so a restart destroys it and the handle turns false. The first
    // box belongs to the scene and stays.
    const Node passed = game().currentStage();
    game().ReStart();
    RunFrames(2);
    EXPECT_FALSE(passed);
    EXPECT_EQ(game().currentStage(), game().Stage);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(game().streak().score, 0);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(game().isLose);
    // The window's own button replays the scene through the frame.
    game().floatWin->node().Show();
    Tap(game().floatWin->node().Find("Panel/Restart"));
    // The button goes to the frame, which counts a replay, and not to ReStart().
    EXPECT_EQ(play.replays, 1);
}

// Names the suite of tests that run on full screens, once for each screen given below.
class HoldJump : public OnScreens {};

TEST_P(HoldJump, IsPlayedByHoldingToAScoreAndToItsEnd) {
    Enter("hold_jump", GetParam().stage);
    // From the first second the child reads what to do.
    EXPECT_TRUE(ShowsText(GetParam().english ? "Hold to charge, let go to jump!" : "按住蓄力，松手起跳！"));
    SaveShot("hold_jump_start");
    const kit::Bot& bot = *kit::BotOf("hold_jump");
    // The bot gives no move while the piece flies or charges, and the test then steps 0.1 s. The
    // limit of 600 turns ends the loop if the score stops growing.
    for (int move = 0; move < 600 && Score() < 6; ++move) {
        if (const auto next = bot())
            Drag(next->from, next->to, next->seconds);
        else
            Step(0.1f);
    }
    EXPECT_GE(Score(), 6);
    ASSERT_TRUE(StepUntil([] { return HoldJump_Player::ins->standing(); }, 5));
    Step(0.5f);
    PointerDown({960, 540});
    Step(0.6f);
    SaveShot("hold_jump_play");
    PointerUp({960, 540});
    // The 0.6 s hold was chosen for the picture, not aimed at the box, so both a landing and a
    // fall are accepted.
    ASSERT_TRUE(StepUntil([] { return HoldJump_Player::ins->standing() || HoldJump_Player::ins->isLose; }, 5));
    const int score = Score();
    // A hold far too long flies past any box.
    if (!HoldJump_Player::ins->isLose) Drag(Vec2{960, 540}, Vec2{960, 540}, 4);
    ASSERT_TRUE(StepUntil([] { return HoldJump_Player::ins->isLose; }, 5));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    ExpectBesideTheFrameCard(HoldJump_Player::ins->floatWin->node().Find("Panel"));
    EXPECT_TRUE(ShowsText(GetParam().english ? "You lost" : "您输了"));
    SaveShot("hold_jump_over");
    Leave();
    // Compared with the score read before the last long hold: the saved record must not be lower.
    EXPECT_GE(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, HoldJump, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::hold_jump
