/*
 * Tests the line-joining puzzle on three levels: the rules on bare Grid, Solve and Run objects,
 * the scene in a test world, and whole sessions in the app on four screen setups. World tests turn
 * cell numbers into screen points, post them as pointer events with a frame after each, and then
 * read the grid, the run and `play`, which records what the game showed. World and app tests win
 * levels through the registered bot, so they also depend on the solver. A level must be running
 * before the grid is read or the bot is asked for a move.
 */
#include "engine/audio/audio.h"
#include "engine/scene/input.h"
#include "games/kit/bot.h"
#include "lines_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::colour_lines {
namespace {

using Step = Grid::Step;
using Progress = colour_lines::Run;

// A 4 by 4 grid, cells numbered row by row:
//    0  1  2  3
//    4  5  6  7
//    8  9 10 11
//   12 13 14 15
// with pair 0 at 0 and 3, pair 1 at 12 and 15.
Grid TwoPairs() { return Grid(4, 4, {{0, 3}, {12, 15}}); }

/// Presses the first cell and steps through the others, and says what the last step did.
Step Draw(Grid& grid, const std::vector<int>& cells) {
    // Steps before the last go unchecked, so a wrong step in the middle shows only in the result.
    // `cells` must not be empty, and the drawing is not released at the end.
    Step step = grid.Press(cells.front());
    for (size_t i = 1; i < cells.size(); ++i) step = grid.MoveTo(cells[i]);
    return step;
}

TEST(ColourLinesRules, NeighboursLieUpDownLeftAndRightInsideTheGrid) {
    const Grid grid = TwoPairs();
    // The order counts, as whole vectors are compared: right, left, up, down. Cell 5 gives 6, 4,
    // 1, 9, and cell 0 in the corner keeps only right and down.
    for (const auto& [cell, adjacents] : {std::pair{0, std::vector{1, 4}},
                                          {3, {2, 7}},
                                          {15, {14, 11}},
                                          {1, {2, 0, 5}},
                                          {4, {5, 0, 8}},
                                          {5, {6, 4, 1, 9}}})
        EXPECT_EQ(grid.Adjacents(cell), adjacents) << cell;
}

TEST(ColourLinesRules, APathIsDrawnFromADotToItsPartnerAndCountsEveryStep) {
    Grid grid = TwoPairs();
    EXPECT_EQ(grid.Press(5), Step::Nothing);  // an empty cell
    EXPECT_EQ(grid.movements(), 0);
    EXPECT_EQ(grid.Press(0), Step::Started);
    EXPECT_EQ(grid.movements(), 1);
    EXPECT_EQ(grid.MoveTo(5), Step::Nothing);  // diagonal
    EXPECT_EQ(grid.MoveTo(2), Step::Nothing);  // skips a cell
    EXPECT_EQ(grid.MoveTo(1), Step::Extended);
    EXPECT_EQ(grid.MoveTo(1), Step::Nothing);
    EXPECT_EQ(grid.MoveTo(2), Step::Extended);
    // An empty cell takes over the partner's index from the cell before it; that is how the next
    // step knows dot 3 as its goal.
    EXPECT_EQ(grid.cell(2).target, 3);
    EXPECT_EQ(grid.MoveTo(3), Step::Joined);
    // One for the press and one each for cells 1, 2 and 3; the steps that came to nothing added
    // none.
    EXPECT_EQ(grid.movements(), 4);
    EXPECT_EQ(grid.lines()[0].path, (std::vector{0, 1, 2, 3}));
    EXPECT_TRUE(grid.lines()[0].joined);
    // Joining ends the drawing by itself, so the next pair can be pressed without a release.
    EXPECT_FALSE(grid.drawing());
    EXPECT_FALSE(grid.won());
    EXPECT_EQ(Draw(grid, {12, 13, 14, 15}), Step::Won);
    EXPECT_TRUE(grid.won());
}

TEST(ColourLinesRules, LettingGoBeforeThePartnerErasesThePathButNotItsMoves) {
    Grid grid = TwoPairs();
    EXPECT_EQ(Draw(grid, {0, 1, 2}), Step::Extended);
    grid.Release();
    EXPECT_TRUE(grid.lines()[0].path.empty());
    for (int cell : {0, 1, 2}) EXPECT_FALSE(grid.cell(cell).used) << cell;
    // A plain cell loses its line when its path is erased, so another pair can take it.
    EXPECT_EQ(grid.cell(1).line, -1);
    EXPECT_EQ(grid.cell(0).line, 0);  // a dot keeps its pair
    // The press on 0 and the steps to 1 and 2.
    EXPECT_EQ(grid.movements(), 3);
}

TEST(ColourLinesRules, GoingBackOverTheOwnPathCutsItBack) {
    Grid grid = TwoPairs();
    // Five moves. The path ends at 2, next to the partner at 3, but is not joined yet.
    Draw(grid, {0, 4, 5, 6, 2});
    EXPECT_EQ(grid.MoveTo(6), Step::CutBack);
    EXPECT_EQ(grid.lines()[0].path, (std::vector{0, 4, 5, 6}));
    EXPECT_FALSE(grid.cell(2).used);
    // Five from the drawing, and the step back to 6 counts as one more.
    EXPECT_EQ(grid.movements(), 6);
    // Back on the start dot only the dot is left, and drawing goes on from there.
    EXPECT_EQ(grid.MoveTo(5), Step::CutBack);
    EXPECT_EQ(grid.MoveTo(4), Step::CutBack);
    EXPECT_EQ(grid.MoveTo(0), Step::CutBack);
    EXPECT_EQ(grid.lines()[0].path, (std::vector{0}));
    // Cell 0 is still the last cell of the drawing, so its neighbour 1 can follow without a new
    // press.
    EXPECT_EQ(grid.MoveTo(1), Step::Extended);
}

TEST(ColourLinesRules, DrawingIntoAnotherPathErasesItWholeAndTakesTheCell) {
    Grid grid = TwoPairs();
    // Leads pair 1 the long way round through 5, so that pair 0 has a joined path to run into.
    Draw(grid, {12, 8, 4, 5, 6, 7, 11, 15});
    ASSERT_TRUE(grid.lines()[1].joined);
    EXPECT_EQ(Draw(grid, {0, 1, 5}), Step::Extended);
    EXPECT_TRUE(grid.lines()[1].path.empty());
    EXPECT_FALSE(grid.lines()[1].joined);
    // Dot 12 lies far from the crossing at 5, which shows that the whole path went and not just
    // the part behind it.
    EXPECT_FALSE(grid.cell(12).used);
    EXPECT_EQ(grid.cell(5).line, 0);
    EXPECT_EQ(grid.lines()[0].path, (std::vector{0, 1, 5}));
}

TEST(ColourLinesRules, AnotherDotRefusesTheStepAndAJoinedPathIsErasedByAPressOnIt) {
    // The dots 1 and 7 of pair 2 lie above and below the middle cell 4, so a path of pair 1
    // standing on 4 has two foreign dots beside it.
    Grid grid(3, 3, {{0, 2}, {6, 8}, {1, 7}});
    Draw(grid, {6, 3, 4});
    EXPECT_EQ(grid.MoveTo(7), Step::Refused);
    EXPECT_EQ(grid.MoveTo(1), Step::Refused);
    // The press on 6 and the steps to 3 and 4. A refused step costs no move and leaves the path
    // standing on 4, so it can still go on to 5.
    EXPECT_EQ(grid.movements(), 3);
    EXPECT_EQ(grid.MoveTo(5), Step::Extended);
    EXPECT_EQ(grid.MoveTo(8), Step::Joined);
    // A press on a joined pair's dot erases the pair, counts a move and starts that pair again.
    EXPECT_EQ(grid.Press(8), Step::Started);
    // Three moves before the refusals, two for 5 and 8, and one for the press. The press finds the
    // dot in use, erases the path, and then treats the dot as a free one.
    EXPECT_EQ(grid.movements(), 6);
    EXPECT_EQ(grid.lines()[1].path, (std::vector{8}));
    EXPECT_FALSE(grid.cell(4).used);
    // Drops the path begun at 8. Otherwise the next press on 6 would add its cell to a path that
    // already starts with 8.
    grid.Release();
    // A press on a joined path's cell erases it and starts nothing.
    Draw(grid, {6, 3, 4, 5, 8});
    EXPECT_EQ(grid.Press(4), Step::Nothing);
    EXPECT_TRUE(grid.lines()[1].path.empty());
    EXPECT_FALSE(grid.drawing());
}

TEST(ColourLinesRules, RefreshErasesTheJoinedPathsAndTheMoves) {
    Grid grid = TwoPairs();
    Draw(grid, {0, 1, 2, 3});
    // Pair 0 is joined with four moves by now, so both the path and the count have something to
    // lose.
    grid.Refresh();
    EXPECT_EQ(grid.movements(), 0);
    EXPECT_TRUE(grid.lines()[0].path.empty());
    EXPECT_FALSE(grid.cell(1).used);
    // A level without pairs is never won.
    EXPECT_FALSE(Grid(3, 3, {}).won());
}

TEST(ColourLinesRules, StarsFollowTimeAndMovesAgainstTheGridSize) {
    // Time and moves are added up and held against twice and three times the size. For size 10, a
    // sum of 20 still earns three stars, 25 earns two, and 30 is no longer below 3 * 10 and earns
    // one.
    for (const auto& [time, moves, size, stars] : {std::tuple{10, 10, 10, Stars::Three},
                                                   {25, 0, 10, Stars::Two},
                                                   {30, 0, 10, Stars::One},
                                                   {20, 0, 10, Stars::Three}})
        EXPECT_EQ(StarsFor(time, moves, size), stars) << time;
}

TEST(ColourLinesRules, ALevelThatCanNeverBeWonSaysWhyAndSoDoesASearchThatRunsOut) {
    // On 3 by 3 grids, cells 0 1 2 / 3 4 5 / 6 7 8.
    EXPECT_EQ(UnwinnableBecause({1, 3, 3, {{0, 2}, {6, 8}}}), std::nullopt);
    // In the first level dot 0 has only 1 and 3 beside it, both foreign dots. In the second, dot 2
    // gets through 1 and 0 to 3 and no further. In the third each pair alone has a way through, so
    // only the full search can refuse it.
    const std::pair<Level, const char*> kRefused[] = {
        {{1, 3, 3, {{0, 8}, {1, 5}, {3, 7}}}, "the other dots wall the dots of pair 1 off from each other"},
        {{1, 3, 3, {{4, 6}, {5, 8}, {2, 7}}}, "the other dots wall the dots of pair 3 off from each other"},
        {{1, 3, 3, {{0, 8}, {2, 6}}}, "no paths join every pair without crossing"},
    };
    for (const auto& [level, why] : kRefused) EXPECT_EQ(UnwinnableBecause(level), why) << why;
    // The fewest steps in which the search joins both pairs read, and a step fewer refuses.
    const Level two{1, 3, 3, {{0, 2}, {6, 8}}};
    // Counts the budget up until the level passes. The search visits 0 and 1, then 6 and 7, so it
    // ends at 4, and a budget of 3 fails for want of steps, not because paths cross.
    long fewest = 1;
    while (UnwinnableBecause(two, fewest)) ++fewest;
    EXPECT_EQ(UnwinnableBecause(two, fewest - 1),
              fmt::format("no paths that join every pair without crossing are found within {} steps", fewest - 1));
    // Two pairs that must cross, in opposite corners of a wide grid, are more than the search can rule out.
    EXPECT_THAT(UnwinnableBecause({1, 8, 8, {{0, 63}, {7, 56}}}), testing::Optional(testing::HasSubstr("within")));
}

TEST(ColourLinesRun, WinsOpenTheNextLevelAndRaiseTheDifficultyNearAMissionsEnd) {
    // Three missions of 4 levels and one of 20. The difficulty goes up at the last win but one of
    // a mission, here the third.
    Progress run({4, 4, 4, 20});
    run.EnterMission();
    EXPECT_EQ(run.level(), 1);
    EXPECT_FALSE(run.unlocked(1, 2));
    run.Won();
    EXPECT_TRUE(run.unlocked(1, 2));
    EXPECT_EQ(run.levelsIndex(), 2);
    EXPECT_EQ(run.NextLevel(), Progress::Change::Built);
    run.Won();
    EXPECT_EQ(run.levelsIndex(), 3);
    EXPECT_EQ(run.NextLevel(), Progress::Change::Built);
    run.Won();
    // The third win lifts the index from 3 to 4, the level count, so the difficulty rises and the
    // index starts over at 1.
    EXPECT_EQ(run.difficulty(), 2);
    EXPECT_EQ(run.levelsIndex(), 1);
    EXPECT_EQ(run.NextLevel(), Progress::Change::Built);
    EXPECT_EQ(run.level(), 4);
    EXPECT_TRUE(run.endOfMission());
    // Takes the mission from the difficulty, now 2, and the level from the index, now 1.
    run.EnterMission();
    EXPECT_EQ(run.mission(), 2);
    EXPECT_EQ(run.level(), 1);
    run.Won();
    // The third win is scored before it raises the difficulty, so it still counts 1; the win in
    // mission 2 counts 2.
    EXPECT_EQ(run.score(), 1 + 1 + 1 + 2);
    // The shown number starts at 1 and went up with each of the three NextLevel calls; entering a
    // mission leaves it alone.
    EXPECT_EQ(run.levelText(), 4);
}

TEST(ColourLinesRun, AChangeFromNoLevelOrTheLastIsRefusedButCountsTheShownNumber) {
    Progress run({3, 3, 3, 3});
    EXPECT_EQ(run.NextLevel(), Progress::Change::Refused);  // no level chosen yet
    run.EnterMission();
    EXPECT_EQ(run.PreviousLevel(), Progress::Change::Refused);
    EXPECT_EQ(run.NextLevel(), Progress::Change::Refused);  // level 2 is locked
    run.Won();
    EXPECT_EQ(run.NextLevel(), Progress::Change::Built);
    EXPECT_EQ(run.NextLevel(), Progress::Change::Built);  // the last level needs no key
    EXPECT_EQ(run.NextLevel(), Progress::Change::Refused);
    EXPECT_EQ(run.level(), 3);
    // Five NextLevel calls from 1, the three refused ones included.
    EXPECT_EQ(run.levelText(), 6);
    EXPECT_EQ(run.PreviousLevel(), Progress::Change::Built);
    EXPECT_EQ(run.level(), 2);
}

TEST(ColourLinesRun, TheRunEndsAfterLevel18OfTheLastDifficulty) {
    // With two levels to a mission, a single win moves the index to 2, the level count, and raises
    // the difficulty. The 19 levels of the last mission leave one beyond level 18, so the end
    // cannot come from running out of levels.
    Progress run({2, 2, 2, 19});
    for (int mission = 1; mission <= 3; ++mission) {
        run.EnterMission();
        run.Won();
        ASSERT_EQ(run.NextLevel(), Progress::Change::Built);
        ASSERT_TRUE(run.endOfMission());
    }
    run.EnterMission();
    ASSERT_EQ(run.mission(), 4);
    for (int level = 1; level < 18; ++level) {
        run.Won();
        ASSERT_EQ(run.NextLevel(), Progress::Change::Built) << level;
    }
    run.Won();
    // The 18th win brings the index to 19, the level count, but the difficulty is already at its
    // last value and stays at 4.
    EXPECT_EQ(run.difficulty(), 4);
    EXPECT_EQ(run.levelsIndex(), 1);
    EXPECT_EQ(run.NextLevel(), Progress::Change::GameOver);
    // One win each at 1, 2 and 3, then eighteen at 4: 6 + 72 = 78.
    EXPECT_EQ(run.score(), 1 + 2 + 3 + 18 * 4);
}

// Opens the game's scene in a test world and drives it with posted pointer events. Game() looks
// the manager up on each call and dereferences it unchecked, so a scene must be open first.
class ColourLinesWorld : public GameWorldTest {
protected:
    static GameManager& Game() { return *World::Find<GameManager>(); }
    void OpenGame() {
        Open("114CaiSeXianTiaoPrefab");
        ASSERT_TRUE(RunUntil([] { return Game().isRunning(); }, 1));
    }
    /// Presses, moves through the points a frame each, and lets go.
    static void DragAlong(const std::vector<Vec2>& points) {
        // Every event gets its own frame, so that the game can follow the path cell by cell: the
        // grid ignores a step to a cell that is no neighbour. The first move repeats the pressed
        // point, which is no step. `points` must not be empty.
        PostInput(input_event::MouseButton{0, true, points.front()});
        RunFrames(1);
        for (const Vec2& point : points) {
            PostInput(input_event::MouseMove{point});
            RunFrames(1);
        }
        PostInput(input_event::MouseButton{0, false, points.back()});
        RunFrames(1);
    }
    static void DragCells(const std::vector<int>& cells) {
        std::vector<Vec2> points;
        for (int cell : cells) points.push_back(Game().CellOnScreen(cell));
        DragAlong(points);
    }
    static void PlayTheBot() {
        // value() throws if the bot has no move, as when no level is running.
        const kit::BotMove move = kit::BotOf("colour_lines")->operator()().value();
        std::vector<Vec2> points{move.from};
        points.insert(points.end(), move.via.begin(), move.via.end());
        points.push_back(move.to);
        DragAlong(points);
    }
    static void WinTheLevel() {
        // One drag joins one pair. The limit of 20 ends the loop if the drags stop joining
        // anything, and the assertion then reports it.
        for (int pair = 0; pair < 20 && !Game().grid()->won(); ++pair) PlayTheBot();
        ASSERT_TRUE(Game().grid()->won());
    }
    static std::string Movements() {
        return Game().node().Find("Canvas/Screens/Game(Clone)/Movements").Get<Text>().text;
    }
};

TEST_F(ColourLinesWorld, EveryLevelIsSolvedByTheSolverAndItsPathsJoinThePairsOnTheGrid) {
    OpenGame();
    const auto missions = Missions();
    ASSERT_EQ(missions.size(), 4u);
    // A mission of one level would never raise the difficulty: its first win takes the index from
    // 1 to 2, past the count of 1, and the two would never be equal.
    for (const auto& mission : missions) EXPECT_GE(mission.size(), 2u);
    // Mission 3 must end before the run's last level number, and mission 4 must reach it.
    EXPECT_LE(missions[2].size(), 18u);
    EXPECT_GE(missions[3].size(), 19u);
    for (const Level& level : kLevels.Load()) {
        const auto paths = Solve(level);
        ASSERT_TRUE(paths) << level.mission << " " << level.pairs.front().first;
        Grid grid(level.rows, level.columns, level.pairs);
        // No release is needed between the paths, as each one that joins ends its own drawing.
        for (const auto& path : *paths) Draw(grid, path);
        EXPECT_TRUE(grid.won());
    }
    // A pair walled in by another is no level.
    EXPECT_FALSE(Solve({1, 3, 3, {{0, 8}, {2, 6}}}));
}

TEST_F(ColourLinesWorld, TheScreensLeadByThemselvesToTheFirstLevelOfTheFirstMission) {
    Open("114CaiSeXianTiaoPrefab");
    EXPECT_TRUE(Game().node().Find("Canvas/Screens/StartGame"));
    // These waits are fitted to the time each screen stands; longer or shorter screens need other
    // waits here.
    RunSeconds(0.12f);
    EXPECT_TRUE(Game().node().Find("Canvas/Screens/Missions(Clone)/Mission-4"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Game().node().Find("Canvas/Screens/Levels(Clone)/Level-1/LevelTitle"));
    EXPECT_TRUE(Game().node().Find("Canvas/Screens/Levels(Clone)/Level-2/Lock"));
    ASSERT_TRUE(RunUntil([] { return Game().isRunning(); }, 0.2f));
    EXPECT_EQ(Game().run().mission(), 1);
    EXPECT_EQ(Game().run().level(), 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(Movements(), "Movements : 0");
    EXPECT_EQ(Game().gridNode().Find("Contents").childCount(), 25);
}

TEST_F(ColourLinesWorld, ADragJoinsAPairAndTheLastPairWinsTheLevel) {
    OpenGame();
    const Level level = Missions()[0][0];
    // Let go short of the partner: the path goes, the moves stay.
    const auto paths = Solve(level).value();
    // Press and one step make two moves. The path needs at least three cells, or this drag would
    // already join the pair.
    DragCells({paths[0][0], paths[0][1]});
    EXPECT_TRUE(Game().grid()->lines()[0].path.empty());
    EXPECT_EQ(Movements(), "Movements : 2");
    // Empties the list of started sounds, so that the next look finds only those of the drag
    // below.
    Audio::TakeStarted();
    DragCells(paths[0]);
    EXPECT_TRUE(Game().grid()->lines()[0].joined);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("join"));
    // A path of n cells is drawn as n - 1 pieces, one between each two cells.
    EXPECT_EQ(Game().gridNode().Find("GridLines").childCount(), static_cast<int>(paths[0].size()) - 1);
    EXPECT_FALSE(play.levelPanel);
    // The bot skips the pair joined above and draws the ones still open.
    WinTheLevel();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_TRUE(play.levelPanel->won);
    // One win at difficulty 1.
    EXPECT_EQ(play.result, 1);
    EXPECT_TRUE(Game().blackArea.activeSelf());
    // The panel does not stop the run's clock; the next level hides the shade.
    const std::string time = play.shown.at(kit::Slot::Time);
    // Just over a second, enough for the shown whole seconds to change.
    RunSeconds(1.1f);
    EXPECT_NE(play.shown.at(kit::Slot::Time), time);
    play.PressPanelButton();
    EXPECT_FALSE(Game().blackArea.activeSelf());
    EXPECT_EQ(Game().run().level(), 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Movements(), "Movements : 0");
}

TEST_F(ColourLinesWorld, APressWhileTheGameStandsStillOrOffTheGridDrawsNothing) {
    OpenGame();
    const auto paths = Solve(Missions()[0][0]).value();
    // The press falls into a frame in which time stands still and must be lost for good: the move
    // that follows with time running again has no drawing to carry on.
    Time::scale = 0;
    PostInput(input_event::MouseButton{0, true, Game().CellOnScreen(paths[0][0])});
    RunFrames(1);
    Time::scale = 1;
    PostInput(input_event::MouseMove{Game().CellOnScreen(paths[0][1])});
    RunFrames(2);
    PostInput(input_event::MouseButton{0, false, Game().CellOnScreen(paths[0][1])});
    RunFrames(1);
    EXPECT_EQ(Game().grid()->movements(), 0);
    // Pressed 400 units left of cell 0, off the grid. Arriving on a cell with the button down
    // starts nothing.
    Drag(Game().CellOnScreen(0) + Vec2{-400, 0}, Game().CellOnScreen(0));
    EXPECT_EQ(Game().grid()->movements(), 0);
}

TEST_F(ColourLinesWorld, ARefusalSoundsOnceWithinItsGuardAndRefreshClearsTheGrid) {
    OpenGame();
    const Level level = Missions()[0][0];
    const auto paths = Solve(level).value();
    DragCells(paths[0]);
    ASSERT_TRUE(Game().grid()->lines()[0].joined);
    // A dot of the level beside a dot of another pair.
    const Grid& grid = *Game().grid();
    // Only a step onto a dot of another pair is refused, so the test needs two such dots side by
    // side. It keeps the first find, and relies on the first level having one.
    std::optional<std::pair<int, int>> dots;
    for (const DotPair& pair : level.pairs)
        for (int from : {pair.first, pair.second})
            for (int cell : grid.Adjacents(from))
                if (!grid.cell(cell).isEmpty && grid.cell(cell).pair != grid.cell(from).pair && !dots)
                    dots = {from, cell};
    ASSERT_TRUE(dots);
    const auto [from, beside] = *dots;
    const auto moveTo = [](int cell) {
        PostInput(input_event::MouseMove{Game().CellOnScreen(cell)});
        RunFrames(2);
    };
    Audio::TakeStarted();
    PostInput(input_event::MouseButton{0, true, Game().CellOnScreen(from)});
    RunFrames(1);
    // Refused, back onto the start, and refused again within 0.3 s: one sound.
    moveTo(beside);
    // The refused step left `from` as the last cell of the path, so coming back to it changes
    // nothing on the grid.
    moveTo(from);
    moveTo(beside);
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "refuse"), 1);
    // Longer than the guard of 0.3 s, so the next refusal may sound again.
    RunSeconds(0.35f);
    moveTo(from);
    moveTo(beside);
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "refuse"), 1);
    PostInput(input_event::MouseButton{0, false, Game().CellOnScreen(beside)});
    RunFrames(1);
    Tap(Game().node().Find("Canvas/Screens/Game(Clone)/RefreshButton"));
    EXPECT_EQ(Movements(), "Movements : 0");
    EXPECT_EQ(Game().grid()->movements(), 0);
    for (const auto& line : Game().grid()->lines()) EXPECT_TRUE(line.path.empty());
    EXPECT_EQ(Game().gridNode().Find("GridLines").childCount(), 0);
}

TEST_F(ColourLinesWorld, TheClockRunsThroughLevelsAndEndsTheRunOnce) {
    OpenGame();
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "179");
    WinTheLevel();
    play.PressPanelButton();
    Audio::TakeStarted();
    // A new level does not wind the clock back, so what is left of its 180 s must run out within
    // this limit.
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers > 0; }, 181));
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/lose"));
    // Time for a second game over to show up, if the stopped clock could cause one.
    RunSeconds(2);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_FALSE(Game().isRunning());
}

TEST_F(ColourLinesWorld, TheBotWalksEveryMissionToLevel18OfTheLastWhichEndsTheRun) {
    OpenGame();
    const auto missions = Missions();
    int played = 0;
    // The limit of 100 levels ends the loop if the run never does.
    while (!play.gameOvers && played < 100) {
        ASSERT_TRUE(RunUntil([] { return Game().isRunning(); }, 1)) << played;
        ASSERT_NO_FATAL_FAILURE(WinTheLevel());
        ++played;
        play.PressPanelButton();
        // Forgets the old panel, so that it cannot pass for the one of the next level.
        play.levelPanel.reset();
    }
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    // Each of the first three missions is left at its last win but one, as moving on to its last
    // level leads to the next mission; hence one level less for each.
    const int firstThree = static_cast<int>(missions[0].size() + missions[1].size() + missions[2].size()) - 3;
    EXPECT_EQ(played, firstThree + 18);
    EXPECT_EQ(Game().run().mission(), 4);
    EXPECT_EQ(Game().run().level(), 18);
    int score = 0;
    for (int m = 0; m < 3; ++m) score += (m + 1) * (static_cast<int>(missions[m].size()) - 1);
    // Each win in mission m + 1 is worth m + 1, and the last mission adds 18 * 4 = 72.
    EXPECT_EQ(play.result, score + 18 * 4);
    // The number started at 1 and grew with every press of the button, even the one that ended the
    // run.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(played + 1));
    // Time was left, so the run ended by its last level and not by the clock.
    EXPECT_NE(play.shown.at(kit::Slot::Time), "0");
}

// Plays whole sessions in the app. The parameter picks the screen: odd cases are 4:3, even ones
// 16:9, and cases 2 and 3 are in English.
class ColourLines : public AppTest, public testing::WithParamInterface<int> {
protected:
    ColourLines() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
    static GameManager& Game() { return The<GameManager>(); }
    void PlayTheBot() {
        const kit::BotMove move = (*kit::BotOf("colour_lines"))().value();
        // Unlike the world tests' drag, this one goes through the app's own pointer calls and then
        // gives the game 0.1 s to react.
        PointerDown(move.from);
        for (const Vec2& point : move.via) PointerMove(point);
        PointerMove(move.to);
        PointerUp(move.to);
        Step(0.1f);
    }
};

TEST_P(ColourLines, LevelsAreJoinedByDragAndTheRunEndsWithItsClock) {
    Enter("colour_lines", GetParam() == 3 ? 4 : 3);
    SaveShot("colour_lines_start");
    ASSERT_TRUE(StepUntil([] { return Game().isRunning(); }, 2));
    if (GetParam() == 3) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    // In the first case the run goes on to the last mission, whose grid is the largest.
    const int levels = GetParam() == 0 ? 12 : 2;
    for (int level = 0; level < levels; ++level) {
        for (int pair = 0; pair < 20 && !Game().grid()->won(); ++pair) {
            ASSERT_NO_FATAL_FAILURE(PlayTheBot());
            if (level == 1 && pair == 1) SaveShot("colour_lines_play");
        }
        ASSERT_TRUE(Game().grid()->won());
        if (level == 1) SaveShot("colour_lines_won");
        PressLevelButton();
        ASSERT_TRUE(StepUntil([] { return Game().isRunning(); }, 2));
    }
    // Four wins in each of the first three missions, worth 1, 2 and 3: 4 + 8 + 12 = 24 for twelve
    // levels. The other cases win two levels at 1 each.
    const int score = GetParam() == 0 ? 4 * 1 + 4 * 2 + 4 * 3 : 2;
    EXPECT_EQ(Score(), score);
    if (GetParam() == 0) {
        EXPECT_EQ(Game().run().mission(), 4);
        // Draws one path for the picture.
        ASSERT_NO_FATAL_FAILURE(PlayTheBot());
        SaveShot("colour_lines_last_mission");
    }
    // No more levels are won from here; the clock has to run out, within 185 s.
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 185));
    Step(0.5f);
    SaveShot("colour_lines_over");
    EXPECT_TRUE(ShowsText(GetParam() >= 2 ? "Game over" : "游戏结束"));
    EXPECT_EQ(Score(), score);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    // A record without a score reads as -1, which no expected score equals.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

// Indexed by the test parameter, so the order must follow the constructor's choices and there must
// be a name for each value from 0 to 3.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stimulation"};
INSTANTIATE_TEST_SUITE_P(Screens, ColourLines, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::colour_lines
