/*
 * Checks the plane shooter in three layers: the plain rule structs by arithmetic alone, the
 * running scene through posted input and counted frames, and the whole app from entering the game
 * to the record kept after leaving it. The scene tests open the game first and then reach it
 * through the static `instance` pointers, which start out null. Input is posted and takes effect
 * in the frames run after it, so most steps are a post, a frame or more, then a check.
 * `Time::scale` is shared by all of them, and a paused game leaves it at 0.
 */
#include "engine/base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "plane_game.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/simultaneous_test.h"
#include "tests/support/world_test.h"

namespace orvanta::plane_shooter {
namespace {

TEST(PlaneShooterRules, IntervalsShortenEveryThirtySecondsToTheirFloorsIn32BitSteps) {
    Difficulty difficulty;
    difficulty.Start();
    // A game begins from the intervals that `Start` sets, not from the member initialisers 1, 8
    // and 10.
    EXPECT_EQ(difficulty.rate, (std::array<float, 3>{1, 10, 20}));
    struct Step {
        int step;
        float small, middle, big;
    };
    // After five steps the small and middle kinds reach their floors together; the sixth moves
    // only the big one, 15 to 14, and the twelfth brings it to 20 - 12 = 8. Forty steps show that
    // nothing goes past a floor. The small interval stops only because five subtractions of 0.1f
    // from 1 land just below 0.5f; a result just above it would let a sixth step through to 0.4.
    for (const Step& s : {Step{1, 0.9f, 9, 19}, Step{5, 0.5f, 5, 15}, Step{6, 0.5f, 5, 14}, Step{12, 0.5f, 5, 8},
                          Step{40, 0.5f, 5, 8}}) {
        Difficulty d;
        d.Start();
        for (int i = 0; i < s.step; ++i) d.HardLevelUp();
        // Repeated 0.1f steps carry rounding, so this one needs a tolerance; the other two move in
        // whole numbers and compare exactly.
        EXPECT_NEAR(d.rate[0], s.small, 1e-5f) << "after " << s.step;
        EXPECT_EQ(d.rate[1], s.middle) << "after " << s.step;
        EXPECT_EQ(d.rate[2], s.big) << "after " << s.step;
    }
}

// Each rise is tested before it is added. Twenty rises leave the small speed a little under 3, so
// a twenty-first goes through and ends at 3.1, while ten rises already bring the middle speed to
// its limit of 2. The big speed starts at its limit of 1 and never passes the test.
TEST(PlaneShooterRules, SmallEnemiesSpeedUpTwentyOneTimesMiddleOnesTenAndBigOnesNever) {
    Difficulty d;
    std::array<int, 3> rises{};
    // A hundred steps are far more than the 21 needed, so the counts are final ones.
    for (int step = 0; step < 100; ++step) {
        const auto before = d.speed;
        d.HardLevelSpeedUp();
        for (int kind = 0; kind < 3; ++kind) rises[kind] += d.speed[kind] != before[kind];
    }
    EXPECT_EQ(rises, (std::array<int, 3>{21, 10, 0}));
    EXPECT_NEAR(d.speed[0], 3.1f, 1e-4f);
    EXPECT_NEAR(d.speed[1], 2, 1e-4f);
    EXPECT_EQ(d.speed[2], 1);
    // `Start` writes only the intervals, so the raised speeds carry over.
    d.Start();
    EXPECT_NEAR(d.speed[0], 3.1f, 1e-4f) << "a new game keeps the speeds";
}

TEST(PlaneShooterRules, ThePlaneStaysInItsBox) {
    struct Case {
        Vec3 in, out;
    };
    // The cases cover z being flattened to 0, both opposite corners, and a point already on the
    // corner, which stays put. Exact comparison works because the clamp returns the limit itself.
    for (const Case& c : {Case{{0, 0, 3}, {0, 0, 0}}, Case{{-9, -9, 0}, {-6.6f, -3.34f, 0}},
                          Case{{9, 9, 0}, {6.6f, 2.96f, 0}}, Case{{6.6f, -3.34f, 0}, {6.6f, -3.34f, 0}}})
        EXPECT_EQ(Bounds::Clamp(c.in), c.out) << c.in.x << "," << c.in.y;
}

TEST(PlaneShooterRules, TheDoubleGunRunsTenSecondsFromItsLastAward) {
    Guns guns;
    // `Tick` reports a changeover, not which guns fire: the countdown falls to -0.1, one gun is
    // wanted and one is in use, so the answer is false.
    EXPECT_FALSE(guns.Tick(0.1f));
    // An award only sets the countdown; `gunCount` turns to 2 in the next `Tick`, which is the one
    // that returns true.
    guns.Award();
    EXPECT_TRUE(guns.Tick(0.1f));
    EXPECT_EQ(guns.gunCount, 2);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(guns.Tick(0.1f));
    guns.Award();  // again, halfway: ten seconds from now
    // The second award sets the countdown back to 10 rather than adding to the 4.9 s left. A
    // hundred ticks of 0.1 s use it up, and the last one ends the loop uncounted, which gives 99;
    // the margin of 1 is for float rounding.
    int frames = 0;
    while (!guns.Tick(0.1f)) ++frames;
    EXPECT_EQ(guns.gunCount, 1);
    EXPECT_NEAR(frames, 99, 1);
}

TEST(PlaneShooterRules, HitsFlashAndTheLastOneKills) {
    Hull hull{.hp = 3};
    // `Start` has to come before the first hit: it moves the flash length 0.2 into `resetHitTime`
    // and clears the timer. Without it a hit would reset the timer to 0 and no flash would show.
    hull.Start();
    EXPECT_EQ(hull.FlashFrame(0.01f, 10), -1) << "no flash before a hit";
    EXPECT_FALSE(hull.BeHit());
    EXPECT_EQ(hull.hitTimer, 0.2f);
    std::vector<int> frames;
    // At ten frames a second the flash shows frame 0 up to 0.1 s and frame 1 up to 0.2 s. Entry 12
    // is 0.13 s after the hit, so 1.3 gives frame 1; the last is at 0.25 s, past the end.
    for (int i = 0; i < 25; ++i) frames.push_back(hull.FlashFrame(0.01f, 10));
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames[12], 1);
    EXPECT_EQ(frames.back(), -1);
    // The first hit above took the hull from 3 to 2, this one takes it to 1, and the next reaches
    // 0 and kills.
    EXPECT_FALSE(hull.BeHit());
    EXPECT_TRUE(hull.BeHit());
    struct Case {
        float seconds;
        int frame;
    };
    // Four frames at ten a second last 0.4 s: 0.39 s gives 3.9 and so frame 3, and 0.4 s gives 4,
    // which is past the last frame.
    for (const Case& c : {Case{0, 0}, Case{0.09f, 0}, Case{0.1f, 1}, Case{0.39f, 3}, Case{0.4f, -1}})
        EXPECT_EQ(ExplosionFrame(c.seconds, 10, 4), c.frame) << c.seconds;
    Bombs bombs;
    // With none in hand `Use` refuses and leaves the count at 0, so it cannot go negative.
    EXPECT_FALSE(bombs.Use());
    bombs.Add();
    EXPECT_TRUE(bombs.Use());
    EXPECT_EQ(bombs.count, 0);
}

class PlaneWorld : public GameWorldTest {
protected:
    // The scale is static and outlives a test, so one that ended while paused would hand the next
    // a world where time stands still.
    void SetUp() override { Time::scale = 1; }
    static FJDZGameManager& game() { return *FJDZGameManager::instance; }
    static FJDZSpawn& spawn() { return *game().spawn; }
    static std::vector<FJDZEnemy*> enemies() { return World::FindAll<FJDZEnemy>(); }
    static std::vector<FJDZBullet*> bullets() { return World::FindAll<FJDZBullet>(); }
    static Vec2 ScreenOf(Vec3 world) { return Vec2{SteroController::CurrentCamera->WorldToScreen(world)}; }
    // Needs an open scene, because the screen point comes from the current camera. The frame lets
    // the plane follow before the caller looks at it.
    static void PointAt(Vec3 world) {
        PostInput(input_event::MouseMove{ScreenOf(world)});
        RunFrames(1);
    }
    /// Keeps the plane clear at the far left, where nothing comes.
    static void Park() { PointAt({-6.5f, -3.3f, 0}); }
};

TEST_F(PlaneWorld, SendsSmallEnemiesEverySecondForTheLeftEyeUnderTheGameAndShowsTheScore) {
    const Node root = Open("plane_shooter");
    Park();
    EXPECT_EQ(game().gameState, GameState::Runing);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_TRUE(enemies().empty());
    // Just past the first small enemy at 1 s; the middle kind first comes at 10 s and the big at
    // 30 s, so exactly one is there.
    RunSeconds(1.02f);
    ASSERT_EQ(enemies().size(), 1u);
    const FJDZEnemy& first = *enemies().front();
    EXPECT_EQ(first.type, FJDZEnemyType::smallEnemy);
    EXPECT_EQ(first.speed, 1);
    EXPECT_TRUE(first.node().IsInside(root));
    EXPECT_EQ(first.node().Get<Stero2D>().steroSideSimul, SteroSide::Left);
    EXPECT_NEAR(first.node().position().y, 4.9f, 0.1f);
    // These limits are the small kind's entry in `Difficulty::kEnemyX`.
    EXPECT_GE(first.node().position().x, -4.8f);
    EXPECT_LE(first.node().position().x, 4.2f);
    // Now at 3.02 s, with enemies sent at 1, 2 and 3 s.
    RunSeconds(2);
    EXPECT_EQ(enemies().size(), 3u);
    ASSERT_FALSE(bullets().empty()) << "the top gun fires after a second";
    for (const FJDZBullet* bullet : bullets()) {
        EXPECT_TRUE(bullet->node().IsInside(root));
        EXPECT_EQ(bullet->node().Get<Stero2D>().steroSideSimul, SteroSide::Right);
    }
}

TEST_F(PlaneWorld, ABulletHitsAnEnemyAndItsPointsShowOnceItHasExploded) {
    Open("plane_shooter");
    Park();
    const Node enemy = spawn().MakeEnemy(FJDZEnemyType::smallEnemy);
    enemy.SetPosition(Vec3{0, 1, 0});
    PointAt({0, -2, 0});
    // Stops at the first points, so the score is exactly one small enemy's even if others are on
    // their way.
    ASSERT_TRUE(RunUntil([] { return game().score > 0; }, 4));
    EXPECT_EQ(game().score, 100);
    // `AddScore` changes only the number; the texts catch up in a later frame.
    RunFrames(1);
    EXPECT_EQ(game().guiText->text, "Score:100");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "100");
    EXPECT_TRUE(enemy) << "it shows its explosion first";
    RunSeconds(0.45f);
    EXPECT_FALSE(enemy);
}

TEST_F(PlaneWorld, AMiddleEnemyTakesFourHitsAndFlashesAtEach) {
    Open("plane_shooter");
    Park();
    const Node enemy = spawn().MakeEnemy(FJDZEnemyType::middleEnemy);
    FJDZEnemy& plane = enemy.Get<FJDZEnemy>();
    enemy.SetPosition(Vec3{0, 2, 0});
    // Held still, so that it stays in place through all the hits. The parked plane's bullets do
    // not reach it.
    plane.speed = 0;
    RunFrames(1);
    EXPECT_EQ(plane.look->sprite, plane.hitSprites[1]) << "no flash at first";
    // `hitSprites[0]` shows right after a hit, and `hitSprites[1]` both in the second half of a
    // flash and at rest. The 0.25 s wait outlasts the default flash of 0.2 s.
    for (int hit = 1; hit <= 3; ++hit) {
        plane.BeHit();
        RunFrames(1);
        EXPECT_EQ(plane.look->sprite, plane.hitSprites[0]);
        RunSeconds(0.25f);
        EXPECT_EQ(plane.look->sprite, plane.hitSprites[1]);
        EXPECT_FALSE(plane.isDeath);
    }
    plane.BeHit();
    EXPECT_TRUE(plane.isDeath);
    // No frame runs between the last hit and this check, so the points are added within `BeHit`
    // itself.
    EXPECT_EQ(game().score, 300);
}

TEST_F(PlaneWorld, ABombDestroysEveryEnemyOnTheScreenAndAddsTheirScores) {
    Open("plane_shooter");
    Park();
    for (const auto type : {FJDZEnemyType::smallEnemy, FJDZEnemyType::middleEnemy, FJDZEnemyType::bigEnemy})
        spawn().MakeEnemy(type).SetPosition(Vec3{2, 2, 0});
    FJDZBombManager& bombs = *FJDZBombManager::instance;
    EXPECT_FALSE(bombs.bomb.activeSelf());
    bombs.AddABomb();
    EXPECT_TRUE(bombs.bomb.activeSelf());
    EXPECT_EQ(bombs.bombNumber->text, "X 1");
    PostInput(input_event::KeyChange{Key::Space, true});
    RunFrames(1);
    PostInput(input_event::KeyChange{Key::Space, false});
    RunFrames(1);
    // The three kinds are worth 100, 300 and 1000.
    EXPECT_EQ(game().score, 1400);
    EXPECT_EQ(bombs.bombNumber->text, "X 0");
    EXPECT_FALSE(bombs.bomb.activeSelf());
    // Long enough for the 0.2 s blast and the explosions to finish, yet the game is still under
    // one second old, so the spawner has sent nothing that would fill the list again.
    RunSeconds(0.5f);
    EXPECT_FALSE(bombs.isCanBomb);
    EXPECT_TRUE(enemies().empty());
    const Node later = spawn().MakeEnemy(FJDZEnemyType::smallEnemy);
    RunFrames(2);
    EXPECT_FALSE(later.Get<FJDZEnemy>().isDeath) << "the blast is over";
    bombs.AddABomb();
    Tap(bombs.bomb);
    EXPECT_TRUE(later.Get<FJDZEnemy>().isDeath) << "the button drops one too";
    EXPECT_EQ(bombs.bombs.count, 0);
}

TEST_F(PlaneWorld, ADoubleGunAwardFiresBothSideGunsForTenSecondsAndAgainFromASecondOne) {
    Open("plane_shooter");
    PointAt({0, -2, 0});
    FJDZPlayer& player = *game().fjPlayer;
    EXPECT_TRUE(player.fjdzGunTop->firing());
    // Half a unit above the plane, so it is caught within the two frames.
    spawn().MakeAward(0).SetPosition(Vec3{0, -1.5f, 0});
    RunFrames(2);
    EXPECT_EQ(player.guns.gunCount, 2);
    EXPECT_FALSE(player.fjdzGunTop->firing());
    EXPECT_TRUE(player.fjdzGunLeft->firing() && player.fjdzGunRight->firing());
    RunSeconds(6);
    spawn().MakeAward(0).SetPosition(Vec3{0, -1.5f, 0});
    // That is 15 s after the first award but only 9 s after the second, so two guns now prove that
    // the second restarted the countdown. The further 1.2 s passes its end.
    RunSeconds(9);
    EXPECT_EQ(player.guns.gunCount, 2) << "ten seconds from the second";
    RunSeconds(1.2f);
    EXPECT_EQ(player.guns.gunCount, 1);
    EXPECT_TRUE(player.fjdzGunTop->firing());
    EXPECT_FALSE(player.fjdzGunLeft->firing());
    spawn().MakeAward(1).SetPosition(Vec3{0, -1.5f, 0});
    RunFrames(2);
    EXPECT_EQ(FJDZBombManager::instance->bombs.count, 1);
}

TEST_F(PlaneWorld, AnEnemyThatTouchesThePlaneEndsTheGameAndPanelsBehindTheEndDoNotRestartIt) {
    const Node root = Open("plane_shooter");
    PointAt({0, -2, 0});
    // Puts something in hand for the end of the game to clear, as the count of 0 below checks.
    FJDZBombManager::instance->AddABomb();
    // By now the spawner has sent an enemy of its own, so the empty list afterwards covers more
    // than the one placed here.
    RunSeconds(1.5f);
    const Node plane = game().fjPlayer->node();
    // The big enemy's box reaches 0.8 down to -2.0 and the plane's 0.4 up to -1.6, so they overlap
    // from the start.
    spawn().MakeEnemy(FJDZEnemyType::bigEnemy).SetPosition(Vec3{0, -1.2f, 0});
    RunFrames(2);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(game().gameState, GameState::GameOver);
    EXPECT_FALSE(plane);
    EXPECT_TRUE(enemies().empty());
    EXPECT_EQ(FJDZBombManager::instance->bombs.count, 0);
    // As the frame's help or rank panel calls the game when it closes, and as Escape would.
    game().PauseGame(false);
    game().continueGame();
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    EXPECT_EQ(game().gameState, GameState::GameOver);
    // Had any of these calls set the game going, five seconds would be ample for a spawner that
    // sends a small enemy every second.
    RunSeconds(5);
    EXPECT_TRUE(enemies().empty()) << "the spawner is stopped";
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_TRUE(root);
}

TEST_F(PlaneWorld, EscapeAndTheFramesPanelsPauseAndResume) {
    Open("plane_shooter");
    Park();
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    PostInput(input_event::KeyChange{Key::Escape, false});
    RunFrames(1);
    EXPECT_EQ(game().gameState, GameState::Pause);
    EXPECT_EQ(Time::scale, 0);
    // Frames still run while the scale is 0, which is how the second Escape is read and can resume
    // the game.
    PostInput(input_event::KeyChange{Key::Escape, true});
    RunFrames(1);
    EXPECT_EQ(game().gameState, GameState::Runing);
    EXPECT_EQ(Time::scale, 1);
    // Called directly, both change the state at once, with no frame in between.
    game().pauseGame();
    EXPECT_EQ(game().gameState, GameState::Pause);
    game().continueGame();
    EXPECT_EQ(Time::scale, 1);
}

TEST_F(PlaneWorld, ThePlaneFollowsThePointerButNeverLeavesItsBox) {
    Open("plane_shooter");
    const Node plane = game().fjPlayer->node();
    PointAt({1, -1, 0});
    EXPECT_NEAR(plane.position().x, 1, 0.02f);
    EXPECT_NEAR(plane.position().y, -1, 0.02f);
    PostInput(input_event::MouseMove{Vec2{0, 0}});  // the screen's bottom left
    RunFrames(1);
    PostInput(input_event::MouseButton{0, true, Vec2{0, 0}});
    RunFrames(1);
    // Moves the pointer by one pixel each frame with the button held, so the plane is pressed
    // against its corner by a drag and not just by a single jump.
    for (int frame = 0; frame < 10; ++frame) {
        PostInput(input_event::MouseMove{Vec2{0, 0} + Vec2{0, frame % 2}});
        RunFrames(1);
        EXPECT_GE(plane.position().x, Bounds::kMinX);
        EXPECT_GE(plane.position().y, Bounds::kMinY);
    }
    PostInput(input_event::MouseButton{0, false, Vec2{1920, 1080}});
    PostInput(input_event::MouseMove{Vec2{1920, 1080}});
    RunFrames(1);
    EXPECT_LE(plane.position().y, Bounds::kMaxY);
    EXPECT_EQ(plane.position().z, 0);
    // Once the button is up, no drag point is kept.
    EXPECT_EQ(game().fjPlayer->lastMousePosition, Vec3{0});
}

TEST_F(PlaneWorld, TheSkyScrollsAndComesRound) {
    const Node root = Open("plane_shooter");
    const Node tile = root.Find("Background").ChildAt(0);
    RunSeconds(1);
    // The tile starts at 0 and scrolls 2 units a second.
    EXPECT_NEAR(tile.position().y, -2, 0.05f);
    RunSeconds(3.3f);
    // After 4.3 s it has gone 8.6 down, more than its height of 8.52, so it has been lifted by two
    // heights, 17.04, to about 8.44.
    EXPECT_NEAR(tile.position().y, -8.6f + 17.04f, 0.1f);
}

class PlaneBot : public PlaneWorld, public testing::WithParamInterface<int> {};

TEST_P(PlaneBot, ShootsItsWayToAScore) {
    // Seeded before the scene opens, so that whatever it draws at random from then on repeats for
    // the same parameter.
    Random() = RandomSource(GetParam());
    Open("plane_shooter");
    const kit::Bot& bot = *kit::BotOf("plane_shooter");
    // Counts turns of the bot at 60 a second; a key press takes a frame more than other turns, so
    // the run is at least ninety seconds long.
    for (int frame = 0; frame < 90 * 60 && game().running(); ++frame) {
        if (const auto move = bot()) {
            if (move->kind == kit::BotMove::Kind::Key) {
                PostInput(input_event::KeyChange{move->key, true});
                RunFrames(1);
                PostInput(input_event::KeyChange{move->key, false});
            } else {
                PostInput(input_event::MouseMove{move->to});
            }
        }
        RunFrames(1);
    }
    EXPECT_TRUE(game().running()) << "it lasts ninety seconds";
    EXPECT_GE(play.result, 4000);
}

// `Range` leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, PlaneBot, testing::Range(1, 7));

/// Plays with the bot until the score, then flies into the nearest enemy.
void PlayToScoreAndCrash(Driver& app, int score) {
    const kit::Bot& bot = *kit::BotOf("plane_shooter");
    // Ends at the score or after 3600 turns, whichever comes first; the check after the loop fails
    // if the turns ran out. The game is still going on return, and callers end it with `Crash`.
    for (int frame = 0; frame < 60 * 60 && FJDZGameManager::instance->score < score; ++frame)
        if (const auto next = bot()) {
            if (next->kind == kit::BotMove::Kind::Key)
                app.PressKey(next->key);
            else
                app.PointerMove(next->to);
        } else {
            app.StepFrames(1);
        }
    EXPECT_GE(FJDZGameManager::instance->score, score);
}

// One step of a chase, to be repeated until it returns true: points at the first listed enemy that
// is low enough, then runs a frame. The height 3 is just above the plane's upper limit of 2.96, so
// higher enemies are passed over.
bool Crash(Driver& app) {
    for (const FJDZEnemy* enemy : World::FindAll<FJDZEnemy>())
        if (enemy->node().position().y < 3) {
            app.PointerMove(app.ScreenPointOf(enemy->node().position()));
            break;
        }
    app.StepFrames(1);
    return FJDZGameManager::instance->gameState == GameState::GameOver;
}

class PlaneShooter : public OnScreens {};

TEST_P(PlaneShooter, IsFlownByThePointerToAScoreAndToItsEnd) {
    Enter("plane_shooter", GetParam().stage);
    Random() = RandomSource(5);
    PlayToScoreAndCrash(*this, 1500);
    FJDZBombManager::instance->AddABomb();
    StepFrames(2);
    SaveShot("plane_shooter_play");
    ASSERT_TRUE(StepUntil([this] { return Crash(*this); }, 20));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    EXPECT_TRUE(ShowsText("游戏结束") || ShowsText("Game over"));
    SaveShot("plane_shooter_over");
    // Read before leaving, to compare with the record that the server holds afterwards.
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaneShooter, ScreensOf(3, 4), NameOfScreen);

class PlaneShooterForEyes : public SimultaneousTest {};

TEST_F(PlaneShooterForEyes, ShowsEnemiesToTheLeftEyeAndBulletsAndAwardsToTheRight) {
    Enter("plane_shooter", 0);
    Random() = RandomSource(2);
    PlayToScoreAndCrash(*this, 600);
    FJDZSpawn& spawn = *FJDZGameManager::instance->spawn;
    const Node enemy = spawn.MakeEnemy(FJDZEnemyType::middleEnemy);
    enemy.SetPosition(Vec3{3, 1, 0});
    const Node award = spawn.MakeAward(1);
    award.SetPosition(Vec3{-3, 1, 0});
    StepFrames(2);
    SaveShot("plane_shooter_simultaneous");
    // Holds everything in place while the eyes are compared one node at a time. The scale must be
    // back at 1 before the chase, which needs a running game.
    Time::scale = 0;
    ExpectForOneEye(enemy, SteroSide::Left);
    ExpectForOneEye(award, SteroSide::Right);
    ExpectForOneEye(World::FindAll<FJDZBullet>().front()->node(), SteroSide::Right);
    Time::scale = 1;
    ASSERT_TRUE(StepUntil([this] { return Crash(*this); }, 20));
    Step(0.5f);
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

TEST_F(PlaneShooterForEyes, TheHelpPanelFreezesEverythingUntilItCloses) {
    Enter("plane_shooter", 2);
    // The first enemy comes at 1 s, so after three there is one for `front()` to return.
    Step(3);
    const FJDZEnemy& enemy = *World::FindAll<FJDZEnemy>().front();
    EXPECT_EQ(enemy.node().Get<Stero2D>().offset, QZController::checkData->disPix) << "the trained disparity";
    Tap("HelpTipsBtn");
    EXPECT_EQ(FJDZGameManager::instance->gameState, GameState::Pause);
    // Both positions are taken after the pause, so they must match exactly two seconds later.
    const float y = enemy.node().position().y;
    const Vec3 tile = FJDZGameManager::instance->node().parent().parent().Find("Background").ChildAt(0).position();
    Step(2);
    EXPECT_EQ(enemy.node().position().y, y);
    EXPECT_EQ(FJDZGameManager::instance->node().parent().parent().Find("Background").ChildAt(0).position(), tile);
    EXPECT_EQ(Time::scale, 0);
    Tap("HelpTipsBtn");
    EXPECT_EQ(FJDZGameManager::instance->gameState, GameState::Runing);
    EXPECT_EQ(Time::scale, 1);
    Step(0.5f);
    EXPECT_LT(enemy.node().position().y, y);
}

class PlaneShooterInStimulation : public AppTest {};

TEST_F(PlaneShooterInStimulation, FliesOverTheMovingGratings) {
    Enter("plane_shooter", 4);
    // With the spawner stopped, no new enemy comes down to end the game during the check.
    FJDZGameManager::instance->spawn->StopGame();
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::plane_shooter
