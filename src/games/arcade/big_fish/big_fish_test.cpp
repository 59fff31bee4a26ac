/*
 * Checks the fish game at three depths: its rules with fixed seeds and no scene, the opened scene
 * driven by pointer moves and hand-placed fish, and the app's screens through to the stored
 * record. The scene tests push the spawn clock's timer far below zero when no other fish may
 * interfere, and read results through play. The scene must be open before game() or
 * MainAction::Instance is used. Bot runs repeat over several seeds, because one lucky draw of fish
 * would prove little.
 */
#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "fish_game.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::big_fish {
namespace {

TEST(BigFishRules, EveryThirdFishGrowsThePlayerAndEveryPointSpeedsNewFish) {
    Growth growth;
    EXPECT_TRUE(growth.CanEat(1));  // as big as the player's: eaten
    EXPECT_FALSE(growth.CanEat(1.0001f));
    for (int n = 1; n <= 9; ++n) {
        // One fish eaten takes both calls, as in the game: Swallow reports whether this was a
        // third fish, and AddScore counts the point. After nine fish the size has grown three
        // times by 0.05, to 1.15, and the speed is 2 + 0.72 = 2.72.
        EXPECT_EQ(growth.Swallow(), n % 3 == 0) << n;
        growth.AddScore(1);
        EXPECT_EQ(growth.eatsTimers, n % 3);
        EXPECT_NEAR(growth.enemySpeed, 2 + 0.08f * n, 1e-5f);
    }
    EXPECT_EQ(growth.score, 9);
    EXPECT_NEAR(growth.currentSize, 1.15f, 1e-5f);
    EXPECT_TRUE(growth.CanEat(growth.currentSize));
}

TEST(BigFishRules, TheFishTurnsOnlyWhenThePointerMovesMoreThanAHair) {
    struct Case {
        float dx;
        Facing before, after;
    };
    // Exactly 0.02 either way keeps the facing; it takes more than that to turn.
    for (const Case& c : {Case{0.021f, Facing::Left, Facing::Right}, Case{0.02f, Facing::Left, Facing::Left},
                          Case{-0.02f, Facing::Right, Facing::Right}, Case{-0.021f, Facing::Right, Facing::Left},
                          Case{0, Facing::Right, Facing::Right}, Case{5, Facing::Right, Facing::Right}})
        EXPECT_EQ(TurnTowards(c.dx, c.before), c.after) << c.dx;
    // A quarter turn about y brings the forward axis from z onto x, so 90 looks right and -90
    // looks left.
    EXPECT_EQ(Yaw(Facing::Right), 90);
    EXPECT_EQ(Yaw(Facing::Left), -90);
}

TEST(BigFishRules, NewFishComeFromEitherEdgeAtTheirSpeedsAndAroundThePlayersSize) {
    // With a player size of 1.2 the drawn sizes run from 0.6 to 1.8, evenly around it, which is
    // why about half are edible.
    const Growth growth{.currentSize = 1.2f, .enemySpeed = 2.4f};
    RandomSource random(11);
    int edible = 0, fromLeft = 0;
    std::array<int, NewFish::kKinds> kinds{};
    for (int i = 0; i < 4000; ++i) {
        const NewFish fish = NewFish::Draw(growth, random);
        EXPECT_GE(fish.size, 0.6f - 1e-6f);
        EXPECT_LE(fish.size, 1.8f + 1e-6f);
        EXPECT_GE(fish.y, -4);
        EXPECT_LE(fish.y, 5);
        if (fish.facing == Facing::Right) {
            ++fromLeft;
            EXPECT_EQ(fish.x, -13);
            EXPECT_GE(fish.speed, 2.4f);
            EXPECT_LE(fish.speed, 3.4f + 1e-6f);
        } else {
            // Speed carries the direction as its sign. The bounds match adding 0 to 1 to a signed
            // base: 2.4 to 3.4 going right, -2.4 to -1.4 going left, so fish from the right are no
            // faster than the base.
            EXPECT_EQ(fish.x, 13);
            EXPECT_GE(-fish.speed, 1.4f - 1e-6f);
            EXPECT_LE(-fish.speed, 2.4f);
        }
        edible += growth.CanEat(fish.size);
        // The checked at() throws for a kind outside the range, so a bad draw cannot pass
        // unnoticed.
        kinds.at(fish.kind) += 1;
    }
    // For 4000 even draws the standard deviation is about 32, so 150 leaves a wide margin.
    EXPECT_NEAR(fromLeft, 2000, 150);
    EXPECT_NEAR(edible, 2000, 150);  // about half
    for (const int count : kinds) EXPECT_GT(count, 200);
    EXPECT_TRUE(NewFish::Gone(13.1f, 2));
    EXPECT_FALSE(NewFish::Gone(12.9f, 2));
    EXPECT_TRUE(NewFish::Gone(-13.1f, -2));
    // Direction matters: a fish heading left starts at 13, and must not count as gone at the line
    // it comes from.
    EXPECT_FALSE(NewFish::Gone(13.1f, -2));

    SpawnClock clock;
    int due = 0;
    for (int frame = 0; frame < 600; ++frame) due += clock.Tick(1.f / 60);
    // Sixty frames only reach one second, and it takes more than that, so a fish is due after 61:
    // nine need 549 frames, a tenth would need 610.
    EXPECT_EQ(due, 9);  // more than a second each time: the 61st frame
}

class BigFishGame : public GameWorldTest {
protected:
    static MainAction& game() { return *MainAction::Instance; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2{game().stage->camera().WorldToScreen(world)}; }
    /// Moves the pointer so that the player's fish swims there.
    static void Steer(Vec2 world) { PostInput(input_event::MouseMove{ScreenOf({world.x, world.y - 0.8f, 0})}); }
    // Follows the steps of the game's own spawning, with chosen values instead of drawn ones.
    // Inside this fixture the name hides the rules' NewFish type.
    static Node NewFish(float size, Vec2 at, float speed) {
        const Node fish = Node::Instantiate(game().fishList[0], game().node());
        auto& enemy = fish.Add<Enemy>();
        enemy.speed = speed;
        enemy.Init(size);
        fish.SetLocalEuler({0, speed > 0 ? 90.f : -90.f, 0}).SetLocalPosition(Vec3{at, 0});
        return fish;
    }
};

TEST_F(BigFishGame, ShowsTheFrameAndSendsAFishEachSecondThatSwimsAcross) {
    Open("big_fish");
    EXPECT_TRUE(play.begun);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(game().fishList.size(), 13u);
    EXPECT_EQ(game().canvas->planeDistance(), 100);
    // Out of the way, so that none is eaten.
    Steer({0, -9});
    RunSeconds(5.1f);
    const auto fish = World::FindAll<Enemy>();
    // In 5.1 s five fish come, and none has left yet: the fastest does 3 units a second and has 26
    // to cross.
    EXPECT_EQ(fish.size(), 5u);
    for (const Enemy* one : fish) {
        EXPECT_NE(one->node().name().find("enemy"), std::string::npos);
        EXPECT_EQ(one->node().parent().name(), "118DaYuChiXiaoYuPrefab");
        EXPECT_NEAR(one->node().localScale().x, one->size, 1e-6f);
        // The product is lowest on the spawn line, where the fastest fish gives -13 * 3 = -39,
        // still above -45.5.
        EXPECT_GT(one->node().position().x * one->speed, -13 * 3.5f);
    }
    const Node quick = NewFish(1, {12, 0}, 3);
    // From 12 at speed 3 the fish gets to 13.2, past the line at 13.
    RunSeconds(0.4f);
    EXPECT_FALSE(quick) << "gone past the far spawn line";
}

TEST_F(BigFishGame, FollowsThePointerAboveTheFingerAndTurnsTheWayItGoes) {
    const Node root = Open("big_fish");
    const Node player = root.Find("118DaYuChiXiaoYuPrefab/player");
    Steer({-4, 1});
    RunFrames(3);
    EXPECT_NEAR(player.localPosition().x, -4, 1e-3f);
    EXPECT_NEAR(player.localPosition().y, 1, 1e-3f);
    Steer({2, 1});
    RunFrames(3);
    EXPECT_NEAR(player.Find("Turn").forward().x, 1, 1e-4f);
    // The pointer moves 0.015, less than the 0.02 that turns the fish.
    Steer({2.015f, 1});
    RunFrames(3);
    EXPECT_NEAR(player.Find("Turn").forward().x, 1, 1e-4f) << "a hair's move keeps its facing";
    Steer({1, 1});
    RunFrames(3);
    EXPECT_NEAR(player.Find("Turn").forward().x, -1, 1e-4f);
}

TEST_F(BigFishGame, EatsFishAsBigAndGrowsAtTheThirdAndABiggerOneEndsTheGame) {
    const Node root = Open("big_fish");
    // Holds back the game's own fish, so the contacts below come from the ones placed by hand.
    game().clock.timer = -1000;
    Steer({-6, 0});
    RunFrames(3);
    EXPECT_FALSE(Screen::cursorVisible);
    for (int n = 1; n <= 3; ++n) {
        // The fish starts 3 units to the player's right and swims at 3 units a second, so it meets
        // the player within the 1.5 s.
        NewFish(1, {-3, 0}, -3);
        RunSeconds(1.5f);
        EXPECT_EQ(play.result, n);
    }
    EXPECT_NEAR(game().growth.currentSize, 1.05f, 1e-5f);
    EXPECT_NEAR(root.Find("118DaYuChiXiaoYuPrefab/player").localScale().x, 1.05f, 1e-5f);
    // Three points add 3 * 0.08 to the starting 2.
    EXPECT_NEAR(game().growth.enemySpeed, 2.24f, 1e-5f);
    EXPECT_EQ(play.gameOvers, 0);

    // Slightly bigger than the player's 1.05, so it cannot be eaten.
    NewFish(1.06f, {-3, 0}, -3);
    RunSeconds(1.5f);
    EXPECT_TRUE(game().isOver);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 3);
    // The frame's panel stops the game's time, and with it the steps that steer the fish: the pointer is shown all
    // the same, over the panel.
    Screen::cursorVisible = false;
    // With time stopped, OnFrame still runs, and it is what shows the pointer once the game is
    // over.
    Time::scale = 0;
    RunFrames(2);
    EXPECT_TRUE(Screen::cursorVisible) << "shown over the game-over panel";
    Time::scale = 1;
    // Over: no new fish and no more contacts.
    game().clock.timer = 0;
    const Node small = NewFish(0.5f, {-3, 0}, -3);
    RunSeconds(2);
    // The 1.06 fish was not eaten and swam on after the end: 3.5 s at 3 units a second takes it
    // from -3 past -13, where it is removed. The small one is at about -9, having crossed the
    // player's place uneaten.
    for (const Enemy* fish : World::FindAll<Enemy>()) EXPECT_EQ(fish->node(), small);
    EXPECT_TRUE(small);
    EXPECT_EQ(play.result, 3);
    EXPECT_EQ(play.gameOvers, 1);
}

class BigFishBot : public BigFishGame, public testing::WithParamInterface<int> {};

TEST_P(BigFishBot, EatsItsWayToAScore) {
    // Seeded before the scene opens, so that the fish drawn from the shared source are the same on
    // each run of a seed.
    Random() = RandomSource(GetParam());
    Open("big_fish");
    const kit::Bot& bot = *kit::BotOf("big_fish");
    for (int frame = 0; frame < 60 * 60 && !game().isOver; ++frame) {
        if (const auto move = bot()) PostInput(input_event::MouseMove{move->to});
        RunFrames(1);
    }
    EXPECT_GE(play.result, 15);
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, BigFishBot, testing::Range(1, 9));

class BigFish : public OnScreens {};

TEST_P(BigFish, IsSteeredByThePointerToAScoreAndToItsEnd) {
    Enter("big_fish", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("big_fish");
    for (int move = 0; move < 60 * 40 && Score() < 6; ++move)
        if (const auto next = bot()) PointerMove(next->to);
    EXPECT_GE(Score(), 6);
    SaveShot("big_fish_play");
    // Straight at a bigger fish.
    ASSERT_TRUE(StepUntil(
        [this] {
            // Steers at the first fish too big to eat, aiming 0.8 below it because the player
            // swims above the finger. Without such a fish the wait goes on.
            for (const Enemy* fish : World::FindAll<Enemy>())
                if (!MainAction::Instance->growth.CanEat(fish->size)) {
                    const Vec3 at = fish->node().position() - Vec3{0, 0.8f, 0};
                    PointerMove(Vec2{MainAction::Instance->stage->camera().WorldToScreen(at)});
                    return MainAction::Instance->isOver;
                }
            return false;
        },
        20));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    SaveShot("big_fish_over");
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

class BigFishInStimulation : public AppTest {};

TEST_F(BigFishInStimulation, SwimsOverTheMovingGratings) {
    Enter("big_fish", 4);
    // No fish come, so that none ends the game while the gratings are watched.
    MainAction::Instance->clock.timer = -1e9f;
    EXPECT_TRUE(ShowsGratings(*this));
}

INSTANTIATE_TEST_SUITE_P(Screens, BigFish, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::big_fish
