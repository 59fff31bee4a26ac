/*
 * Checks the maze's size limits and the winning score by numbers, then plays the scene twice: once
 * to the goal and once until the time runs out. The way to the goal is searched in the maze that
 * the game has dealt, so the test holds for any random layout.
 */
#include <set>

#include "maze_game.h"
#include "tests/support/app_test.h"

namespace orvanta::grid_maze {
namespace {

/// Searches in depth, and leaves the way to the goal in `way`.
bool Solve(const Maze& maze, Int2 at, std::set<std::pair<int, int>>& seen, std::vector<kit::Direction>& way) {
    // Marking cells as seen ends the search even where the maze has a loop.
    if (maze.IsWall(at) || !seen.emplace(at.x, at.y).second) return false;
    if (at == maze.goal()) return true;
    for (kit::Direction direction : kit::kDirections) {
        way.push_back(direction);
        if (Solve(maze, at + kit::StepOf(direction), seen, way)) return true;
        way.pop_back();
    }
    return false;
}

TEST(GridMazeRules, SizesAndScores) {
    RandomSource random;
    // 36 becomes 37, while 2 becomes 3 and is then raised to 5.
    EXPECT_EQ(Maze({36, 2}, random).size(), Int2(37, 5));
    EXPECT_EQ(Maze({200, 21}, random).size(), Int2(101, 21));
    // 120 / 5 + (1500 - 700) / 5 = 24 + 160.
    EXPECT_EQ(WinningScore(3, 120, 700), 184);
    // 2 - 20 is negative, so the least winning score applies.
    EXPECT_EQ(WinningScore(1, 10, 600), 20);
}

using GridMaze = AppTest;

TEST_F(GridMaze, ReachingTheGoalScoresTimeAndSteps) {
    Enter("maze");
    Step(0.5f);
    Tap("Hard");
    SaveShot("grid_maze");
    PressKey(Key::Left);  // into the border: no step
    auto& game = The<MazeGameManager>();
    std::set<std::pair<int, int>> seen;
    std::vector<kit::Direction> way;
    ASSERT_TRUE(Solve(game.maze(), Maze::kStart, seen, way));
    // `Restart` takes this move back but not its step, hence the one added to the way's length
    // below.
    Tap(kit::NameOf(way.front()));
    Tap("Restart");
    constexpr Key kKeys[] = {Key::Right, Key::W, Key::Left, Key::S};
    for (kit::Direction direction : way) PressKey(kKeys[static_cast<int>(direction)]);
    EXPECT_FALSE(ClockRuns());
    EXPECT_TRUE(ShowsText("你真棒！"));
    EXPECT_EQ(Score(), WinningScore(3, game.countdown->secondsLeft(), static_cast<int>(way.size()) + 1));
}

TEST_F(GridMaze, TimeRunningOutUnderTheChoiceStillShowsTheEnd) {
    Enter("maze");
    Step(0.5f);
    Tap("Easy");
    Tap("Reselect");
    // One second more than the 240 that a game lasts; the clock runs on under the choice.
    Step(241);
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！")) << "the goal was not reached in time";
    Tap("RetryBtn");
    Settle();
    EXPECT_TRUE(ClockRuns());
}

}  // namespace
}  // namespace orvanta::grid_maze
