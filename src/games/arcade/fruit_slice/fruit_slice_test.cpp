/*
 * Checks the fruit-slicing game at three depths. The rules tests step plain objects by hand with
 * chosen frame times and seeds, and need no scene. The FruitSliceGame tests open a scene, hang
 * objects in the view, swipe through them and then read the controller and what `play` recorded.
 * The FruitSlice tests run the app on several screens, where a bot's moves become mouse drags and
 * the final score is compared with the server's record. The scene tests reach the game through
 * GameController::Instance, so a scene has to be open before the helpers are used.
 */
#include "engine/audio/audio.h"
#include "engine/physics/body_3d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "fruit_game.h"
#include "games/kit/bot.h"
#include "mainscene/frame/frame_actions.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::fruit_slice {
namespace {

// The cut class depends on the line of the swipe and not on its sense: (1, 1) and (-1, -1) both
// give 2, (-1, 1) and (1, -1) both give 3. The numbers index the templates of halves and gibs that
// each fruit carries, so a changed order here would split fruit along the wrong line. A swipe of
// no length counts as upright, 0.
TEST(FruitSliceRules, TheSwipesWayPicksTheCut) {
    struct Case {
        float dx, dy;
        int cut;
    };
    const float r = 0.41421356f;  // tan 22.5°
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{1, 1, 2}, Case{-1, 1, 3}, Case{0, -1, 0}, Case{-1, 0, 1},
                          Case{-1, -1, 2}, Case{1, -1, 3}, Case{0, 0, 0}, Case{0.1f, 1, 0}, Case{1, 0.1f, 1}})
        EXPECT_EQ(CutClass(c.dx, c.dy), c.cut) << c.dx << ", " << c.dy;
    // Exactly on a border between two classes: level.
    EXPECT_EQ(CutClass(std::sin(22.5f / 57.29578f), std::cos(22.5f / 57.29578f)), 1);
    // One percent to either side of the border, dx / dy is about 0.418 or 0.410, which gives the
    // diagonal or the upright class.
    EXPECT_EQ(CutClass(r * 1.01f, 1), 2);
    EXPECT_EQ(CutClass(r * 0.99f, 1), 0);
}

// Each mode counts in its own field of Scores, so a cut in Classic or Relax must leave the arcade
// field alone.
TEST(FruitSliceRules, EachModeScoresItsCutsAndArcadeLosesTenToABombButNeverGoesBelowZero) {
    Scores arcade{GameModes::Arcade};
    // A plain cut pays 1 and a cut under double score pays 2, hence 3 below.
    arcade.FruitCut(false);
    arcade.FruitCut(true);
    EXPECT_EQ(arcade.arcade, 3);
    // The loss is clamped at zero: 25 becomes 15 and 11 becomes 1, but 7 and 4 both become 0
    // rather than a negative score.
    for (const auto& [before, after] : {std::pair{10, 0}, {11, 1}, {4, 0}, {7, 0}, {25, 15}}) {
        arcade.arcade = before;
        arcade.MinusTen();
        EXPECT_EQ(arcade.arcade, after) << before;
    }
    Scores classic{GameModes::Classic}, relax{GameModes::Relax};
    classic.FruitCut(true);
    relax.FruitCut(true);
    EXPECT_EQ(classic.classic, 1) << "double score is Arcade's alone";
    EXPECT_EQ(relax.relax, 1);
    EXPECT_EQ(classic.arcade + relax.arcade, 0);
}

// Record returns the bonus for one more cut in the running window: the cut's own number from the
// third to the ninth, else 0.
TEST(FruitSliceRules, CombosPayTheThirdToTheNinthCutOfAWindowAndWindowsKeepABeat) {
    ComboWindow combo;
    int paid = 0;
    std::vector<int> bonuses;
    // Ten cuts in one window, one more than the last that pays: 3 + 4 + 5 + 6 + 7 + 8 + 9 = 42,
    // with nothing for the first, second and tenth.
    for (int cut = 1; cut <= 10; ++cut) {
        const int bonus = combo.Record();
        paid += bonus;
        if (bonus) bonuses.push_back(bonus);
    }
    EXPECT_EQ(paid, 42);
    EXPECT_EQ(bonuses, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));

    // Windows follow each other at a fixed beat, not started by a cut: 0.5 s, then a frame that starts the next.
    ComboWindow beat;
    // Half a second at 60 frames a second is 30 ticks; the tolerance of one allows for the
    // rounding of repeated subtraction.
    beat.Record();
    int frames = 0;
    while (beat.left > 0) beat.Tick(1.f / 60), ++frames;
    EXPECT_NEAR(frames, 30, 1);
    // The window has run out here, but the tick that opens the next one has not come yet, so this
    // cut falls between the two and `cuts` stays at 1.
    EXPECT_EQ(beat.Record(), 0);
    EXPECT_EQ(beat.cuts, 1) << "a cut as the window has run out is not counted";
    beat.Tick(1.f / 60);
    EXPECT_EQ(beat.cuts, 0) << "the next window began";
    EXPECT_FLOAT_EQ(beat.left, 0.5f);
    // The tick leaves about 0.3 s of the window; the reset must both drop the counted cut and put
    // back the full 0.5 s.
    beat.Record(), beat.Tick(0.2f);
    beat.ResetComboTimer();
    EXPECT_EQ(beat.cuts, 0);
    EXPECT_FLOAT_EQ(beat.left, 0.5f) << "a whole window again";
}

// Tick is what writes the text, so the tests that set timeLeft directly follow it with Tick(0) to
// refresh the text without spending time.
TEST(FruitSliceRules, TheClockShowsTheLastFramesMinutesAndSeconds) {
    GameClock clock;
    clock.Start(180);
    EXPECT_EQ(clock.Text(), "0:00") << "until the first frame";
    // One frame takes 180 s to about 179.98 s, and whole seconds are cut off and not rounded, so
    // the display goes straight to 2:59.
    clock.Tick(1.f / 60);
    EXPECT_EQ(clock.Text(), "2:59");
    clock.timeLeft = 59.9f;
    clock.Tick(0);
    EXPECT_EQ(clock.Text(), "0:59");
    clock.timeLeft = 125.5f;
    clock.Tick(0);
    EXPECT_EQ(clock.Text(), "2:05");
    clock.timeLeft = 0.015f;
    clock.Tick(0);
    EXPECT_FALSE(clock.TextDisabled()) << "a hundredth and a half left: the text stays";
    clock.timeLeft = 0.01f;
    // 0.01 s less a frame of 0.02 s passes zero: the clock stops itself and the text still reads
    // 0:00, with no negative time.
    clock.Tick(0.02f);
    EXPECT_TRUE(clock.stop);
    EXPECT_TRUE(clock.TextDisabled());
    EXPECT_EQ(clock.Text(), "0:00");
    clock.Start(30);
    // Stopped right after the start, the clock must keep its 30 s through a whole second of
    // ticking.
    clock.StopAndResetTimer();
    clock.Tick(1);
    EXPECT_FLOAT_EQ(clock.timeLeft, 30) << "a stopped clock does not run";
    // The level goes up at 500 exactly: 499 is still level 0, and 500 to 999 are level 1.
    EXPECT_EQ(LevelOf(499), 0);
    EXPECT_EQ(LevelOf(500), 1);
    EXPECT_EQ(LevelOf(999), 1);
}

/// Steps a schedule for a while and counts what each kind of salvo threw.
struct Thrown {
    // Pieces from salvos that carry no type, which is how a schedule marks fruit.
    int fruit = 0;
    // Indexed by the value of ObjectType: 0 to 2 are the power-ups, and the two kinds of bomb
    // follow.
    std::array<int, kObjectTypes> others{};
};
// The clock is passed unchanged to every step, so a run of 200 s at clock 30 samples one moment of
// a round many times over instead of playing a round through. The misses are held at 0 for the
// same reason.
Thrown Schedule(GameModes mode, float clock, int seconds, int seed, EffectsOn on = {}) {
    LaunchSchedule schedule{LaunchTuning{}};
    RandomSource random(seed);
    Thrown thrown;
    for (int frame = 0; frame < seconds * 60; ++frame)
        for (const Salvo& salvo : schedule.Step(1.f / 60, mode, 0, clock, on, random))
            (salvo.type ? thrown.others[static_cast<int>(*salvo.type)] : thrown.fruit) += salvo.count;
    return thrown;
}

// Twenty seeds are tried, because what a salvo holds is drawn at random and a forbidden kind might
// not turn up in a single run.
TEST(FruitSliceRules, EachModeThrowsOnlyItsOwnKindsAndArcadeItsPowerUpsOnlyInTheLastFortySeconds) {
    for (int seed = 1; seed <= 20; ++seed) {
        const Thrown relax = Schedule(GameModes::Relax, 100, 120, seed);
        EXPECT_GT(relax.fruit, 0);
        EXPECT_EQ(relax.others, (std::array<int, kObjectTypes>{}));
        const Thrown classic = Schedule(GameModes::Classic, 0, 120, seed);
        EXPECT_GT(classic.fruit, 0);
        EXPECT_EQ(classic.others[static_cast<int>(ObjectType::MinusTenBomb)], 0);
        // Types 0 to 2 are the power-ups, which Classic must not throw.
        for (int t = 0; t < 3; ++t) EXPECT_EQ(classic.others[t], 0);
        const Thrown early = Schedule(GameModes::Arcade, 100, 120, seed);
        EXPECT_EQ(early.others[static_cast<int>(ObjectType::GameOverBomb)], 0);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(early.others[t], 0) << "no power-up with more than 40 s left";
        // With 30 s on the clock power-ups are allowed, and 200 s of steps give the schedule ample
        // chance to go over its limit of two.
        const Thrown late = Schedule(GameModes::Arcade, 30, 200, seed);
        for (int t = 0; t < 3; ++t) EXPECT_LE(late.others[t], 2) << "at most two salvos of each, of one each";
        const Thrown last = Schedule(GameModes::Arcade, 1.5f, 60, seed);
        EXPECT_EQ(last.fruit, 0) << "nothing in the last 1.5 s";
        // The three flags say that the effects are already running, and each must hold back its
        // own power-up.
        const Thrown running = Schedule(GameModes::Arcade, 30, 200, seed, {true, true, true});
        for (int t = 0; t < 3; ++t) EXPECT_EQ(running.others[t], 0) << "not while its own effect runs";
    }
}

// Reads the schedule's inner counters from step to step, since the sizes of the salvos follow from
// them.
TEST(FruitSliceRules, SalvosGrowAndDropBackAndBombSalvosWrap) {
    LaunchSchedule schedule{LaunchTuning{.timeBetweenLaunches = 1, .maxBombSalvoAmt = 3}};
    RandomSource random(5);
    std::vector<int> fruitSalvos;
    for (int step = 0; step < 400; ++step) {
        // Clearing the wait makes a launch due in every step, so 400 steps with a frame time of 0
        // give up to 400 launches.
        schedule.timeBetweenLaunches = 0;
        // Kept from before the step, because the step moves the amount on and the salvo was sized
        // by the old value.
        const int bombsBefore = schedule.BombSalvoAmount;
        const auto salvos = schedule.Step(0, GameModes::Classic, 0, 0, {}, random);
        EXPECT_GE(schedule.BombSalvoAmount, 1);
        EXPECT_LE(schedule.BombSalvoAmount, 3);
        // A change of BombSalvoAmount tells the two choices apart: a single salvo that leaves it
        // as it was is a plain fruit salvo, while a bomb choice moves it on or wraps it within 1
        // to 3.
        if (salvos.size() == 1 && schedule.BombSalvoAmount == bombsBefore) fruitSalvos.push_back(salvos[0].count);
        if (salvos.size() == 2 || (salvos.size() == 1 && schedule.BombSalvoAmount != bombsBefore)) {
            // Bomb salvos: B + 2 fruit and B − 1 or 1 game-over bombs; with B 1 the first choice has no bomb.
            EXPECT_EQ(salvos[0].count, bombsBefore + 2);
            if (salvos.size() == 2) {
                EXPECT_EQ(salvos[1].type, ObjectType::GameOverBomb);
            }
        }
        // Six is the limit that sends the count back, so it must never be left standing after a
        // step.
        EXPECT_NE(schedule.bottomLauncherSalvoAmount, 6);
    }
    // Guards the loop below, which would pass without checking anything if too few fruit salvos
    // had been seen.
    ASSERT_GT(fruitSalvos.size(), 20u);
    // The sizes run 2, 3, 4, 5 and then start again at 2, also across the bomb salvos that come in
    // between.
    for (size_t i = 1; i < fruitSalvos.size(); ++i)
        EXPECT_EQ(fruitSalvos[i], fruitSalvos[i - 1] == 5 ? 2 : fruitSalvos[i - 1] + 1);

    // A missed third fruit in Classic: the fruit choice throws nothing and draws again next frame.
    LaunchSchedule held{LaunchTuning{}};
    held.timeBetweenLaunches = 0;
    RandomSource zeros(1);
    int empty = 0;
    for (int i = 0; i < 30; ++i)
        if (held.Step(0, GameModes::Classic, 3, 0, {}, zeros).empty()) ++empty;
    EXPECT_GT(empty, 0);
}

TEST(FruitSliceRules, FadesSnapToNothingBelowATenthAndThrowsComeAfterTheirWaits) {
    // FadeAlpha goes from its first value to its second by a fraction. At 0.95 the way from 1 to 0
    // leaves 0.05, which is under a tenth and so becomes 0; passing false keeps the 0.05. A
    // fraction above 1, such as 2, stops at the end value.
    EXPECT_FLOAT_EQ(FadeAlpha(1, 0, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(FadeAlpha(1, 0, 0.95f), 0);
    EXPECT_FLOAT_EQ(FadeAlpha(1, 0, 0.95f, false), 0.05f);
    EXPECT_FLOAT_EQ(FadeAlpha(0, 1, 2), 1);

    ThrowQueue queue;
    RandomSource random(3);
    // Four bombs with waits between 0.1 s and 0.9 s, so the 60 frames below, one second, must
    // bring out all of them.
    queue.Bottom({4, ObjectType::MinusTenBomb}, 0.1f, 0.9f, random);
    queue.Side(3, random);
    int bottom = 0, side = 0;
    for (int frame = 0; frame < 60; ++frame)
        for (const PendingThrow& one : queue.Due(1.f / 60)) {
            if (one.fromSide) {
                ++side;
            } else {
                ++bottom;
                // The type must survive the wait in the queue, or a bomb would come out as a
                // fruit.
                EXPECT_EQ(one.type, ObjectType::MinusTenBomb);
            }
        }
    EXPECT_EQ(bottom, 4) << "all within 0.9 s";
    // The side throws may wait longer: these 4 s follow the first second, which makes the 5 s
    // allowed for all three.
    for (int frame = 0; frame < 4 * 60; ++frame) side += static_cast<int>(queue.Due(1.f / 60).size());
    EXPECT_EQ(side, 3) << "all within 5 s";
}

// Runs a scene without the app around it. Tests place objects in world units on the plane z = 0
// and swipe between such points, so the same coordinates serve for both.
class FruitSliceGame : public GameWorldTest {
protected:
    // Valid once a test has called Open, since it follows the Instance pointer without a check.
    static GameController& game() { return *GameController::Instance; }
    static Vec2 ScreenOf(Vec2 world) { return Vec2{game().stage->camera().WorldToScreen(Vec3{world, 0})}; }
    /// Stops the launchers, so that the test throws alone.
    static void Quiet() { game().launcher.timeBetweenLaunches = 1e9f; }
    /// A fruit or an object hanging still at a point.
    static Node Place(std::optional<ObjectType> type, Vec2 at) {
        // No type means a fruit from pool 0, the apple; otherwise the type's value picks the pool.
        // Objects come from the game's own pools, so being cut or falling out treats them as it
        // would a thrown one.
        const Node n = type ? game().otherPools[static_cast<int>(*type)].GetPooledObject(game().node())
                            : game().fruitPools[0].GetPooledObject(game().node());
        n.SetPosition(Vec3{at, 0}).Show();
        auto& body = n.Get<Body3D>();
        body.Stop();
        // Without gravity the object waits where it was put until the swipe comes. A test that
        // wants it to fall has to set gravityScale again.
        body.gravityScale = 0;
        return n;
    }
    static void Swipe(Vec2 from, Vec2 to) { Drag(ScreenOf(from), ScreenOf(to), 6); }
};

TEST_F(FruitSliceGame, ClassicShowsTheFrameAndItsMarksAndTheThirdMissEndsIt) {
    Open("fruit_classic");
    EXPECT_TRUE(play.begun);
    EXPECT_TRUE(play.trainingClock);
    Quiet();
    RunFrames(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game().blueXClassicMode[i].active());
        EXPECT_FALSE(game().redXClassicMode[i].active());
    }
    for (int miss = 1; miss <= 3; ++miss) {
        // The three fruit are dropped at x = -10, 0 and 10, so each mark can be told from the
        // others by its place.
        const Node fruit = Place({}, {10.f * miss - 20, -20});
        // Place switched gravity off; with it back, the fruit falls through the boundary below the
        // view and counts as missed.
        fruit.Get<Body3D>().gravityScale = 1;
        RunSeconds(3);
        EXPECT_FALSE(fruit.activeSelf()) << "taken back below the view";
        EXPECT_EQ(game().FruitMissed, miss);
        // The red marks light from the first onwards: after two misses, marks 0 and 1 show and
        // mark 2 does not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(game().redXClassicMode[i].active(), i < miss) << miss << i;
        EXPECT_EQ(play.gameOvers, miss == 3 ? 1 : 0);
        // These marks stand in the world where the fruit left the view, apart from the row on the
        // canvas checked just above.
        const auto& fell = game().node().Find("ArenaBoundary").Get<ArenaBoundaryController>().fruitMissedX;
        EXPECT_TRUE(fell[miss - 1].activeSelf()) << "a mark springs up where it fell";
        RunSeconds(1.5f);
        EXPECT_TRUE(std::ranges::none_of(fell, [](const Node& mark) { return mark.activeSelf(); }))
            << "the mark where it fell has faded: no second row";
    }
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_FALSE(game().gameIsRunning);
    EXPECT_FALSE(game().slicerGO.activeSelf());
    EXPECT_TRUE(game().gameOverPanel.activeSelf());
    const auto& marks = game().node().Find("ArenaBoundary").Get<ArenaBoundaryController>();
    EXPECT_EQ(marks.usedRedXs, 3);
    // The third fruit was dropped at x = 10 * 3 - 20 = 10.
    EXPECT_NEAR(marks.fruitMissedX[2].position().x, 10, 0.5f) << "where the third fell";
}

TEST_F(FruitSliceGame, ASwipeCutsAFruitIntoHalvesWithJuiceUnderTheGameAndScoresInTheRecord) {
    const Node root = Open("fruit_classic");
    Quiet();
    Preferences::SetInt("highestClassicModeScore", 0);
    const Node fruit = Place({}, {0, 0});
    // The swipe is level, so the fruit has to come apart by cut class 1.
    Swipe({-8, 0}, {8, 0});
    RunFrames(2);
    EXPECT_FALSE(fruit.activeSelf());
    EXPECT_EQ(game().scores.classic, 1);
    // Classic's score shows in the game's own text, and the record carries it (the frame's slot does not show it).
    RunSeconds(0.4f);
    EXPECT_EQ(game().scoreText->text, "1");
    EXPECT_EQ(play.result, 1);
    // The frame's slot keeps its first value in Classic, while the result handed over for the
    // record is 1.
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    int halves = 0, pieces = 0;
    for (const Node& child : game().node().children()) {
        // Adds 1 for a match and 0 otherwise. The names are those that the templates of halves and
        // gibs give to their children, so renaming them there breaks this count.
        halves += child.name() == "Left" || child.name() == "Right";
        pieces += child.name() == "Piece";
    }
    EXPECT_EQ(halves, 2) << "detached under the game, so that they go with it";
    EXPECT_EQ(pieces, 3);
    EXPECT_TRUE(game().node().Find("Juice"));
    (void)root;
}

TEST_F(FruitSliceGame, ClassicsBombEndsTheGameWithNoMissAndPushesTheFruitAway) {
    Open("fruit_classic");
    Quiet();
    // 22 units from the bomb at x = 10, near enough to be pushed; the other fruit is 70 units away
    // and must stay still.
    const Node near = Place({}, {-12, 10});
    const Node far = Place({}, {-60, 10});
    const Node bomb = Place(ObjectType::GameOverBomb, {10, 10});
    // An upright swipe at x = 10 passes through the bomb and stays clear of both fruit.
    Swipe({10, 2}, {10, 18});
    RunFrames(1);
    EXPECT_FALSE(bomb.activeSelf());
    // A bomb sets the count to 5, above the three that misses can reach, and the bot test below
    // uses this to tell that no bomb was cut.
    EXPECT_EQ(game().FruitMissed, 5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game().redXClassicMode[i].active());
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    RunFrames(1);
    int pieces = 0;
    for (const Node& child : game().node().children()) pieces += child.name() == "Piece";
    EXPECT_EQ(pieces, 6) << "the bomb's shell flies apart under the game";
    // Three times 22 is 66 units a second to the left; the bound of 50 leaves room for some
    // slowing.
    EXPECT_LT(near.Get<Body3D>().velocity.x, -50) << "three times its distance from the bomb";
    EXPECT_EQ(far.Get<Body3D>().velocity.x, 0);
}

TEST_F(FruitSliceGame, ArcadeShowsItsScoreLosesTenToABombAndDoublesItsPoints) {
    Open("fruit_arcade");
    Quiet();
    // Just short of the start at about three and a half seconds. The loop then stops on the very
    // frame of the start, so that the short waits after it are measured from there.
    RunSeconds(3.45f);
    EXPECT_FALSE(game().gameHasStarted);
    while (!game().gameHasStarted) RunFrames(1);
    EXPECT_EQ(game().clockText->text, "0:00") << "the first turn of the display, before the clock's first frame";
    RunSeconds(0.1f);
    EXPECT_EQ(game().clockText->text, "0:00");
    // The display is refreshed in turns and not in each frame: 0.1 s after the start it still
    // shows the old text, and by 0.25 s it has caught up, although the timer itself has run all
    // along.
    RunSeconds(0.15f);
    EXPECT_EQ(game().clockText->text, "2:59");
    EXPECT_NEAR(game().roundTimer.timeLeft, 180 - 0.25f, 0.05f);
    // Seven points are fewer than the bomb takes, so the clamp at zero is tested through a real
    // swipe too.
    game().scores.arcade = 7;
    Place(ObjectType::MinusTenBomb, {0, 0});
    Swipe({-8, 0}, {8, 0});
    EXPECT_EQ(game().scores.arcade, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.gameOvers, 0) << "Arcade's bombs only cost points";

    Place(ObjectType::TwoTimesScoreBonus, {0, 10});
    Swipe({-8, 10}, {8, 10});
    EXPECT_TRUE(game().powerUps->twoTimesScoreIsOn);
    // Hung 15 units below the bonus, so that each swipe meets one object alone.
    Place({}, {0, -5});
    Swipe({-8, -5}, {8, -5});
    // The score was 0 after the bomb, and one cut under double score makes it 2.
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "2");
    RunSeconds(10);
    EXPECT_FALSE(game().powerUps->twoTimesScoreIsOn);
}

TEST_F(FruitSliceGame, AFreezeHalvesTimeAndThePauseMenuResumesIntoItAndOutOfItAtFullSpeed) {
    Open("fruit_arcade");
    Quiet();
    RunSeconds(3.6f);
    // Read before the freeze, so that the last check can compare the time the round lost with the
    // time that passed.
    const float left = game().roundTimer.timeLeft;
    Place(ObjectType::FreezeBonus, {0, 0});
    Swipe({-8, 0}, {8, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(Time::scale, 0.5f);
    // The key is held down for one frame and then released, since a press and its release in the
    // same frame might not be seen as a press.
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    PostInput(input_event::KeyChange{Key::Escape, false});
    RunFrames(30);
    EXPECT_EQ(Time::scale, 0);
    EXPECT_TRUE(game().pauseMenu->pauseMenu.active());
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    PostInput(input_event::KeyChange{Key::Escape, false});
    RunFrames(1);
    // Resuming must give back the scale from before the pause; a plain 1 would end the slowdown
    // while the freeze still runs.
    EXPECT_EQ(Time::scale, 0.5f) << "back into the freeze";
    RunSeconds(12);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(game().powerUps->freezeEffectIsOn);
    // The border's 4 s and 1 s more, at half speed: game time ran on less than real time.
    EXPECT_LT(left - game().roundTimer.timeLeft, 12.6f);
}

TEST_F(FruitSliceGame, ThePauseMenusButtonsReplayAndLeaveThroughTheFrame) {
    Open("fruit_relax");
    RunFrames(1);
    EXPECT_EQ(game().music->volume, FrameActions::sound_music()) << "the patient's music volume";
    game().pauseMenu->CallPauseAndMenu();
    RunSeconds(0.5f);
    // The tap goes through the button itself, found by its node name, and a replay must also undo
    // the zero time scale of the pause.
    Tap(game().pauseMenu->pauseMenu.Find("Replay"));
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(Time::scale, 1);
    PauseMenu& menu = *game().pauseMenu;
    const auto escape = [] {
        PostInput(input_event::KeyChange{Key::Escape, true});
        RunFrames(1);
        PostInput(input_event::KeyChange{Key::Escape, false});
        RunFrames(1);
    };
    escape();
    EXPECT_FALSE(menu.isPaused) << "for a while after a replay, Escape changes nothing";
    // Longer than the stretch after a replay in which Escape is ignored.
    RunSeconds(3.6f);
    escape();
    EXPECT_TRUE(menu.isPaused);
    escape();
    EXPECT_FALSE(menu.isPaused);
    // This way of opening shows the panel without setting isPaused, so the game runs on behind it.
    menu.CallMenuOnly();
    RunSeconds(0.5f);
    EXPECT_TRUE(menu.pauseMenu.active());
    EXPECT_EQ(Time::scale, 1) << "the menu alone holds nothing";
    escape();
    EXPECT_FALSE(menu.isPaused) << "nor does Escape while it is up";
    Tap(menu.pauseMenu.Find("Quit"));
    EXPECT_EQ(play.leaves, 1);
    EXPECT_FALSE(menu.onlyMenuIsUp);
    // The flag is 0 or 1. Toggling it twice tests both ways and leaves the stored setting as it
    // was found.
    const int muted = Preferences::GetInt("mutedAudio");
    game().pauseMenu->MuteAudio();
    EXPECT_EQ(Preferences::GetInt("mutedAudio"), 1 - muted);
    game().pauseMenu->MuteAudio();
    EXPECT_EQ(Preferences::GetInt("mutedAudio"), muted);
}

TEST_F(FruitSliceGame, RelaxEndsWhenItsClockRunsOutAndKeepsTheBestScore) {
    Open("fruit_relax");
    // A best score of 2 is stored first, so that the 5 points set below must replace it.
    Preferences::SetInt("highestRelaxModeScore", 2);
    RunSeconds(3.6f);
    EXPECT_TRUE(game().gameHasStarted);
    // The launchers are left running here, so a bomb or power-up found in the world would have
    // come from the Relax schedule.
    for (const DestroyBombOrPowerUp* other : World::FindAll<DestroyBombOrPowerUp>())
        ADD_FAILURE() << other->node().name();
    game().scores.relax = 5;
    // Removing the entry turns its mere presence into the test: if it is back after a second, the
    // game wrote to the slot too early.
    play.shown.erase(kit::Slot::Time);
    RunSeconds(1);
    EXPECT_EQ(play.shown.count(kit::Slot::Time), 0u) << "the frame's time slot waits for the flashing phase";
    // Within the last seconds the clock flashes, and only then does the frame's slot take the time
    // as well.
    game().roundTimer.timeLeft = 5.2f;
    RunSeconds(0.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0:05");
    EXPECT_EQ(game().clockText->color, game().flashingColor);
    game().roundTimer.timeLeft = 0.5f;
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 1);
    // Running out of time is the normal end of Relax, so the outcome is Ended and not Lost as in
    // Classic.
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.result, 5);
    EXPECT_EQ(Preferences::GetInt("highestRelaxModeScore"), 5);
    // Escape does nothing once the frame's panel holds the game.
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    EXPECT_FALSE(game().pauseMenu->isPaused);
}

class FruitSliceBot : public FruitSliceGame, public testing::WithParamInterface<int> {};

TEST_P(FruitSliceBot, SlicesClassicToAScoreWithoutABomb) {
    // Seeded before the scene opens, so that whatever the scene draws while it is built follows
    // from the seed too.
    Random() = RandomSource(GetParam());
    Open("fruit_classic");
    const kit::Bot& bot = *kit::BotOf("fruit_classic");
    for (int frame = 0; frame < 60 * 60 && game().gameIsRunning; ++frame) {
        // The bot answers with a swipe or with nothing; without a swipe the world still has to
        // advance a frame, or the loop would wait on the same view for good.
        if (const auto move = bot())
            Drag(move->from, move->to, 4);
        else
            RunFrames(1);
    }
    EXPECT_GE(game().scores.classic, 25);
    EXPECT_LT(game().FruitMissed, 5) << "no bomb was cut";
}

// Range leaves out its upper end, so the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, FruitSliceBot, testing::Range(1, 5));

class FruitSlice : public OnScreens {
protected:
    /// Swipes as the game's bot does, by the mouse, until `done`, for at most a minute.
    void SliceUntil(const char* scene, const std::function<bool()>& done) {
        const kit::Bot& bot = *kit::BotOf(scene);
        // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop their own test as well.
        ASSERT_TRUE(StepUntil(
            [&] {
                // The condition does the work: each time it is asked, it makes the bot's next
                // swipe before it looks whether the goal is reached.
                if (const auto move = bot()) Drag(move->from, move->to, 0.07f);
                return done();
            },
            60));
    }
};

TEST_P(FruitSlice, IsSlicedByTheMouseToAScoreAndToItsEnd) {
    Enter("fruit_arcade", GetParam().stage);
    Random() = RandomSource(4);
    ASSERT_NO_FATAL_FAILURE(SliceUntil("fruit_arcade", [] { return Score() >= 8; }));
    SaveShot("fruit_slice_play");
    // Cuts the round short, so that it ends by its own clock without playing out its full time.
    GameController::Instance->roundTimer.timeLeft = 0.3f;
    ASSERT_TRUE(StepUntil([] { return !GameController::Instance->gameIsRunning; }, 3));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    SaveShot("fruit_slice_over");
    // Taken before Leave closes the game, to be compared with the record that the server then
    // holds.
    const int score = Score();
    EXPECT_GE(score, 8);
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

TEST_P(FruitSlice, ClassicReportsItsScoreAndItsEndByMissesIsALoss) {
    Enter("fruit_classic", GetParam().stage);
    Random() = RandomSource(2);
    // Read from the game's own counter, because Classic does not show its score in the frame's
    // slot.
    ASSERT_NO_FATAL_FAILURE(SliceUntil("fruit_classic", [] { return GameController::Instance->scores.classic >= 5; }));
    SaveShot("fruit_classic_play");
    // Left alone, the fruit fall: the third miss ends the round, and the card does not celebrate it; the game's own
    // word of why stands beside the card.
    Audio::TakeStarted();
    ASSERT_TRUE(StepUntil([] { return !GameController::Instance->gameIsRunning; }, 60));
    Step(0.5f);
    ExpectBesideTheFrameCard(GameController::Instance->gameOverPanel);
    SaveShot("fruit_classic_over");
    const int score = GameController::Instance->scores.classic;
    EXPECT_TRUE(ShowsText(GetParam().english ? "So close! You'll do it next time!" : "差一点点，下次一定行！"));
    EXPECT_FALSE(ShowsText(GetParam().english ? "All done!" : "训练完成"));
    EXPECT_THAT(Audio::TakeStarted(), testing::Not(testing::Contains("sfx/applause")));
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

TEST_P(FruitSlice, ARelaxRoundThatRunsOutAtNothingStillTellsItsScore) {
    Enter("fruit_relax", GetParam().stage);
    Step(4);  // its clock starts after three and a half seconds
    // Set once the clock is running, so that these 0.3 s run down and end the round with no fruit
    // cut.
    GameController::Instance->roundTimer.timeLeft = 0.3f;
    ASSERT_TRUE(StepUntil([] { return !GameController::Instance->gameIsRunning; }, 3));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Score: 0" : "得分：0"));
    EXPECT_FALSE(ShowsText(GetParam().english ? "All done!" : "训练完成"));
    Leave();
}

TEST_P(FruitSlice, FreezesAndPausesOnTheScreen) {
    Enter("fruit_arcade", GetParam().stage);
    Step(3.6f);
    // Two effects are started directly, without finding and cutting their power-ups, so that the
    // picture shows both at once.
    GameController::Instance->powerUps->StartFreeze();
    GameController::Instance->powerUps->StartTwoTimesScore();
    Step(1.5f);
    EXPECT_EQ(Time::scale, 0.5f);
    SaveShot("fruit_slice_freeze");
    PressKey(Key::Escape);
    Step(0.6f);
    EXPECT_EQ(Time::scale, 0);
    SaveShot("fruit_slice_pause");
    Tap("Resume");
    Step(0.1f);
    // Resuming by the button must lead back into the freeze, just as Escape does.
    EXPECT_EQ(Time::scale, 0.5f);
    GameController::Instance->powerUps->StartFrenzy();
    Step(1.2f);
    SaveShot("fruit_slice_frenzy");
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Screens, FruitSlice, ScreensOf(3, 4), NameOfScreen);

class FruitSliceInStimulation : public AppTest {};

TEST_F(FruitSliceInStimulation, SlicesOverTheMovingGratings) {
    Enter("fruit_relax", 4);
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::fruit_slice
