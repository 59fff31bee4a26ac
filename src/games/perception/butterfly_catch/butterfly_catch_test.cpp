/*
 * Tests the butterfly game from its rules up to full play. Plain tests cover the level tables, the
 * clock, the template draw, the wing cells and one step of flight. ButterflyRules opens the scene
 * in a bare world, where `play` records the frame's slots, the level panel and the game's end. The
 * last two classes run the whole app, on several screens and over the gratings, and catch
 * butterflies with taps that the bot chooses.
 */
#include <set>

#include "butterfly_game.h"
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::butterfly_catch {
namespace {

TEST(ButterflyLevels, BringMoreButterfliesInLessTime) {
    const struct {
        int level;
        float seconds;
        int butterflies;
    } cases[] = {{1, 50, 1},   {2, 45, 2},  {7, 20, 7},  {8, 18, 8}, {10, 14, 10},
                 {11, 12, 12}, {16, 6, 25}, {20, 2, 45}, {21, 1, 50}};
    for (const auto& [level, seconds, butterflies] : cases) {
        // Levels count from 1 and the tables from 0, hence the shift by one.
        EXPECT_EQ(kLevelLimitTime[level - 1], seconds) << level;
        EXPECT_EQ(kKillTargets[level - 1], butterflies) << level;
    }
    // Level 11 is the first whose count is not below its time limit.
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(kKillTargets[level - 1] >= kLevelLimitTime[level - 1], level >= 11) << level;
}

TEST(ButterflyClock, CountsWholeSecondsDownAndEndsAtZero) {
    // A second that has begun still counts in full: 0.98 s used of 50 leaves 49.02 and shows 50,
    // while exactly 1 s leaves 49. So 0 appears only when the whole time is used.
    const struct {
        float duration, used;
        int shown;
    } cases[] = {{50, 0.02f, 50}, {50, 0.98f, 50}, {50, 1, 49}, {50, 49.99f, 1}, {50, 50, 0}, {1, 0.5f, 1}, {1, 1, 0}};
    for (const auto& [duration, used, shown] : cases) EXPECT_EQ(Remaining(duration, used), shown) << used;
}

TEST(ButterflyTemplates, AreDrawnFromThreeNearlyEvenShares) {
    // The cases on either side of each border give shares of 34, 33 and 32 out of 99 draws.
    const struct { int draw, kind; } cases[] = {{0, 0}, {33, 0}, {34, 1}, {66, 1}, {67, 2}, {98, 2}};
    for (const auto& [draw, kind] : cases) EXPECT_EQ(TemplateOf(draw), kind) << draw;
    RandomSource random(3);
    std::array<int, 3> counts{};
    // 9900 draws are 100 for each of the 99 values, so the expected counts are 3400, 3300 and
    // 3200. The margin of 200 is about four times the usual scatter.
    for (int i = 0; i < 9900; ++i) ++counts[DrawTemplate(random)];
    EXPECT_NEAR(counts[0], 3400, 200);
    EXPECT_NEAR(counts[1], 3300, 200);
    EXPECT_NEAR(counts[2], 3200, 200);
}

TEST(ButterflyWings, BeatThroughTheNineCellsOfTheSheet) {
    std::set<std::string> cells;
    // A set drops repeats, so nine names mean that no cell of the sheet is used twice.
    for (const Vec2& offset : kWingOffsets) cells.insert(CellSprite("b", offset));
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_EQ(CellSprite("b", kWingOffsets[kFirstWingCell]), "b_0_1") << "(0.33, 0) first";
    EXPECT_EQ(CellSprite("b", kWingOffsets[0]), "b_0_2");
    EXPECT_EQ(CellSprite("b", kWingOffsets[8]), "b_2_0");
}

TEST(ButterflyFlight, GoesAUnitASecondNeverPastItsTargetAndArrivesWithinAHundredth) {
    // The first case has a distance of 5 and a step of 0.02, so it moves by 0.02 times (0.6, 0.8).
    // At 0.01 away the butterfly counts as arrived and stays put. At 0.015 the step is cut short
    // on the target, yet arrival is not reported, as it is judged from the distance before the
    // step. A target equal to the start must not divide by zero.
    const struct {
        Vec2 from, target;
        float seconds;
        Vec2 to;
        bool arrived;
    } cases[] = {
        {{0, 0}, {3, 4}, 0.02f, {0.012f, 0.016f}, false},
        {{0, 0}, {0.01f, 0}, 0.02f, {0, 0}, true},
        {{0, 0}, {0.015f, 0}, 0.02f, {0.015f, 0}, false},
        {{1, 1}, {1, 1}, 0.02f, {1, 1}, true},
        {{0, 0}, {0, -2}, 1, {0, -1}, false},
    };
    for (const auto& [from, target, seconds, to, arrived] : cases) {
        const Flight flight = Flight::Step(from, target, seconds);
        EXPECT_NEAR(flight.position.x, to.x, 1e-5f);
        EXPECT_NEAR(flight.position.y, to.y, 1e-5f);
        EXPECT_EQ(flight.arrived, arrived);
    }
}

class ButterflyRules : public GameWorldTest {
protected:
    ButterflyRules() { play.slots = {kit::Slot::Time, kit::Slot::Score, kit::Slot::Level}; }

    static LevelManager& Game() { return *World::Find<LevelManager>(); }
    void CatchAll() {
        // A caught butterfly leaves the shown ones, so the front is the next to catch. The cap on
        // tries ends the loop if taps keep missing.
        for (int tries = 0; tries < 200 && !Game().shown().empty() && !play.levelPanel; ++tries)
            Tap(Game().shown().front()->node());
    }
};

TEST_F(ButterflyRules, LevelOneHasOneButterflyAndFiftySecondsCountedInWholeSeconds) {
    Open("butterfly_catch");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    ASSERT_EQ(Game().shown().size(), 1u);
    // The time is written by a frame's update, so one frame has to pass before it can be read.
    RunFrames(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "50");
    EXPECT_EQ(Game().HudTime->text, "50s");
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "49");
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "48");
}

TEST_F(ButterflyRules, AButterflyFliesOnToNewTargetsAndBeatsItsWings) {
    Open("butterfly_catch");
    HdTarget& butterfly = *Game().shown().front();
    std::set<std::string> sprites;
    Vec2 last = Vec2(butterfly.node().position());
    float travelled = 0;
    std::set<std::pair<float, float>> targets;
    // Half a minute at 60 frames a second, long enough to reach several targets and go through all
    // the wing cells.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        RunFrames(1);
        const Vec2 now = Vec2(butterfly.node().position());
        travelled += glm::distance(now, last);
        last = now;
        sprites.insert(butterfly.node().Get<Image>().sprite->name);
        targets.insert({butterfly.TargetPos.x, butterfly.TargetPos.y});
    }
    // The margin covers the little that is lost near each target, where a step is cut short or
    // left out.
    EXPECT_NEAR(travelled, 30, 1.5f) << "a world unit a second, never stopping";
    EXPECT_GE(targets.size(), 3u);
    EXPECT_EQ(sprites.size(), 9u);
    const Vec2 screen = Vec2(SteroController::CurrentCamera->WorldToScreen(butterfly.node().position()));
    EXPECT_GE(screen.x, 49);
    EXPECT_LE(screen.x, 1920 - 50) << "the stand-in screen is 1920 wide";
}

TEST_F(ButterflyRules, CatchingAllWinsTheLevelAndTheNextHasMoreButterflies) {
    Open("butterfly_catch");
    // Clears the sounds started so far, so that the check after the tap sees only what the tap set
    // off.
    Audio::TakeStarted();
    Tap(Game().shown().front()->node());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("catch"));
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(Game().HudScore->text, "1");
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_TRUE(play.levelPanel->won);
    // Level 1 has a single butterfly, so that one catch has already won it and the panel is up.
    const std::string time = play.shown.at(kit::Slot::Time);
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), time) << "the clock waits behind the panel";
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().shown().size(), 2u);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1") << "until the level's first catch";
    RunFrames(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "45");
    Tap(Game().shown().front()->node());
    // A running total would show 2 here. One of the level's two butterflies is still flying, so no
    // panel may appear.
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1") << "counted afresh in each level";
    EXPECT_FALSE(play.levelPanel);
}

TEST_F(ButterflyRules, ThePoolKeepsEveryButterflyAndALevelShowsTheFirstOfIt) {
    Open("butterfly_catch");
    // After three wins the game stands at level 4. New butterflies for each level would have made
    // 1 + 2 + 3 + 4 = 10, but the pool holds 4, so earlier ones are used again.
    for (int level = 1; level <= 3; ++level) {
        CatchAll();
        play.PressPanelButton();
    }
    EXPECT_EQ(Game().pool().size(), 4u);
    EXPECT_EQ(Game().shown().size(), 4u);
    Game().OnResetLevelButtonClick();
    EXPECT_EQ(Game().pool().size(), 4u);
    EXPECT_EQ(Game().shown().size(), 4u);
    // One catch before the second reset gives the count and the shown butterflies something to be
    // restored from.
    Tap(Game().shown().front()->node());
    Game().OnResetLevelButtonClick();
    EXPECT_EQ(Game().shown().size(), 4u) << "the same level afresh";
    EXPECT_EQ(Game().m_NowKillNum, 0);
    EXPECT_EQ(Game().UseTime, 0);
    // A caught butterfly takes no more taps.
    const Node first = Game().shown().front()->node();
    Tap(first);
    EXPECT_FALSE(first.active());
    // The handler must be gone as well as the node hidden, since the pool hands the same node out
    // again and a handler left on it could count a catch twice.
    EXPECT_TRUE(first.Get<Button>().onClick.empty());
}

TEST_F(ButterflyRules, WhenTheTimeRunsOutTheGameIsOver) {
    Open("butterfly_catch");
    Audio::TakeStarted();
    // The two runs stop on either side of the 50 s limit, so the end can come neither early nor
    // late by more than a fraction of a second.
    RunSeconds(49.9f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_TRUE(Game().isOver);
    EXPECT_FALSE(Game().m_IsStartLevelMove);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/lose"));
}

TEST_F(ButterflyRules, WinningTheLastLevelEndsTheGameWithoutALevelPanel) {
    Open("butterfly_catch");
    // LevelNum counts from 0, so 20 is level 21, the last in the tables.
    Game().LevelNum = 20;
    Game().StartLevelMove();
    EXPECT_EQ(Game().shown().size(), 50u);
    // Calls the click handlers themselves, so it does not matter where the fifty fly or which of
    // them overlap.
    for (const Ref<HdTarget>& butterfly : Game().shown()) butterfly->node().Get<Button>().onClick();
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_FALSE(play.levelPanel);
    Game().LevelNum = 21;
    Game().StartLevelMove();
    EXPECT_EQ(Game().shown().size(), 0u) << "no level beyond the last";
}

TEST_F(ButterflyRules, TheNetFollowsThePointerAndSwingsAtAPress) {
    Open("butterfly_catch");
    const Node net = Game().node().Find("Canvas/Net");
    const Vec2 point{400, 700};
    PostInput(input_event::MouseMove{point});
    RunFrames(1);
    // The net's place is turned back into screen pixels to compare it with the pointer, with a
    // pixel allowed for rounding.
    const Vec2 shown = Vec2(SteroController::CurrentCamera->WorldToScreen(net.position()));
    EXPECT_NEAR(shown.x, point.x, 1);
    EXPECT_NEAR(shown.y, point.y, 1);
    EXPECT_FLOAT_EQ(net.angle(), 0);
    PostInput(input_event::MouseButton{0, true, point});
    // Four frames in, the swing is under way; after the release 0.3 s is enough for the net to
    // come back to rest.
    RunFrames(4);
    EXPECT_GT(net.angle(), 10);
    PostInput(input_event::MouseButton{0, false, point});
    RunSeconds(0.3f);
    EXPECT_NEAR(net.angle(), 0, 0.01f);
}

TEST_F(ButterflyRules, TheBotWinsTheFirstLevelsOneAfterAnother) {
    Open("butterfly_catch");
    const kit::Bot& bot = *kit::BotOf("butterfly_catch");
    // Stops when LevelNum is 12, with twelve levels won, or after two minutes of play. The panel
    // is pressed before the bot is asked, as the bot makes no move while the game is paused.
    for (int frame = 0; frame < 120 * 60 && !play.gameOvers && Game().LevelNum < 12; ++frame) {
        if (play.levelPanel) play.PressPanelButton();
        if (const auto move = bot()) Tap(move->from);
        RunFrames(1);
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(Game().LevelNum, 12) << "level 13 reached";
}

/// Catches one butterfly, with the bot's eye for one in the open.
bool CatchOne(Driver& driver) {
    const kit::Bot& bot = *kit::BotOf("butterfly_catch");
    const LevelManager& game = *World::Find<LevelManager>();
    const int before = game.m_NowKillNum;
    return driver.StepUntil(
        [&] {
            if (const auto move = bot()) driver.Tap(move->from);
            // The last butterfly of a level pauses the game, so a pause counts as a catch too. The
            // bot offers no tap while each butterfly is behind a bar, hence the wait of up to 10
            // s.
            return game.m_NowKillNum != before || game.GameIsPause;
        },
        10);
}

class ButterflyCatch : public OnScreens {
protected:
    static LevelManager& Game() { return The<LevelManager>(); }
    // The namespace is spelled out because a bare CatchOne would find this member instead of the
    // function above.
    bool CatchOne() { return butterfly_catch::CatchOne(*this); }
};

TEST_P(ButterflyCatch, IsPlayedByTapsThroughLevelsToAScoreAndEndsWhenTheTimeRunsOut) {
    Enter("butterfly_catch", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("butterfly_catch");
    Step(0.5f);
    SaveShot("butterfly_catch_level1");
    for (int level = 1; level <= 4; ++level) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (const auto move = bot()) Tap(move->from);
                return Game().GameIsPause;
            },
            60));
        // Each of these levels has as many butterflies as its number, so the score at the win
        // equals the level.
        EXPECT_EQ(Score(), level);
        Step(0.4f);
        if (level == 4) SaveShot("butterfly_catch_won");
        PressLevelButton();
        Step(0.2f);
    }
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level" : "关卡"));
    Step(1.5f);
    SaveShot("butterfly_catch_level5");
    ExpectClearOfTheFrame({Game().node().Find("Canvas/Bar")});
    ASSERT_TRUE(CatchOne());
    // Shows 1 and not 5, as level 5 counts afresh after level 4's four.
    EXPECT_EQ(Score(), 1);
    // No more taps follow, so the clock runs out and the end of the game sets the time scale to 0.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 31));
    ExpectTheEnd(GetParam().english ? "Game over" : "游戏结束", "butterfly_catch_over", 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ButterflyCatch, ScreensOf(3, 4), NameOfScreen);

class ButterflyCatchPlain : public AppTest {};

TEST_F(ButterflyCatchPlain, OverTheGratingsTheMeadowStepsAsideAndItsButtonsReplayAndLeave) {
    Enter("butterfly_catch", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("butterfly_catch_4");
    // One catch wins level 1, and the panel's button then leads on to level 2. Without that step
    // the LevelNum of 0 after Replay would prove nothing.
    ASSERT_TRUE(CatchOne(*this));
    Step(0.4f);
    PressLevelButton();
    Step(0.2f);
    Tap("Bar/Replay");
    Settle();
    ASSERT_EQ(SceneName(), "butterfly_catch");
    EXPECT_EQ(The<LevelManager>().LevelNum, 0);
    Tap("Bar/Quit");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
}

}  // namespace
}  // namespace orvanta::butterfly_catch
