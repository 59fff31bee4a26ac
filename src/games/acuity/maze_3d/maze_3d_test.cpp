/*
 * Tests the maze game by playing it with keys and taps, and the wall mesh by comparing volumes.
 * The game tests start on the level picker, where the clock rests and the backdrop maze grows.
 * WalkToGoal follows the maze in step with the game, so its count can stand in for the game's own
 * when the score is checked. The mesh test needs no scene.
 */
#include "level_controller.h"
#include "maze_creator.h"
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
        // The order must match kit::kDirections, since `heading` indexes both.
        constexpr Key kKeys[] = {Key::Right, Key::Up, Key::Left, Key::Down};
        int steps = 0, heading = 0;
        // The limit ends a walk that goes astray. A sound one stays below it: 25 x 15 cells have
        // 374 openings, each passed at most twice, which makes 748 steps.
        for (Int2 cell{0}; cell != maze.size() - 1 && steps < 1000;) {
            const Int2 step = kit::StepOf(kit::kDirections[heading]);
            PressKey(kKeys[heading]);
            const bool blocked = maze.HasWall(cell, step);
            if (!blocked) cell += step;
            if (!blocked) ++steps;
            // After a step it tries the way to its right, and after a bump the next one to the
            // left. Going right (0) it tries down (3); if that is blocked, right (0) again, then
            // up (1).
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
        EXPECT_TRUE(ShowsText("你真棒！")) << level;
        EXPECT_EQ(Score(), std::max(game.countdown->secondsLeft() / 5 + (500 - steps) / 5, 20));
        Step(0.5f);
        Tap("RetryBtn");
        Settle();
        Step(0.5f);
    }
}

TEST_F(Maze3d, TimeRunsOnlyAfterTheChoice) {
    // At 60 frames a second this is 1200 carving steps, and the 25 x 15 maze needs fewer than 745.
    Step(20);
    EXPECT_TRUE(The<LevelController>().maze().allCellsVisited());
    EXPECT_TRUE(ShowsText("FPS: 60"));  // the growing maze's, until a level is chosen
    EXPECT_FALSE(ClockRuns());
    Tap("Level1");
    Step(0.5f);
    EXPECT_FALSE(ShowsText("FPS: "));
    // With the half second before, 239.5 of the 240 seconds have passed; the next two seconds
    // cross the end.
    Step(239);
    EXPECT_TRUE(ClockRuns());
    Step(2);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 10);
}

/// The walls are drawn as one body, a box for each straight run. It must fill just what a box for each wall, its
/// cell long and its thickness more, would fill, in a maze carved whole and in one still growing.
TEST(MazeWalls, OneBoxForEachRunFillsWhatTheWallsFill) {
    constexpr float kThickness = 2.6f, kHeight = 7;
    // After 5 steps many cells are still closed. The 14 x 9 maze is finished after 247, so the
    // other run stops early, when CarveStep returns false.
    for (const int steps : {5, 1000}) {
        SCOPED_TRACE(steps);
        CellMaze maze({14, 9});
        RandomSource random(11);
        for (int i = 0; i < steps && maze.CarveStep(random); ++i) continue;

        std::vector<std::pair<Vec3, Vec3>> walls;
        for (int y = 0; y < maze.size().y; ++y)
            for (int x = 0; x < maze.size().x; ++x)
                for (const Int2& side : {Int2{1, 0}, Int2{0, 1}, Int2{-1, 0}, Int2{0, -1}}) {
                    if (!maze.HasWall({x, y}, side)) continue;
                    const Vec3 centre = PlaceOf(Vec2{x, y} + Vec2(side) / 2.f) + Vec3{0, kHeight / 2, 0};
                    const Vec3 size =
                        PlaceOf({std::abs(side.y), std::abs(side.x)}) + Vec3{kThickness, kHeight, kThickness};
                    walls.emplace_back(centre - size / 2.f, centre + size / 2.f);
                }
        const auto body = MazeCreator::WallBody(maze);
        std::vector<std::pair<Vec3, Vec3>> boxes;
        // Relies on WallBody adding the points of one whole cube after another.
        for (size_t first = 0; first < body->points.size(); first += primitives::Cube()->points.size()) {
            Vec3 low{1e9f}, high{-1e9f};
            for (size_t i = first; i < first + primitives::Cube()->points.size(); ++i) {
                low = glm::min(low, body->points[i].position);
                high = glm::max(high, body->points[i].position);
            }
            boxes.emplace_back(low, high);
        }
        // An inner wall is listed from both of its cells, so half the list is no more than the
        // number of different walls. Fewer boxes than that means that runs were joined.
        EXPECT_LT(boxes.size(), walls.size() / 2);

        const auto inside = [](const std::vector<std::pair<Vec3, Vec3>>& all, Vec3 point) {
            return std::ranges::any_of(all, [point](const auto& box) {
                return glm::all(glm::greaterThan(point, box.first)) && glm::all(glm::lessThan(point, box.second));
            });
        };
        // The grid starts outside the outer walls, whose faces lie at -9.3, and ends beyond the
        // far ones. Its step of 0.53 can't skip a wall 2.6 thick, and one height is enough because
        // all walls are equally high.
        for (float x = -12; x < 14 * kCellSize; x += 0.53f)
            for (float z = -12; z < 9 * kCellSize; z += 0.53f) {
                const Vec3 point{x, kHeight / 2, z};
                ASSERT_EQ(inside(boxes, point), inside(walls, point)) << x << " " << z;
            }
    }
}

}  // namespace
}  // namespace orvanta::maze_3d
