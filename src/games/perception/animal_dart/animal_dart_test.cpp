/*
 * Checks the game at three depths. Plain tests work the numbers of a level's plan, the flight, the
 * tally and the trigger with no scene. The AnimalDartRules tests open the scene in a test world
 * and read what `play` was told to show. The last two classes go through the whole app, with
 * screenshots, one of them played by the game's own bot. A throw needs one tap before it to arm
 * the trigger, and a dart back on its launcher.
 */
#include "dart_game.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "mainscene/frame/ui_frame.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::animal_dart {
namespace {

TEST(AnimalDartLevels, GiveMoreTimeDartsAndTargetAndFasterAnimalsUpToThirtyUnits) {
    // Level n asks for 30(n + 1) points in 60(n + 1) seconds with 15(n + 1) darts, and sends 100 +
    // 30n animals at 3 + n units a second. Level 27 just reaches a speed of 30; level 40 would
    // give 43, so its row shows the cap while the other numbers still grow.
    const struct {
        int level, target, seconds, darts, animals;
        float speed;
    } cases[] = {{0, 30, 60, 15, 100, 3},
                 {1, 60, 120, 30, 130, 4},
                 {2, 90, 180, 45, 160, 5},
                 {27, 840, 1680, 420, 910, 30},
                 {40, 1230, 2460, 615, 1300, 30}};
    for (const auto& [level, target, seconds, darts, animals, speed] : cases) {
        const LevelPlan plan = LevelPlan::Of(level);
        EXPECT_EQ(plan.target, target) << level;
        EXPECT_EQ(plan.seconds, seconds) << level;
        EXPECT_EQ(plan.darts, darts) << level;
        EXPECT_EQ(plan.animals, animals) << level;
        EXPECT_EQ(plan.speed, speed) << level;
    }
}

TEST(AnimalDartFlight, RisesAtEightTurnsAtTwoComesBackAtSixteenAndIsReadyOnceBelowTheBottom) {
    Flight flight;
    float y = Flight::kBottom;
    EXPECT_FALSE(flight.Advance(y, 0.1f).reset);
    EXPECT_EQ(flight.Advance(y, 0.1f).y, y) << "still until thrown";
    flight.Start();
    ASSERT_TRUE((flight.isMoving && flight.out()));
    // Half a second at 8 climbs 4 units, from -3 to 1, and an eighth more reaches 2. The next step
    // turns first and then falls 2 units at 16, to 0; the one after it falls 3, to the bottom.
    y = flight.Advance(y, 0.5f).y;
    EXPECT_FLOAT_EQ(y, 1);
    y = flight.Advance(y, 0.125f).y;
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_TRUE(flight.out()) << "turns on the next frame, at the height";
    y = flight.Advance(y, 0.125f).y;
    EXPECT_FLOAT_EQ(flight.speed, Flight::kBack);
    EXPECT_FLOAT_EQ(y, 0);
    y = flight.Advance(y, 0.1875f).y;
    EXPECT_FLOAT_EQ(y, -3);
    EXPECT_FALSE(flight.Advance(y, 0).reset) << "the bottom itself is not below it";
    // This step leaves the dart at -3.16, and the reset is reported by the next call, which is
    // given that height.
    y = flight.Advance(y, 0.01f).y;
    const Flight::Step back = flight.Advance(y, 0.01f);
    EXPECT_TRUE(back.reset);
    EXPECT_FALSE(flight.isMoving || flight.isCanMove);
    EXPECT_FLOAT_EQ(flight.speed, Flight::kLaunch);

    Flight struck;
    struck.Start();
    struck.Strike();
    EXPECT_FALSE(struck.out());
    EXPECT_FLOAT_EQ(struck.Advance(0, 0.25f).y, -4) << "back at once from where it struck";
}

TEST(AnimalDartTally, TheLastDartEndsTheLevelAndTheTargetWinsIt) {
    Tally tally = Tally::For(LevelPlan::Of(0));
    for (int thrown = 1; thrown < 15; ++thrown) EXPECT_FALSE(tally.Throw()) << thrown;
    EXPECT_TRUE(tally.Throw());
    EXPECT_EQ(tally.darts, 0);
    EXPECT_TRUE(tally.Throw()) << "never below none";
    EXPECT_EQ(tally.darts, 0);
    EXPECT_FALSE(tally.Add(29));
    EXPECT_FALSE(tally.won());
    EXPECT_TRUE(tally.Add(1));
    // 28 and 5 make 33.
    EXPECT_TRUE((Tally{30, 5, 28}.Add(5))) << "over the target too";
}

TEST(AnimalDartTrigger, ThrowsOnAPressOnlyOnceARelease) {
    // Each row: input frames of (over a control, pressed, released), and what each fires.
    struct Frame {
        bool overControl, pressed, released, fires;
    };
    // In the second row the first release arms the trigger, the press on the control disarms it
    // and the release after that arms it again, so only the fifth frame fires.
    const std::vector<std::vector<Frame>> cases{
        // The first tap of the game only makes the next one throw.
        {{false, true, false, false}, {false, false, true, false}, {false, true, false, true}},
        // A touch on a control, held and released: the release after it throws nothing either.
        {{false, false, true, false},
         {true, true, false, false},
         {true, false, false, false},
         {false, false, true, false},
         {false, true, false, true}},
        // Once armed, every press throws.
        {{false, false, true, false}, {false, true, false, true}, {false, true, false, true}},
    };
    for (size_t row = 0; row < cases.size(); ++row) {
        // New for each row, since it carries its state from frame to frame.
        Trigger trigger;
        for (size_t i = 0; i < cases[row].size(); ++i) {
            const Frame& frame = cases[row][i];
            EXPECT_EQ(trigger.Fire(frame.overControl, frame.pressed, frame.released), frame.fires) << row << ", " << i;
        }
    }
}

// The helpers reach the game through Ins, which is null until the scene is open.
class AnimalDartRules : public GameWorldTest {
protected:
    static BiShouSuManager& Game() { return *BiShouSuManager::Ins; }
    static BiShouSuArrow& Dart() { return *Game().arrowObj; }
    /// Open grass, clear of the count of darts.
    static constexpr Vec2 kGrass{500, 600};

    void OpenQuiet() {
        Open("animal_dart");
        // No animal but those that a test puts on the field.
        Game().aniParent.DestroyChildren();
        // Only the first template stays, the dog of 4 points, so the scores are known. The spawner
        // still runs and may send more dogs later in the test.
        Game().aniObjList = {Game().aniObjList[0]};
        RunFrames(1);
    }
    // The press finds the trigger unarmed and throws nothing; its release arms it.
    static void Arm() { Tap(kGrass); }
    /// A still animal of the first kind, at a place in the field.
    static BiShouSuAni& Place(Vec2 at) {
        const Node animal = Node::Instantiate(Game().aniObjList[0], Game().aniParent);
        animal.SetLocalPosition(Vec3{at, 0});
        auto& runner = animal.Get<BiShouSuAni>();
        runner.Run(0);
        return runner;
    }
    static void UntilReady() {
        // A full flight of 5 units up at 8 and 5 down at 16 takes about 0.94 s.
        ASSERT_TRUE(RunUntil([] { return !Dart().isMoving(); }, 3));
    }
    std::string Darts() { return Game().jianNumText->text; }
};

TEST_F(AnimalDartRules, OpensWithTheFirstLevelsTargetDartsAndClockAndAnAnimalOnTheWay) {
    Open("animal_dart");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "30");
    EXPECT_EQ(Darts(), "15支");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_FALSE(Game().isGameOver);
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59");
    ASSERT_EQ(Game().aniParent.childCount(), 1);
    const Node animal = Game().aniParent.ChildAt(0);
    EXPECT_NEAR(animal.localPosition().x, BiShouSuManager::kSpawnX + 3, 0.06f) << "three units a second";
    EXPECT_LE(std::abs(animal.localPosition().y), 1.8f);
    EXPECT_NEAR(animal.forward().x, 1, 1e-5f) << "runs across the field";
    EXPECT_NEAR(animal.up().y, 1, 1e-5f) << "its up axis runs up the field, along the dart's way";
    EXPECT_NEAR(Dart().node().forward().y, 1, 1e-5f) << "the dart's z axis points up the field";
    EXPECT_EQ(Dart().node().position(), (Vec3{0, -3, Dart().node().position().z}));
    // The figure stands on the grass, towards the viewer.
    EXPECT_LT(animal.Find("Stand/Turn/Figure").up().z, -0.99f);
    // The next comes 3 to 6 s after the first.
    RunSeconds(1.9f);
    // 2.9 s have passed, less than the shortest wait; 3.2 s more go beyond the longest.
    EXPECT_EQ(Game().aniParent.childCount(), 1);
    ASSERT_TRUE(RunUntil([] { return Game().aniParent.childCount() == 2; }, 3.2f));
    RunSeconds(7);
    EXPECT_FALSE(animal) << "an animal lives 10 s at most";
}

TEST_F(AnimalDartRules, TheFirstTapOnlyArmsThenATapThrowsAndAPressInFlightUsesNoDart) {
    OpenQuiet();
    // Clears the sounds started so far, so that the check below sees only what the taps start.
    Audio::TakeStarted();
    Tap(kGrass);
    EXPECT_FALSE(Dart().isMoving());
    EXPECT_EQ(Darts(), "15支");
    Tap(kGrass);
    EXPECT_TRUE(Dart().isMoving());
    EXPECT_EQ(Darts(), "14支");
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("throw"));
    // The trigger fires for this press too, but the manager drops it while the dart is moving,
    // before a dart is counted.
    Tap(kGrass);
    EXPECT_EQ(Darts(), "14支");
    EXPECT_EQ(Game().totalJianNum, 14);
}

TEST_F(AnimalDartRules, TheDartTurnsAtTwoAndIsReadyAgainBelowTheBottom) {
    OpenQuiet();
    Arm();
    Tap(kGrass);
    float highest = -3;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, Dart().node().position().y);
            return Dart().flight.speed < 0;
        },
        2));
    EXPECT_GE(highest, 2);
    EXPECT_LT(highest, 2 + 8 / 60.f + 1e-4f) << "turns on the first frame at the height";
    UntilReady();
    EXPECT_EQ(Dart().node().localPosition(), BiShouSuArrow::kReady);
    EXPECT_EQ(Dart().flight.speed, Flight::kLaunch);
    Tap(kGrass);
    EXPECT_TRUE(Dart().isMoving()) << "throws again";
}

TEST_F(AnimalDartRules, AStrikeCountsTheAnimalsPointsAndReelsItInAndTheDartOnItsWayBackStrikesNothing) {
    OpenQuiet();
    // The dog's box is 1.08 wide along the dart's way, so its lower edge is at -0.04. The dart's
    // box reaches 0.6 ahead of it, so they meet with the dart near -0.64, still on its way out.
    BiShouSuAni& first = Place({0, 0.5f});
    Arm();
    Audio::TakeStarted();
    Tap(kGrass);
    ASSERT_TRUE(RunUntil([&] { return first.isDie; }, 1));
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("strike"));
    EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(first.score));
    EXPECT_EQ(Game().curScore, first.score);
    EXPECT_EQ(Dart().hitAniTrans, Ref<BiShouSuAni>(first));
    EXPECT_LT(Dart().flight.speed, 0);
    // A second animal in the way back is passed by.
    BiShouSuAni& second = Place({0, -1.5f});
    RunFrames(3);
    // The strike sets the animal level with the dart, and both then take the same step in each
    // frame.
    EXPECT_NEAR(first.node().position().y, Dart().node().position().y, 1e-4f) << "it follows the dart";
    // `first` belongs to this node and goes with it, so the node's handle is what can be asked
    // later.
    const Node held = first.node();
    UntilReady();
    EXPECT_FALSE(second.isDie);
    RunFrames(1);
    EXPECT_FALSE(held) << "the reeled animal goes as the dart comes back";
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "4") << "a dog";
}

TEST_F(AnimalDartRules, ReachingTheTargetWithAStrikeWinsTheLevelAtOnceAndTheNextAsksMore) {
    OpenQuiet();
    // Adds to the score: 28 stays below the target, and the dog's 4 points make 32.
    Game().SetScore(28);
    Place({0, 1});
    Arm();
    Tap(kGrass);
    ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 1));
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "游戏胜利 \n 本次得分：32 \n 目标分数：30");
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_EQ(Game().totalJianNum, 14) << "with darts left";
    EXPECT_EQ(play.gameOvers, 0);
    const std::string time = play.shown.at(kit::Slot::Time);
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), time) << "the clock stops";
    Tap(kGrass);
    EXPECT_EQ(Darts(), "14支") << "no throw under the panel";

    play.PressPanelButton();
    EXPECT_EQ(Game().curLevel, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "60");
    EXPECT_EQ(Darts(), "30支");
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "119");
    // StartGame leaves the animals on the field, so some may be from the level before; the last
    // one is taken as the new level's, at 3 + 1 units a second.
    const auto runners = Game().aniParent.FindAllInTree<BiShouSuAni>();
    ASSERT_FALSE(runners.empty());
    EXPECT_EQ(runners.back()->speed, 4);
}

TEST_F(AnimalDartRules, TheLastDartEndsTheLevelAsItFliesAndBelowTheTargetTheGameIsOver) {
    OpenQuiet();
    Arm();
    // Each dart must be back before the next tap, or that tap would use none and the count would
    // stop short of 1.
    for (int dart = 0; dart < 14; ++dart) {
        Tap(kGrass);
        UntilReady();
    }
    EXPECT_EQ(Darts(), "1支");
    EXPECT_EQ(play.gameOvers, 0);
    Tap(kGrass);
    // The count reaches 0 and the game ends at the throw itself, without waiting for the dart to
    // come back.
    EXPECT_EQ(Darts(), "0支");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.levelPanel);
    EXPECT_TRUE(Game().isGameOver);
}

TEST_F(AnimalDartRules, TheClockEndsTheLevelAfterItsMinute) {
    OpenQuiet();
    // 59 whole seconds are gone, so 1 is shown; 0.6 s more passes the sixtieth.
    RunSeconds(59.5f);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
}

TEST_F(AnimalDartRules, TheBotWinsTheFirstLevelWithinItsMinute) {
    Open("animal_dart");
    const kit::Bot& bot = *kit::BotOf("animal_dart");
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            return play.levelPanel || play.gameOvers > 0;
        },
        61));
    ASSERT_TRUE(play.levelPanel);
    EXPECT_GE(Game().curScore, 30);
    // The last dart ends the level as it is thrown, before it can strike, so a win leaves at least
    // one.
    EXPECT_GT(Game().totalJianNum, 0);
}

class AnimalDart : public OnScreens {
protected:
    static BiShouSuManager& Game() { return The<BiShouSuManager>(); }
    // The bot may tap in each step before `done` is asked, and the first true answer ends the run.
    void PlayUntil(const std::function<bool()>& done, float seconds) {
        const kit::Bot& bot = *kit::BotOf("animal_dart");
        ASSERT_TRUE(StepUntil(
            [&] {
                if (const auto move = bot()) Tap(move->from);
                return done();
            },
            seconds));
    }
};

TEST_P(AnimalDart, IsPlayedByTapsThroughALevelToTheNextAndEndsWhenTheDartsRunOut) {
    Enter("animal_dart", GetParam().stage);
    Tap("HelpTipsBtn");
    Step(0.4f);
    SaveShot("animal_dart_help");
    Tap("HelpTipsBtn");
    ExpectClearOfTheFrame({Game().jianNumText->node().parent()});
    // Strikes give 4 or 5 points, so 12 takes at least three of them and is still short of the 30
    // that would end the level. The held animal puts a reeled one in the picture.
    PlayUntil([] { return Score() >= 12 && Game().arrowObj->hitAniTrans; }, 40);
    SaveShot("animal_dart_play");
    StepFrames(6);
    SaveShot("animal_dart_play2");
    PlayUntil([] { return QZController::UI->levelCompletePanel.active(); }, 60);
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Target: 30" : "目标分数：30"));
    SaveShot("animal_dart_won");
    PressLevelButton();
    EXPECT_EQ(Game().curLevel, 1);
    EXPECT_TRUE(ShowsText(GetParam().english ? "30 darts" : "30支"));
    // Throws at random until the darts are gone.
    ASSERT_TRUE(StepUntil(
        [this] {
            // Taps while the dart flies are ignored, so 30 darts at about 0.94 s each are gone in
            // roughly half a minute, well before the level's 120 s.
            Tap(Vec2{500, 600});
            return Time::scale == 0;
        },
        60));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    const int score = Game().curScore;
    // 60 is the second level's target, and reaching it would have won the level instead.
    EXPECT_LT(score, 60);
    EXPECT_EQ(Score(), score) << "the level's own score";
    SaveShot("animal_dart_over");
    Leave();
    // Compared with the copy taken before leaving, since the manager belongs to the scene that was
    // left.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnimalDart, ScreensOf(3, 4), NameOfScreen);

class AnimalDartPlain : public AppTest {};

TEST_F(AnimalDartPlain, EveryKindOfAnimalRunsOnTheGrassAndTheDartFliesOnItsRopeUpTheField) {
    Enter("animal_dart", 3);
    auto& game = The<BiShouSuManager>();
    const float rows[] = {1.5f, -1.2f, 0.3f, -0.2f, 1.1f};
    for (int kind = 0; kind < std::ssize(game.aniObjList); ++kind) {
        const Node animal = Node::Instantiate(game.aniObjList[kind], game.aniParent);
        // The five stand at x = -7.5, -3.9, -0.3, 3.3 and 6.9, each at its own height. The third,
        // the pony, is about 3.2 long and so lies across the dart's way at x = 0.
        animal.SetLocalPosition({-7.5f + 3.6f * static_cast<float>(kind), rows[kind], 0});
        animal.Get<BiShouSuAni>().Run(0.5f);
    }
    // The first tap arms, the second throws.
    Tap(Vec2{500, 600});
    Tap(Vec2{500, 600});
    ASSERT_TRUE(StepUntil([&] { return game.arrowObj->node().position().y > -1; }, 2));
    SaveShot("animal_dart_kinds");
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(game.arrowObj->hitAniTrans); }, 2));
    StepFrames(8);
    SaveShot("animal_dart_reeled");
}

TEST_F(AnimalDartPlain, OverTheGratingsTheMeadowStepsAsideAndTheRigsLightIsLeftAsItWas) {
    Login();
    // Read before the game opens, because the game turns this shared light when it starts and puts
    // it back when it is destroyed.
    const Vec3 light = SteroController::_instance->directionalLight.euler();
    Enter("animal_dart", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("animal_dart_4");
    Leave();
    const Vec3 after = SteroController::_instance->directionalLight.euler();
    EXPECT_NEAR(glm::distance(after, light), 0, 1e-3f);
}

}  // namespace
}  // namespace orvanta::animal_dart
