/*
 * Tests the cube game at three levels. The plain tests drive the lane and wave rules directly,
 * with a chosen frame time or random seed. CubeDodgeRules opens the game in a test world, sends it
 * input frame by frame and reads the score and the ending from the play record. CubeDodge and
 * CubeDodgePlain enter it through the app at given stages and also check what each eye is shown.
 * Several tests share small helpers that wait for a wave or walk the figure, and some let the
 * game's own bot play.
 */
#include <map>
#include <set>

#include "cube_game.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "stereo/stereo_object.h"
#include "tests/support/eyes.h"
#include "tests/support/picture.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::cube_dodge {
namespace {

TEST(CubeLanes, StepOneLaneAndStayAtTheEdges) {
    // Each row holds a starting lane and the lanes expected after one step left and one step
    // right. A higher index lies further left, so lane 6 cannot go left and lane 0 cannot go
    // right.
    const struct { int from, left, right; } cases[] = {{3, 4, 2}, {6, 6, 5}, {0, 1, 0}, {5, 6, 4}};
    for (const auto& [from, left, right] : cases) {
        EXPECT_EQ(Lane{from}.StepLeft().index, left) << from;
        EXPECT_EQ(Lane{from}.StepRight().index, right) << from;
    }
    EXPECT_EQ(Lane{}.index, 3);
    EXPECT_FLOAT_EQ(Lane{0}.x(), 3.3f) << "lane 0 is the rightmost";
    EXPECT_FLOAT_EQ(Lane{6}.x(), -3.98f);
}

TEST(CubeWaves, ComeEveryTwoSecondsThenEveryHalfSecondAfterSeventyFiveWithGravityGrowingWithoutLimit) {
    WaveClock clock;
    std::vector<float> at, gravities;
    // Runs 150 seconds at 60 frames a second and notes when each wave comes and with what gravity.
    for (int frame = 1; frame <= 150 * 60; ++frame)
        if (const auto gravity = clock.Advance(1 / 60.f)) at.push_back(frame / 60.f), gravities.push_back(*gravity);
    ASSERT_GT(at.size(), 100u);
    // A wave can only come on a frame, so times may be off by one frame; 1/59 is slightly more
    // than that, which leaves room for rounding.
    EXPECT_NEAR(at[0], 2, 1 / 59.f);
    EXPECT_NEAR(at[1] - at[0], 1.98f, 1 / 59.f);
    // Losing 0.02 s with each wave, the gap reaches 0.5 s at the 75th, as 2 - 75 * 0.02 = 0.5. The
    // 80th would be 0.4 s without a lower limit, so this gap and the later one show that the limit
    // holds.
    EXPECT_NEAR(at[80] - at[79], 0.5f, 1 / 59.f);
    EXPECT_NEAR(at[100] - at[99], 0.5f, 1 / 59.f) << "never shorter";
    EXPECT_FLOAT_EQ(gravities[0], 0.3f);
    EXPECT_FLOAT_EQ(gravities[1], 0.32f);
    EXPECT_NEAR(gravities[100], 0.3f + 100 * 0.02f, 1e-4f);

    WaveClock stopped;
    // 300 frames of 1/60 s make the 5 seconds expected below: with creation off no wave comes, but
    // the timer still advances, and with it the number of cubes allowed.
    for (int frame = 0; frame < 300; ++frame) EXPECT_FALSE(stopped.Advance(1 / 60.f, false));
    EXPECT_NEAR(stopped.timer, 5, 1e-3f) << "the game's time goes on";
}

TEST(CubeWaves, MayHoldMoreCubesEveryTwelveSecondsUpToFour) {
    // Pairs of times just before and on a step show that the change comes exactly at 12 and 24
    // seconds. At 500 seconds the limit of four must hold.
    const struct {
        float timer;
        int most;
    } cases[] = {{0, 1}, {11.99f, 1}, {12, 2}, {23.9f, 2}, {24, 3}, {36, 4}, {500, 4}};
    for (const auto& [timer, most] : cases) {
        WaveClock clock;
        clock.timer = timer;
        EXPECT_EQ(clock.most(), most) << timer;
    }
}

TEST(CubeWaves, NeverUseALaneTwiceAndHoldOneTwoOrThreeCubesWithTheStatedChances) {
    for (const int most : {1, 2, 3, 4}) {
        std::map<size_t, int> sizes;
        std::set<int> lanes, pictures;
        constexpr int kWaves = 9000;
        // The seed is the wave's number, so every run draws the same waves and a failure can be
        // repeated from the seed in its message.
        for (int seed = 0; seed < kWaves; ++seed) {
            RandomSource random(seed);
            const std::vector<CubeDraw> wave = DrawWave(most, 4, random);
            std::set<int> used;
            for (const CubeDraw& cube : wave) {
                EXPECT_TRUE(used.insert(cube.lane).second) << "lane " << cube.lane << " twice, seed " << seed;
                lanes.insert(cube.lane), pictures.insert(cube.picture);
            }
            ++sizes[wave.size()];
        }
        // Checked for each value of most: even waves of one cube must reach all seven lanes and
        // all four pictures over the 9000 draws.
        EXPECT_EQ(lanes.size(), 7u);
        EXPECT_EQ(pictures, (std::set<int>{0, 1, 2, 3}));
        const auto share = [&](size_t size) { return sizes[size] / static_cast<float>(kWaves); };
        // A limit of two still gives single cubes; pairs first appear when the limit is three.
        if (most <= 2) {
            EXPECT_EQ(sizes[1], kWaves) << most;
        }
        if (most == 3) {
            // With 9000 waves the standard error of a share near one half is about 0.005, so a
            // margin of 0.03 leaves ample room for chance yet would show a changed rule.
            EXPECT_NEAR(share(1), 0.5f, 0.03f);
            EXPECT_NEAR(share(2), 0.5f, 0.03f);
        }
        if (most == 4) {
            EXPECT_NEAR(share(1), 1 / 3.f, 0.03f);
            EXPECT_NEAR(share(2), 4 / 9.f, 0.03f);
            EXPECT_NEAR(share(3), 2 / 9.f, 0.03f);
            // The three shares add up to 3/9 + 4/9 + 2/9 = 1. Reading them has put the sizes 1 to
            // 3 in the map, so a count of three means that no wave was empty or held four cubes.
            EXPECT_EQ(sizes.size(), 3u);
        }
    }
}

// Runs the game in a bare world without the app around it. checkData is static, so it is set
// before a test opens the game and cleared afterwards, to keep it from reaching other tests.
class CubeDodgeRules : public GameWorldTest {
protected:
    CubeDodgeRules() {
        play.slots = {kit::Slot::Score};
        QZController::checkData = AdjuectData{};
    }
    ~CubeDodgeRules() override { QZController::checkData.reset(); }

    static HideCubeGameManager& Game() { return *World::Find<HideCubeGameManager>(); }
    static CharacterControl& Figure() { return *Game().character; }
    // Press and release each get a frame of their own, so that the figure's OnFrame sees the key
    // go down before it comes up.
    static void Key(Key key) {
        PostInput(input_event::KeyChange{key, true});
        RunFrames(1);
        PostInput(input_event::KeyChange{key, false});
        RunFrames(1);
    }
    // The figure notes x at the press and compares it at the release, so only the two ends matter:
    // from 900 to 600 is a step left.
    static void Swipe(float fromX, float toX) {
        PostInput(input_event::MouseButton{0, true, {fromX, 300}});
        RunFrames(1);
        PostInput(input_event::MouseMove{{toX, 300}});
        RunFrames(1);
        PostInput(input_event::MouseButton{0, false, {toX, 300}});
        RunFrames(1);
    }
    // Taking the sounds also empties the list, so each call counts the steps since the one before.
    static int StepsHeard() { return static_cast<int>(std::ranges::count(Audio::TakeStarted(), "sfx/step")); }
    // Moves the figure without running a frame, so no cube can hit it on the way. The lane must be
    // from 0 to 6: past an edge the index stops changing and the loop would not end.
    static void WalkTo(int lane) {
        while (Figure().index() < lane) Figure().StepLeft();
        while (Figure().index() > lane) Figure().StepRight();
    }
    // Three seconds are enough for the first wave, which comes after two. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    static void UntilAWave() {
        for (int frame = 0; frame < 3 * 60 && Game().cubes().empty(); ++frame) RunFrames(1);
        ASSERT_FALSE(Game().cubes().empty());
    }
    // Finds the lane whose x the cube has kept since it was created, or -1 if it matches none.
    static int LaneOf(const CubeItem& cube) {
        for (int lane = 0; lane < kLanes; ++lane)
            if (std::abs(cube.node().localPosition().x - kLaneX[lane]) < 0.01f) return lane;
        return -1;
    }
};

TEST_F(CubeDodgeRules, TheFirstWaveComesAfterTwoSecondsWithOneCubeAboveALane) {
    Open("cube_dodge");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Figure().index(), 3);
    EXPECT_EQ(Figure().node().position(), (Vec3{-0.28f, -4.35f, 0}));
    RunSeconds(1.9f);
    EXPECT_TRUE(Game().cubes().empty());
    UntilAWave();
    ASSERT_EQ(Game().cubes().size(), 1u);
    const CubeItem& cube = *Game().cubes()[0];
    EXPECT_NE(LaneOf(cube), -1);
    // The cube may already have fallen for a frame, hence the margin below its starting height.
    EXPECT_NEAR(cube.node().localPosition().y, 5.6f, 0.05f);
    EXPECT_EQ(cube.node().localScale(), Vec3{1.5f});
    EXPECT_FLOAT_EQ(cube.node().Get<Body2D>().gravityScale, 0.3f);
    // From lane 0 at 3.3 to lane 3 at -0.28 the lanes stand about 1.19 apart. A wider cube could
    // touch a figure standing in the next lane.
    EXPECT_LT(cube.node().Get<Collider2D>().bounds().size.x, 1.19f) << "narrower than a lane";
}

TEST_F(CubeDodgeRules, ButtonsKeysAndSwipesMoveTheFigureOneLaneAndEachStepSounds) {
    Open("cube_dodge");
    // Discards the sounds of opening the game, so that only steps made from here on are counted.
    Audio::TakeStarted();
    Tap(Figure().leftBtn->node());
    EXPECT_EQ(Figure().index(), 4);
    EXPECT_NEAR(Figure().node().position().x, -1.51f, 1e-5f);
    EXPECT_EQ(StepsHeard(), 1) << "and the tap on the button is no swipe";
    Key(Key::Right);
    Key(Key::Right);
    EXPECT_EQ(Figure().index(), 2);
    Swipe(900, 600);
    EXPECT_EQ(Figure().index(), 3) << "a swipe to the left";
    Swipe(600, 1300);
    EXPECT_EQ(Figure().index(), 2);
    Tap(Vec2{960, 500});
    EXPECT_EQ(Figure().index(), 2) << "a tap without a swipe";
    // Two keys and two swipes since the last count; the tap in place added none.
    EXPECT_EQ(StepsHeard(), 4);

    WalkTo(0);
    Audio::TakeStarted();
    Tap(Figure().rightBtn->node());
    Key(Key::Right);
    EXPECT_EQ(Figure().index(), 0);
    EXPECT_EQ(Figure().node().position().x, 3.3f);
    EXPECT_EQ(StepsHeard(), 2) << "at the edge the lane stays, and the step still sounds";
}

TEST_F(CubeDodgeRules, ACubeOnTheFloorScoresFallsThroughAndIsGoneASecondLater) {
    Open("cube_dodge");
    UntilAWave();
    const Ref<CubeItem> cube = Game().cubes()[0];
    // Goes to an edge lane other than the cube's, so that it lands on the floor and not on the
    // figure.
    WalkTo(LaneOf(*cube) == 0 ? 6 : 0);
    for (int frame = 0; frame < 6 * 60 && play.result == 0; ++frame) RunFrames(1);
    ASSERT_EQ(play.result, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->node().Get<Collider2D>().isTrigger);
    // The landed cube leaves the game's list at once, though its node lives on for a second while
    // it falls.
    EXPECT_TRUE(std::ranges::find(Game().cubes(), cube) == Game().cubes().end());
    const float landed = cube->node().position().y;
    RunSeconds(0.5f);
    ASSERT_TRUE(cube);
    EXPECT_LT(cube->node().position().y, landed - 0.2f) << "through the floor";
    // Walking under it now does no harm.
    WalkTo(LaneOf(*cube));
    // With the half second above this makes 1.05 seconds since the landing, just past the cube's
    // last second.
    RunSeconds(0.55f);
    EXPECT_FALSE(cube);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(CubeDodgeRules, ACubeThatHitsTheFigureFreezesEveryCubeKeepsTheBestAndEndsTheGame) {
    // Clears the best score kept from earlier games, so that the 1 found below must come from this
    // one.
    Preferences::SetInt(HideCubeGameManager::kBestKey, 0);
    Open("cube_dodge");
    UntilAWave();
    const int first = LaneOf(*Game().cubes()[0]);
    WalkTo(first == 0 ? 6 : 0);
    for (int frame = 0; frame < 6 * 60 && play.result == 0; ++frame) RunFrames(1);
    ASSERT_EQ(play.result, 1);
    // Landed cubes have left the list, so its first entry is one that is still falling and can hit
    // the figure.
    UntilAWave();
    const Ref<CubeItem> falling = Game().cubes()[0];
    WalkTo(LaneOf(*falling));
    for (int frame = 0; frame < 6 * 60 && !play.gameOvers; ++frame) RunFrames(1);
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    const size_t standing = Game().cubes().size();
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(Game().playing());
    EXPECT_EQ(Preferences::GetInt(HideCubeGameManager::kBestKey), 1);
    ASSERT_TRUE(falling);
    EXPECT_EQ(falling->node().Get<Body2D>().type, BodyType::Static);
    const Vec3 frozen = falling->node().position();
    RunSeconds(3);
    EXPECT_EQ(falling->node().position(), frozen);
    EXPECT_EQ(Game().cubes().size(), standing) << "no further waves";
    const int lane = Figure().index();
    Key(Key::Left);
    // The hit clears canMove, which OnFrame asks for keys but not for swipes.
    EXPECT_EQ(Figure().index(), lane) << "the keys are off";
    Swipe(900, 600);
    EXPECT_EQ(Figure().index(), lane == 6 ? 6 : lane + 1) << "a swipe still moves it";

    Game().GameStart();
    EXPECT_TRUE(Game().playing());
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Figure().index(), 3);
    // Two frames let the removal of the old cubes take effect, and are far too short for the new
    // game's first wave.
    RunFrames(2);
    EXPECT_TRUE(World::FindAll<CubeItem>().empty());
}

TEST_F(CubeDodgeRules, TheBotDodgesThroughWavesOfThreeAndLongerThanAMinute) {
    Open("cube_dodge");
    const kit::Bot& bot = *kit::BotOf("cube_dodge");
    size_t biggest = 0;
    std::set<int> lanes;
    // A move takes two frames more for its key, so the game runs for at least 75 seconds. That
    // goes well past second 36, from which waves of three can come.
    for (int frame = 0; frame < 75 * 60 && !play.gameOvers; ++frame) {
        if (const auto move = bot()) Key(move->key);
        RunFrames(1);
        lanes.insert(Figure().index());
        // All cubes of a wave share one gravity and each wave has a higher one, so counting by
        // gravity gives the size of each wave, even with several in the air.
        std::map<float, int> waves;
        for (const auto& cube : Game().cubes()) ++waves[cube->node().Get<Body2D>().gravityScale];
        for (const auto& [gravity, count] : waves) biggest = std::max(biggest, static_cast<size_t>(count));
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_GT(play.result, 60);
    EXPECT_EQ(biggest, 3u);
    EXPECT_GE(lanes.size(), 3u);
}

class CubeDodge : public OnScreens {
protected:
    static HideCubeGameManager& Game() { return The<HideCubeGameManager>(); }
    /// The box in which hiding these objects changes a channel: 0 red, which the left eye sees, or 2 blue.
    Rect SeenIn(const std::vector<Node>& nodes, int channel) { return eyes::SeenIn(*this, nodes, channel, 1); }
    std::vector<Node> Cubes() {
        std::vector<Node> cubes;
        for (const auto& cube : Game().cubes()) cubes.push_back(cube->node());
        return cubes;
    }
    // Asks the bot for a move at each check and presses its key in the running app, until the
    // score is reached or the time limit ends the wait.
    void PlayUntil(int score) {
        const kit::Bot& bot = *kit::BotOf("cube_dodge");
        ASSERT_TRUE(StepUntil(
            [&] {
                if (const auto move = bot()) PressKey(move->key);
                return Score() >= score;
            },
            90));
    }
};

TEST_P(CubeDodge, IsPlayedByKeysToAScoreWithCubesForTheStageAndEndsWhenOneHits) {
    const int stage = GetParam().stage;
    Enter("cube_dodge", stage);
    PlayUntil(12);
    Step(0.3f);
    ASSERT_FALSE(Cubes().empty());
    for (const Node& cube : Cubes()) {
        // In stage 0 only the right eye gets the cubes; in stage 2 both eyes do, with a negative
        // offset that sets their depth.
        const auto& stereo = cube.Get<Stero2D>();
        EXPECT_EQ(stereo.steroSide, stage == 0 ? SteroSide::Right : SteroSide::Both);
        if (stage == 2) {
            EXPECT_LT(stereo.offset, 0);
        }
    }
    if (stage == 2) {
        // The next wave gives the cubes still falling the stage's next depths as well.
        const Node falling = Cubes().back();
        // The stage's offsets are negative, so 1 is a marker that only a fresh application of the
        // stage can replace. The last cube in the list is the newest and has the longest way left
        // to fall.
        falling.Get<Stero2D>().offset = 1;
        ASSERT_TRUE(StepUntil([&] { return !falling || falling.Get<Stero2D>().offset != 1; }, 3));
        ASSERT_TRUE(falling) << "landed before the next wave";
        EXPECT_LT(falling.Get<Stero2D>().offset, 0);
    }
    const Node figure = Game().character->node();
    // What the player steers by must look the same to both eyes, whatever the stage does to the
    // cubes.
    for (const Node& plain : {figure, Game().bottomWall, Game().scenery.ChildAt(0), Game().scenery.ChildAt(1)}) {
        EXPECT_EQ(plain.Get<Stero2D>().steroSide, SteroSide::Both) << plain.path();
        EXPECT_EQ(plain.Get<Stero2D>().offset, 0) << plain.path();
    }
    if (stage == 0) {
        EXPECT_EQ(SeenIn(Cubes(), 0).size.x, 0) << "not to the left eye";
        EXPECT_GT(SeenIn(Cubes(), 2).size.x, 0);
    }
    for (const int channel : {0, 2}) {
        EXPECT_GT(SeenIn({figure}, channel).size.x, 0) << channel;
        for (const char* button : {"Left", "Right"})
            EXPECT_GT(SeenIn({Game().character->leftBtn->node().parent().Find(button)}, channel).size.x, 0);
    }
    SaveShot("cube_dodge_play");
    // Stands still until a cube hits.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 60));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    const int score = Game().score();
    EXPECT_GE(score, 12);
    EXPECT_EQ(Score(), score);
    SaveShot("cube_dodge_over");
    Leave();
    // The record is read after leaving the game and must hold the score that was on screen at the
    // end.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, CubeDodge, ScreensOf(0, 2), NameOfScreen);

class CubeDodgePlain : public AppTest {};

TEST_F(CubeDodgePlain, OverTheGratingsTheBackdropStepsAsideAndOnTheirOwnTheButtonsMoveTheFigure) {
    Enter("cube_dodge", 4);
    // Out of the lanes, so that no cube ends the game meanwhile.
    The<HideCubeGameManager>().character->node().SetPosition({12, kFigureY, 0});
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("cube_dodge_4");
    Leave();
    Enter("cube_dodge", 3);
    auto& figure = *The<HideCubeGameManager>().character;
    // Entering again starts a new game at lane 3, so two taps on the left button lead to lane 5,
    // and the drag to the right then leads back to 4.
    Tap("Canvas/Left");
    Tap("Canvas/Left");
    EXPECT_EQ(figure.index(), 5);
    Drag(Vec2{1200, 500}, Vec2{1500, 500});
    EXPECT_EQ(figure.index(), 4);
    SaveShot("cube_dodge_3");
}

}  // namespace
}  // namespace orvanta::cube_dodge
