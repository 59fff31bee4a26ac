/*
 * Checks the pipes game in three layers: `Outcome` and `Board` as plain values with no scene, then
 * the running game in a test world, then whole rounds through the app on several screens. The
 * world tests reach the manager, the level and the plug through helpers that look them up afresh
 * on each call, so they still point at the right level after a change. Levels are solved by the
 * game's own bot, one tap or one frame at a time, while losses are brought about by pulling the
 * plug early or by shutting every pipe.
 */
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "pipes.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::water_pipes {
namespace {

TEST(PipesOutcome, TheTenthBeadFillsABowlAndTheLastBowlFilledWinsOnce) {
    Outcome outcome(2);
    for (int bead = 1; bead < 10; ++bead) EXPECT_FALSE(outcome.BeadInBowl(0).cancelTimer);
    const Outcome::Step tenth = outcome.BeadInBowl(0);
    EXPECT_TRUE(tenth.cancelTimer);
    EXPECT_FALSE(tenth.result);
    // `BeadInBowl` compares the new count with ten by equality, so bead eleven takes the early
    // return and the bowl is not counted as filled a second time.
    EXPECT_FALSE(outcome.BeadInBowl(0).cancelTimer);  // the eleventh changes nothing
    EXPECT_EQ(outcome.filled(), 1);
    for (int bead = 1; bead < 10; ++bead) EXPECT_FALSE(outcome.BeadInBowl(1).result);
    EXPECT_EQ(outcome.BeadInBowl(1).result, true);
    // The count runs on past full: ten beads and these twenty make the 30 below, while each step
    // stays empty.
    for (int bead = 0; bead < 20; ++bead) EXPECT_FALSE(outcome.BeadInBowl(1).result);
    EXPECT_EQ(outcome.beads(1), 30);
}

TEST(PipesOutcome, ABeadLateInTheDrainFailsNoLevelThatWasWon) {
    Outcome won(1);
    for (int bead = 0; bead < 9; ++bead) won.BeadInBowl(0);
    EXPECT_EQ(won.BeadInBowl(0).result, true);
    // `Failed()` does set `isFailed_` here and asks for the timers to be cancelled; it is `Decide`
    // that withholds the result, because `result_` already holds the win.
    EXPECT_FALSE(won.Failed().result);
    EXPECT_EQ(won.result(), true);

    Outcome lost(1);
    EXPECT_EQ(lost.Failed().result, false);
    EXPECT_FALSE(lost.Failed().result);  // the timer, or a second bead
    // The tenth of these beads does fill the only bowl and reaches `Decide`, which returns nothing
    // because the loss stands.
    for (int bead = 0; bead < 10; ++bead) EXPECT_FALSE(lost.BeadInBowl(0).result);
    EXPECT_EQ(lost.result(), false);
}

TEST(PipesBoard, TheSolutionStandsUpThePipesOverBowlsAndLaysOneDownOverEachDrain) {
    // Shaft 0 has a bowl and odd pieces at 0 and 2, so both are tapped. Shaft 1 is a drain with
    // every piece open, so its top piece is laid across. Shaft 2 is a drain already shut by its
    // odd piece, and shaft 3 is a bowl already open, so neither needs a tap.
    const Board board{{{true, {1, 2, 3}}, {false, {0, 2}}, {false, {0, 1}}, {true, {0}}}, 40};
    EXPECT_EQ(board.bowls(), 2);
    using Taps = std::vector<std::pair<int, int>>;
    EXPECT_EQ(board.Solution(), (Taps{{0, 0}, {0, 2}, {1, 0}}));
    // A row of drains alone is refused. With no bowls `Outcome` could never report a win, since no
    // bead can fill one.
    kit::LevelRow bad("levels/boards", 1, "40 drain 0, drain 1");
    EXPECT_THROW(ReadBoard(bad), kit::LevelError);
}

TEST(PipesBoard, BeadsFillEveryBowlAndLieInTheTank) {
    // The capacity is not a fixed number per shaft: three times 36 would be 108, yet three shafts
    // hold 126.
    EXPECT_EQ(BeadsTheTankHolds(1), 36);
    EXPECT_EQ(BeadsTheTankHolds(3), 126);
    // The rows come in pairs on either side of a limit: ten beads for each bowl at the bottom, the
    // tank's capacity at the top. A drain asks for no beads but does widen the tank, so the last
    // two rows are measured against three shafts.
    ExpectRowsRead(ReadBoard, {
                                  {"10 bowl 0", true},
                                  {"9 bowl 0", false},
                                  {"20 bowl 0, bowl 0", true},
                                  {"19 bowl 0, bowl 0", false},
                                  {"36 bowl 0", true},
                                  {"37 bowl 0", false},
                                  {"126 bowl 0, drain 1, bowl 0", true},
                                  {"127 bowl 0, drain 1, bowl 0", false},
                              });
}

class WaterPipesRules : public GameWorldTest {
protected:
    static ConnectingWaterPipeGameManager& Game() { return *World::Find<ConnectingWaterPipeGameManager>(); }
    static ConnectingWaterPipeLevel& Level() { return *Game().level(); }
    static std::vector<ConnectingWaterPipeItem*> Pipes() {
        return Level().node().FindAllInTree<ConnectingWaterPipeItem>();
    }
    static ConnectingWaterPipePlug& Plug() { return *Level().node().FindInTree<ConnectingWaterPipePlug>(); }
    static int BeadsIn(int bowl) { return Level().bowl.at(static_cast<size_t>(bowl))->beadCount(); }
    // Starts a level directly, without winning those before it. `currentLevel` must be set before
    // `InitLevel` is called.
    void PlayLevel(int index) {
        Game().currentLevel = index;
        Game().InitLevel();
        RunFrames(1);
    }
    /// Lets the bot solve the level, and returns the seconds from the plug's pull to the first full bowl.
    float SolveWithBot(float seconds = 20) {
        const kit::Bot& bot = *kit::BotOf("water_pipes");
        float pulledAt = -1, firstFull = -1;
        // Ends on a win, which shows as a level panel, on a loss, or after `seconds * 60` passes,
        // 1200 by default. A pass that taps counts as one, just like a pass that runs a single
        // frame.
        for (int frame = 0; frame < seconds * 60 && !play.levelPanel && play.gameOvers == 0; ++frame) {
            if (const auto move = bot()) {
                Tap(move->from);
            } else {
                World::RunFrame();
            }
            // Each time is taken once, at the first pass that sees the change; -1 means not seen
            // yet.
            if (pulledAt < 0 && Plug().moving) pulledAt = Time::elapsed();
            if (firstFull < 0 && Level().outcome.filled() > 0) firstFull = Time::elapsed();
        }
        // A huge value stands for no full bowl, so that the caller's "less than" check fails. The
        // plain difference would be negative and would pass.
        return firstFull < 0 ? 1e9f : firstFull - pulledAt;
    }
};

TEST_F(WaterPipesRules, EveryLevelIsWonByItsQuarterTurnsWithTenBeadsInEachBowlAndNoneInTheDrain) {
    Open("water_pipes");
    const std::vector<Board> boards = kBoards.Load();
    ASSERT_GE(boards.size(), 8u);
    for (int index = 0; index < static_cast<int>(boards.size()); ++index) {
        SCOPED_TRACE(index + 1);
        // The bot's loop stops as soon as a panel is present, so the panel of the level before has
        // to go first.
        play.levelPanel.reset();
        PlayLevel(index);
        const float firstBowl = SolveWithBot();
        ASSERT_TRUE(play.levelPanel) << "not won";
        // A full bowl is what cancels the fail timer, so the first one must come within the 8 s.
        EXPECT_LT(firstBowl, Outcome::kFailSeconds);
        EXPECT_EQ(play.gameOvers, 0);
        // Whatever is still falling: no spill, and the win stands.
        RunSeconds(6);
        EXPECT_EQ(play.gameOvers, 0);
        EXPECT_FALSE(Level().outcome.isFailed());
        // At least ten rather than exactly ten, because beads may go on falling into a bowl that
        // is already full.
        for (int bowl = 0; bowl < boards[static_cast<size_t>(index)].bowls(); ++bowl) EXPECT_GE(BeadsIn(bowl), 10);
    }
}

TEST_F(WaterPipesRules, APipeTurnsAQuarterClockwisePerTapAndIgnoresTapsWhileTurningAndTheReturnButtonLeaves) {
    const Node root = Open("water_pipes");
    ConnectingWaterPipeItem& pipe = *Pipes().front();
    const int before = pipe.turns();
    pipe.Tap();
    // This tap falls within the half-second turn and is dropped, so the piece ends one quarter on
    // and not two.
    pipe.Tap();
    RunSeconds(0.6f);
    // `turns()` runs from 0 to 3, so a piece at 3 comes round to 0.
    EXPECT_EQ(pipe.turns(), (before + 1) % 4);
    EXPECT_FALSE(pipe.rotating);
    pipe.Tap();
    RunSeconds(0.6f);
    EXPECT_EQ(pipe.turns(), (before + 2) % 4);
    // Compared without a tolerance: a turn has to end on a whole quarter, not near one.
    EXPECT_EQ(std::fmod(pipe.node().localEuler().z, 90.f), 0);
    Tap(root.Find("Canvas/Return"));
    EXPECT_EQ(play.leaves, 1);
}

TEST_F(WaterPipesRules, BeadsInTheDrainLoseTheLevelWhichStillScoresAndAPlugPullsOnce) {
    // The best score is kept in the preferences, so it is cleared for the check of 1 below to hold
    // whatever was stored before.
    Preferences::SetInt(ConnectingWaterPipeGameManager::kBestKey, 0);
    Open("water_pipes");
    // The first level's drains are open at the start.
    Plug().Tap();
    // Read before any frame has run since the tap, so this is where the plug starts its slide.
    const Vec3 at = Plug().node().localPosition();
    RunSeconds(0.6f);
    Plug().Tap();
    RunSeconds(0.6f);
    // One slide is 1.2 units; a second pull would have left the plug at 2.4.
    EXPECT_NEAR(Plug().node().localPosition().x, at.x + 1.2f, 0.01f);
    RunSeconds(5);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    // The name is qualified because plain `Outcome` in this namespace is the rules class.
    EXPECT_EQ(play.gameOverOutcome, orvanta::Outcome::Lost);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(ConnectingWaterPipeGameManager::topScore(), 1);
    EXPECT_EQ(Game().resultContext->text, "闯关失败 \n 当前得分：1 \n 最高分：1");
    EXPECT_EQ(Game().resultButtonText->text, "重玩");
    // By the end of this wait 9.2 s have passed since the pull, which is beyond the fail timer.
    // Neither the timer nor further beads may open a second game over.
    RunSeconds(3);
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(WaterPipesRules, EightSecondsAfterThePullWithNoFullBowlTheLevelFails) {
    Open("water_pipes");
    // Every pipe across: nothing flows.
    for (ConnectingWaterPipeItem* pipe : Pipes())
        if (pipe->open()) pipe->Tap();
    // Longer than the half-second turn, so every piece is across when the plug is pulled.
    RunSeconds(0.6f);
    Plug().Tap();
    // The 8 s count from the end of the plug's slide, not from the tap: at 8.4 s the level still
    // runs, at 8.6 s it has failed.
    RunSeconds(0.5f + 7.9f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, orvanta::Outcome::Lost);
    EXPECT_EQ(play.result, 1);
}

TEST_F(WaterPipesRules, AWonLevelScoresOpensTheNextAndALateBeadInTheDrainChangesNothing) {
    Open("water_pipes");
    SolveWithBot();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(Game().resultButtonText->text, "下一关");
    // A bead that strays into the drain after the win.
    const Node drain = Level().failedTrigger->node();
    // Moving any bead onto the failure area stands in for one that strays there by itself.
    Level().node().Find("Beads").ChildAt(0).SetPosition(drain.position());
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.result, 1);
    play.PressPanelButton();
    RunFrames(2);
    // The level is shown counting from 1, so index 1 reads "2".
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().currentLevel, 1);
}

// Plays through the whole app, once for each screen named by the instantiation at the end.
class WaterPipes : public OnScreens {};

/// The frame's level-complete button.
constexpr char kNextButton[] = "LevelCompletePanel/Panel/Button";

TEST_P(WaterPipes, TwoLevelsAreSolvedByTapsAndAnOpenDrainEndsTheGame) {
    Enter("water_pipes", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("water_pipes");
    for (int won = 0; won < 2; ++won) {
        for (int step = 0; step < 60 * 30 && !FindControl(kNextButton); ++step) {
            // After a loss the next-level button would not appear, so this stops the test at once
            // instead of after 1800 passes.
            ASSERT_FALSE(The<ConnectingWaterPipeGameManager>().play().over());
            if (const auto move = bot()) {
                Tap(move->from);
            } else {
                StepFrames();
            }
        }
        ASSERT_TRUE(FindControl(kNextButton));
        if (won == 0) SaveShot("water_pipes_won");
        Tap(kNextButton);
        StepFrames(2);
    }
    EXPECT_EQ(Score(), 2);
    // The third level's drains are open: the plug pulled at once spills.
    auto& game = The<ConnectingWaterPipeGameManager>();
    Step(0.5f);
    SaveShot("water_pipes_play");
    Tap(game.level()->node().FindInTree<ConnectingWaterPipePlug>()->node());
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 20));
    SaveShot("water_pipes_over");
    // Two wins and a loss give 3, because a lost level scores as well.
    EXPECT_EQ(Score(), 3);
    Leave();
    // The whole run is one record with the final score, not one record for each level.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, WaterPipes, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::water_pipes
