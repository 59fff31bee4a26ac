/*
 * Checks the endless runner at three depths. The first tests call the rules directly with plain
 * numbers and build no scene. The next open the game in a world and drive it with taps, keys and
 * frames, reading state back through the static `instance` pointers of the scenes, the manager and
 * the runner. The last go through the whole app, with its frame, help, replay and server records.
 * A run is reached through the title's Play button, so tests wait for the manager's `instance`
 * before they touch the run.
 */
#include "blocks.h"
#include "engine/base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "runner_game.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::side_runner {
namespace {

using S = Wujinxiaoqiu_PlayerMoveStatus;

// The move depends on the status alone: running gives the first jump, the first jump gives the
// second, and the second or death gives nothing.
TEST(SideRunnerRules, ATapJumpsFromTheGroundAndOnceMoreInTheAirButNeverAThirdTime) {
    EXPECT_EQ(OnTap(S::Run), JumpMove::Jump);
    EXPECT_EQ(OnTap(S::Jump), JumpMove::DoubleJump);
    EXPECT_EQ(OnTap(S::DoubleJump), JumpMove::None);
    EXPECT_EQ(OnTap(S::Die), JumpMove::None);
    // A force of 1.5 and then 1 times the jump power, for one step.
    EXPECT_FLOAT_EQ(JumpLift(JumpMove::Jump), 12);
    EXPECT_FLOAT_EQ(JumpLift(JumpMove::DoubleJump), 8);
}

// A step of zero seconds tries the threshold on the given metre alone. The starting speed is built
// from the level, so at level 5 it is 5 + 3 × 4 = 17, and passing 250 m makes it 20. At level 7
// the pace is already 5 + 3 × 6 = 23 and stays there, whether at 350 m or 1000 m.
TEST(SideRunnerRules, EveryFiftyMetresUpToThreeHundredThePaceRisesByThree) {
    struct Case {
        float meterBefore;
        int levelBefore;
        bool levelsUp;
        float speedAfter;
    };
    for (const Case& c :
         {Case{49.9f, 1, false, 5}, Case{50, 1, true, 8}, Case{99, 2, false, 8}, Case{100, 2, true, 11},
          Case{250, 5, true, 20}, Case{300, 6, true, 23}, Case{350, 7, false, 23}, Case{1000, 7, false, 23}}) {
        Race race;
        race.GameLv = c.levelBefore;
        race.GameSpeed = Race::kStartSpeed + Race::kSpeedStep * static_cast<float>(c.levelBefore - 1);
        race.Meter = c.meterBefore;
        EXPECT_EQ(race.Run(0), c.levelsUp) << c.meterBefore;
        EXPECT_FLOAT_EQ(race.GameSpeed, c.speedAfter) << c.meterBefore;
    }
    // Run at 60 frames a second from the start: a level up at 50, 100, ... 300 m, each once.
    Race race;
    // Holds the metre at each frame where `Run` reported a level up. A threshold that fired twice
    // would make the list longer than six, and one that was skipped would make it shorter.
    std::vector<float> levelUps;
    for (int frame = 0; frame < 60 * 60; ++frame)
        if (race.Run(1.f / 60)) levelUps.push_back(race.Meter);
    ASSERT_EQ(levelUps.size(), 6u);
    // The metre moves in steps of a frame, so a level up is noticed at or a little after its mark.
    // The 0.4 leaves room for that overshoot.
    for (size_t i = 0; i < levelUps.size(); ++i) EXPECT_NEAR(levelUps[i], 50.f * float(i + 1), 0.4f);
    EXPECT_EQ(race.GameLv, 7);
    EXPECT_NEAR(race.ScrollSpeed, 1.1f, 1e-5f);
}

// Halves round away from zero: 0.5 gives 1 and 2.5 gives 3, where rounding to even would give 0
// and 2. The commas go in after the rounding, and a minus sign stays in front.
TEST(SideRunnerRules, NumbersShowWholeWithCommasAndTheMetresInPink) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{0.49f, "0"}, Case{0.5f, "1"}, Case{2.5f, "3"}, Case{999.4f, "999"},
                          Case{1234.6f, "1,235"}, Case{1234567, "1,234,567"}, Case{-1500, "-1,500"}})
        EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
    EXPECT_EQ(MeterText(57.6f), "58<color=#ff3366> m</color>");
}

TEST(SideRunnerRules, TheOverlayFadesOverTwoSecondsAndThenStops) {
    Fade fade;
    EXPECT_FLOAT_EQ(fade.Step(0.5f).value(), 0.75f);
    EXPECT_FLOAT_EQ(fade.Step(1.5f).value(), 0);
    EXPECT_FALSE(fade.Step(0.1f));
    fade.Out();
    EXPECT_FLOAT_EQ(fade.Step(1).value(), 0.5f);
    EXPECT_FLOAT_EQ(fade.Step(5).value(), 1);
    EXPECT_FALSE(fade.FadeOut_ing);
}

// The target is the runner's height plus 5, held between 5.5 and 7.5: 1.2 gives 6.2, 4 would give
// 9 and is cut to 7.5, and -3 would give 2 and is raised to 5.5. With no runner it is 6.
TEST(SideRunnerRules, TheCameraEasesToTheRunnersHeightPlusFiveWithinItsLimits) {
    struct Case {
        std::optional<float> runnerY;
        float target;
    };
    for (const Case& c : {Case{0, 5.5f}, Case{1.2f, 6.2f}, Case{4, 7.5f}, Case{std::nullopt, 6}, Case{-3, 5.5f}})
        EXPECT_FLOAT_EQ(CameraZoom::Target(c.runnerY), c.target);
    // The results fit 6 + 2 × step, with the step held to the last argument: 0.25 adds 0.5, while
    // 1 counts as 0.5 and adds 1.
    EXPECT_FLOAT_EQ(CameraZoom::Next(6, 2, 0.25f, 0.5f), 6.5f);
    EXPECT_FLOAT_EQ(CameraZoom::Next(6, 2, 1, 0.5f), 7);
}

// Each half-second step covers half of what is left to the current end, so the lift slows as it
// nears it. From -1 towards 0 it goes to -0.5 and then -0.25. By then a full second has passed and
// it turns, so the next step heads for -1: -0.25 - 0.75 × 0.5 = -0.625.
TEST(SideRunnerRules, ALiftEasesUpAndDownTurningEverySoManySeconds) {
    UpDown lift;
    lift.Speed = 1;
    lift.Start(-1, 1);
    EXPECT_EQ(lift.Up_Position, 0);
    EXPECT_EQ(lift.Down_Position, -1);
    float height = -1;
    height = lift.Step(height, 0.5f);
    EXPECT_FLOAT_EQ(height, -0.5f);
    height = lift.Step(height, 0.5f);  // and turns
    EXPECT_FLOAT_EQ(height, -0.25f);
    EXPECT_FALSE(lift.UpOrDown);
    height = lift.Step(height, 0.5f);
    EXPECT_FLOAT_EQ(height, -0.625f);
}

// Opens the real game for each test. `Time::scale` and `replayStartsWithRun` are static and
// outlive the world, so both are put back afterwards; a test that ended in the pause would
// otherwise leave time at a standstill for the next one.
class SideRunnerWorld : public GameWorldTest {
protected:
    void SetUp() override { Time::scale = 1; }
    void TearDown() override {
        Time::scale = 1;
        Wujinxiaoqiu_Scenes::replayStartsWithRun = false;
        GameWorldTest::TearDown();
    }
    static Wujinxiaoqiu_Scenes& scenes() { return *Wujinxiaoqiu_Scenes::instance; }
    static Wujinxiaoqiu_Game_Manager& game() { return *Wujinxiaoqiu_Game_Manager::instance; }
    static Wujinxiaoqiu_Player_Move& runner() { return *Wujinxiaoqiu_Player_Move::instance; }
    // The key is down for one frame and up for another, so the game sees a whole press and the
    // next one counts as new.
    static void Press(Key key) {
        PostInput(input_event::KeyChange{key, true});
        RunFrames(1);
        PostInput(input_event::KeyChange{key, false});
        RunFrames(1);
    }
    /// From the title, through its Play button and fade, to the run.
    void StartRun() {
        Open("side_runner");
        ASSERT_EQ(scenes().current().name(), kIntroScene);
        Tap(scenes().current().Find("Canvas/Play"));
        ASSERT_TRUE(RunUntil([] { return Wujinxiaoqiu_Game_Manager::instance != nullptr; }, 3));
        RunSeconds(0.3f);
    }
    /// Plays with the bot until `done`, for at most that long.
    static bool BotPlaysUntil(const std::function<bool()>& done, float seconds) {
        const kit::Bot& bot = *kit::BotOf("side_runner");
        return RunUntil(
            [&] {
                if (const auto move = bot()) Tap(move->from);
                return done();
            },
            seconds);
    }
};

TEST_F(SideRunnerWorld, EveryBlockCanBeRunAndABadRowIsTurnedDownWithItsLine) {
    Open("side_runner");
    const std::vector<BlockRow> blocks = kBlocks.Load();
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks.front().ground.find('_'), std::string::npos) << "the run starts on open ground";
    // Each row breaks a rule of its own: ground that is too short, an unknown sign in the ground,
    // a gap of four columns where `hops` below passes with three, a gap at the very edge, and a 9
    // among the coins.
    for (const char* bad :
         {"short ===== ..........", "odd =============x================ ..............................",
          "wide ==____======================== ..............................",
          "edge _============================= ..............................",
          "coins ============================== .........9...................."}) {
        EXPECT_THROW(kit::ReadLevelText<BlockRow>("levels/blocks", bad, ReadBlock), kit::LevelError) << bad;
    }
    const auto block = [](std::string_view ground) {
        return BlockRow{"block", std::string(ground), std::string(kBlockColumns, '.')};
    };
    // The same two blocks pass in this order and fail in the other, since only the first block of
    // the list must be ground throughout.
    const BlockRow meadow = block("=============================="), hops = block("======__=====__=====___=======");
    EXPECT_EQ(UnplayableBlocks({meadow, hops}), std::nullopt);
    // A gap, and a lift that sinks, come before the child can jump.
    for (const BlockRow& first : {hops, block("========^^^^^^================")})
        EXPECT_EQ(UnplayableBlocks({first, meadow}), "the first block, where the run starts, is all ground");
}

TEST_F(SideRunnerWorld, TheTitlesPlayButtonFadesToBlackForTwoSecondsAndOpensTheRun) {
    Open("side_runner");
    EXPECT_FALSE(play.trainingClock) << "the title is no training";
    EXPECT_TRUE(play.begun);
    // Kept across the change of parts: the handle tests true while the title stands and false once
    // it is destroyed.
    const Node title = scenes().current();
    Tap(title.Find("Canvas/Play"));
    // The two waits stand on either side of the two-second fade: at 1.9 s the title is still there
    // under an overlay about 0.95 opaque, and at 2.1 s the run has replaced it.
    RunSeconds(1.9f);
    EXPECT_TRUE(title);
    EXPECT_GT(title.Find("Canvas/Black_Screen").Get<Image>().color.a, 0.9f);
    RunSeconds(0.2f);
    EXPECT_FALSE(title);
    EXPECT_EQ(scenes().current().name(), kPlayScene);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(runner().status, S::Run);
}

TEST_F(SideRunnerWorld, ATapJumpsAndASecondJumpsAgainButAThirdDoesNothing) {
    StartRun();
    const float ground = runner().feet();
    // An empty spot of the screen, so the tap reaches the runner and not a button.
    Tap(Vec2{960, 400});
    EXPECT_EQ(runner().status, S::Jump);
    RunFrames(6);
    EXPECT_GT(runner().feet(), ground + 0.5f);
    Press(Key::Space);
    EXPECT_EQ(runner().status, S::DoubleJump);
    RunFrames(2);
    // Gravity lowers the upward speed from frame to frame. A third jump would push it back up, so
    // a smaller value after the tap shows that none came.
    const float rise = runner().velocity().y;
    Tap(Vec2{960, 400});
    RunFrames(2);
    EXPECT_EQ(runner().status, S::DoubleJump);
    EXPECT_LT(runner().velocity().y, rise) << "no third push";
    ASSERT_TRUE(RunUntil([] { return runner().status == S::Run; }, 3));
    EXPECT_NEAR(runner().feet(), ground, 0.05f);
    // A press on the pause button is no jump.
    Tap(scenes().current().Find("Canvas/Pause"));
    EXPECT_EQ(runner().status, S::Run);
    EXPECT_EQ(game().GS, Wujinxiaoqiu_GameState::Pause);
}

// The speed is read just short of each mark and just past it, which shows both that the blocks
// change pace there and that they do not change it sooner.
TEST_F(SideRunnerWorld, AtFiftyMetresTheBlocksGoFromFiveToEightAndTheNextLevelUpComesAtAHundred) {
    StartRun();
    EXPECT_EQ(game().spawner().Speed, 5);
    ASSERT_TRUE(BotPlaysUntil([] { return game().race.Meter >= 49.5f; }, 15));
    EXPECT_EQ(game().spawner().Speed, 5);
    ASSERT_TRUE(BotPlaysUntil([] { return game().race.Meter >= 50.2f; }, 1));
    EXPECT_EQ(game().spawner().Speed, 8);
    EXPECT_EQ(game().race.GameLv, 2);
    // The result drops the fraction, while the label rounds: 57.6 m is a result of 57 but is shown
    // as 58.
    EXPECT_EQ(play.result, static_cast<int>(game().race.Meter));
    ASSERT_TRUE(BotPlaysUntil([] { return game().race.Meter >= 99.5f; }, 10));
    EXPECT_EQ(game().spawner().Speed, 8);
    ASSERT_TRUE(BotPlaysUntil([] { return game().race.GameLv == 3; }, 1));
    EXPECT_EQ(game().spawner().Speed, 11);
    EXPECT_EQ(game().GS, Wujinxiaoqiu_GameState::Play);
    // Blocks are made under the run and go when it goes.
    for (const Node& block : {game().spawner().A_Zone, game().spawner().B_Zone})
        EXPECT_TRUE(block.IsInside(scenes().current()));
}

// The bot plays only until three coins are in. After that nobody taps, and the fall that follows
// must report the loss to the frame once, fill in the result window and leave the runner dead to
// further taps.
TEST_F(SideRunnerWorld, CoinsCountAndAFallIntoTheDeathZoneEndsTheRunOnce) {
    StartRun();
    ASSERT_TRUE(BotPlaysUntil([] { return game().GetMoney >= 3; }, 20));
    EXPECT_EQ(game().Gold_Label->text, std::to_string(game().GetMoney));
    // Left alone it runs into the first hole.
    ASSERT_TRUE(RunUntil([] { return game().GS == Wujinxiaoqiu_GameState::End; }, 30));
    EXPECT_EQ(runner().status, S::Die);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, static_cast<int>(game().race.Meter));
    EXPECT_TRUE(game().result_window.active());
    EXPECT_EQ(game().result_Gold_Label->text, FormatN0(float(game().GetMoney)));
    EXPECT_EQ(game().result_Meter_Label->text, FormatN0(game().race.Meter));
    // The frame's replay starts with the run.
    EXPECT_TRUE(Wujinxiaoqiu_Scenes::replayStartsWithRun);
    // The runner falling on through the zone, or entering it again, ends nothing more.
    const Node zone = scenes().current().Find("04_DeathZone");
    // The runner is lifted out of the zone first, because an enter event comes only when two
    // bodies that were apart begin to touch. Setting it back then makes a true second entry.
    runner().node().SetPosition({kRunnerX, 3, 0});
    RunFrames(3);
    runner().node().SetPosition(zone.position());
    RunFrames(3);
    EXPECT_EQ(play.gameOvers, 1);
    Tap(Vec2{960, 400});
    EXPECT_EQ(runner().status, S::Die);
}

// Goes through the three ways out of the pause. Each must set `Time::scale` back to 1: it is
// global, so loading another part does not reset it, and a fresh run would stand still.
TEST_F(SideRunnerWorld, ThePauseMenuStopsTimeAndGoesOnReplaysOrReturnsToTheTitle) {
    StartRun();
    RunSeconds(1);
    Tap(scenes().current().Find("Canvas/Pause"));
    EXPECT_EQ(Time::scale, 0);
    EXPECT_FALSE(play.trainingClock);
    EXPECT_FLOAT_EQ(game().Black_screen->color.a, 0.4f);
    const float meter = game().race.Meter;
    // Frames go on being stepped while the scale is 0. The metre must therefore be exactly the
    // same afterwards, not merely close.
    RunSeconds(1);
    EXPECT_EQ(game().race.Meter, meter);
    Tap(Vec2{300, 300});
    EXPECT_EQ(runner().status, S::Run) << "no jump in the pause";
    Tap(scenes().current().Find("Canvas/PauseMenu/Go"));
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(game().Black_screen->color.a, 0);
    RunSeconds(0.5f);
    EXPECT_GT(game().race.Meter, meter);

    Tap(scenes().current().Find("Canvas/Pause"));
    const Node run = scenes().current();
    Tap(run.Find("Canvas/PauseMenu/Replay"));
    RunFrames(1);
    EXPECT_FALSE(run);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(scenes().current().name(), kPlayScene);
    EXPECT_LT(game().race.Meter, 0.2f);

    // Looked up again from `current()`, since the replay destroyed the earlier canvas together
    // with its buttons.
    Tap(scenes().current().Find("Canvas/Pause"));
    Tap(scenes().current().Find("Canvas/PauseMenu/Main"));
    RunFrames(1);
    EXPECT_EQ(scenes().current().name(), kIntroScene);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(play.trainingClock);
}

// Blocks are drawn at random, so one lucky order would prove little; three seeds give three
// courses. The seed is set before the game opens, so that draws made while it is being built are
// covered as well. 320 m lies past the last level up at 300.
TEST_F(SideRunnerWorld, TheBotRunsPastThreeHundredMetresAtTheTopPace) {
    for (const int seed : {1, 2, 3}) {
        SeedRandom(seed);
        StartRun();
        ASSERT_TRUE(
            BotPlaysUntil([] { return game().race.Meter >= 320 || game().GS == Wujinxiaoqiu_GameState::End; }, 60));
        EXPECT_EQ(game().GS, Wujinxiaoqiu_GameState::Play) << "seed " << seed << " at " << game().race.Meter << " m";
        EXPECT_EQ(game().spawner().Speed, 23);
        World::Clear();
    }
}

// Plays the game in the app once for each screen of the list below, and saves pictures along the
// way.
class SideRunner : public OnScreens {};

TEST_P(SideRunner, IsRunByTappingToAScoreAndToItsEnd) {
    Enter("side_runner", GetParam().stage);
    // The overlay takes two seconds to clear when a part opens, so the picture is taken just after
    // that.
    Step(2.2f);
    SaveShot("side_runner_title");
    Tap(World::Find<Wujinxiaoqiu_Intro_GUI_Manager>()->node().parent().Find("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return Wujinxiaoqiu_Game_Manager::instance != nullptr; }, 4));
    const kit::Bot& bot = *kit::BotOf("side_runner");
    bool jumpShot = false;
    // Stops at 60 m or after 1200 passes, whichever comes first, so a bot that gets stuck cannot
    // hang the test.
    for (int frame = 0; frame < 60 * 20 && Wujinxiaoqiu_Game_Manager::instance->race.Meter < 60; ++frame) {
        if (const auto move = bot())
            Tap(move->from);
        else
            Step(1.f / 60);
        if (frame == 400) SaveShot("side_runner_play");
        // A pause and a return in the middle of the run; the score and the clock checked after the
        // loop show that play went on from there.
        if (frame == 500) {
            auto& game = *Wujinxiaoqiu_Game_Manager::instance;
            Tap(game.pauseButton);
            SaveShot("side_runner_pause");
            Tap(game.pauseMenu.Find("Go"));
        }
        if (Wujinxiaoqiu_Player_Move::instance->status == Wujinxiaoqiu_PlayerMoveStatus::DoubleJump && !jumpShot) {
            jumpShot = true;
            SaveShot("side_runner_jump");
        }
    }
    EXPECT_GE(Score(), 60);
    EXPECT_TRUE(ClockRuns());
    // Then it stops jumping, and falls.
    ASSERT_TRUE(StepUntil([] { return Wujinxiaoqiu_Game_Manager::instance->GS == Wujinxiaoqiu_GameState::End; }, 20));
    // Read before leaving, to compare with the record that the server receives.
    const int score = Score();
    Step(1);
    EXPECT_FALSE(ClockRuns());
    SaveShot("side_runner_over");
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
    // The end of the run has set this static flag. It must be cleared on leaving, or it would
    // still hold at the next visit.
    EXPECT_FALSE(Wujinxiaoqiu_Scenes::replayStartsWithRun) << "the next visit opens with the title";
}

INSTANTIATE_TEST_SUITE_P(Screens, SideRunner, ScreensOf(3, 4), NameOfScreen);

class SideRunnerReplay : public AppTest {};

TEST_F(SideRunnerReplay, TheFramesReplayAfterARunUploadsItAndStartsTheNextRunAtOnce) {
    Enter("side_runner", 3);
    Tap(World::Find<Wujinxiaoqiu_Intro_GUI_Manager>()->node().parent().Find("Canvas/Play"));
    // Left alone, the runner falls into the first hole.
    ASSERT_TRUE(StepUntil(
        [] {
            // No manager exists while the title is up and fading, so the pointer is checked before
            // its state is read.
            const auto* game = Wujinxiaoqiu_Game_Manager::instance;
            return game && game->GS == Wujinxiaoqiu_GameState::End;
        },
        30));
    const int score = Score();
    EXPECT_GT(score, 0);
    const size_t records = server().GameRecords().size();
    Step(0.5f);
    // The account of the run steps aside while the frame's help is open.
    const Node account = Wujinxiaoqiu_Game_Manager::instance->result_window;
    EXPECT_TRUE(account.active());
    Tap("HelpTipsBtn");
    Step(0.1f);
    EXPECT_FALSE(account.active());
    Tap("HelpTipsBtn");
    Step(0.1f);
    EXPECT_TRUE(account.active());
    // The node's id tells the two runs apart. The manager of the finished run is destroyed by the
    // replay, so the test keeps a number and no reference to it.
    const uint64_t ended = Wujinxiaoqiu_Game_Manager::instance->node().id();
    Tap("GameOverPanel/Panel/RetryBtn");
    ASSERT_TRUE(StepUntil(
        [ended] {
            const auto* game = Wujinxiaoqiu_Game_Manager::instance;
            return game && game->node().id() != ended;
        },
        5));
    // Exactly one more record: the replay uploads the finished run, and the new one has not been
    // sent yet.
    EXPECT_EQ(server().GameRecords().size(), records + 1);
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
    EXPECT_EQ(World::Find<Wujinxiaoqiu_Intro_GUI_Manager>(), nullptr);
    EXPECT_TRUE(ClockRuns());
    Step(1);
    EXPECT_GT(Wujinxiaoqiu_Game_Manager::instance->race.Meter, 3);
}

class SideRunnerInStimulation : public AppTest {};

TEST_F(SideRunnerInStimulation, RunsOverTheMovingGratings) {
    Enter("side_runner", 4);
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::side_runner
