#include "level_controller.h"
#include "tests/support/app_test.h"

namespace orvanta::maze_3d {
namespace {

class Maze3d : public AppTest {
protected:
    Maze3d() {
        Enter("sjjx_maze_3d");
        Step(0.5f);
    }

    /// Keeps a hand on the right-hand wall, trying the walls too. Returns the steps that counted.
    int WalkToGoal(const CellMaze& maze) {
        constexpr Key kKeys[] = {Key::Right, Key::Up, Key::Left, Key::Down};
        int steps = 0, heading = 0;
        for (Int2 cell{0}; cell != maze.size() - 1 && steps < 1000;) {
            const Int2 step = kit::StepOf(kit::kDirections[heading]);
            PressKey(kKeys[heading]);
            const bool blocked = maze.HasWall(cell, step);
            if (!blocked) cell += step;
            if (!blocked) ++steps;
            heading = (heading + (blocked ? 1 : 3)) % 4;
        }
        return steps;
    }
};

TEST_F(Maze3d, EveryLevelIsWonAndScored) {
    for (size_t level = 1; level <= std::size(kLevels); ++level) {
        Tap("Level" + std::to_string(level));
        if (level == 3) SaveShot("maze_3d");
        auto& game = The<LevelController>();
        const int steps = WalkToGoal(game.maze());
        ASSERT_FALSE(ClockRuns()) << level;
        EXPECT_EQ(Score(), std::max(game.countdown->secondsLeft() / 5 + (500 - steps) / 5, 20));
        Step(0.5f);
        Tap("RetryBtn");
        Settle();
        Step(0.5f);
    }
}

TEST_F(Maze3d, TimeRunsOnlyAfterTheChoice) {
    Step(20);
    EXPECT_TRUE(The<LevelController>().maze().allCellsVisited());
    EXPECT_TRUE(ShowsText("FPS: 60"));  // the growing maze's, until a level is chosen
    EXPECT_FALSE(ClockRuns());
    Tap("Level1");
    Step(0.5f);
    EXPECT_FALSE(ShowsText("FPS: "));
    Step(239);
    EXPECT_TRUE(ClockRuns());
    Step(2);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 10);
}

}  // namespace
}  // namespace orvanta::maze_3d
