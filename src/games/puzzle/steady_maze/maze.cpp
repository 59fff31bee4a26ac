/*
 * Carves mazes from random choices, finds the way through them, turns them into wall rectangles
 * and tells what a moving marker touches first. `Carve` fills the two tables of open ways, and
 * `CanStep` is the one reader of them, so `Route` and `Walls` agree on where a wall stands.
 * `FirstTouch` then works on the rectangles alone and knows nothing of cells. Cells count
 * downwards while plan units have y up; `CentreOf` makes that turn.
 */
#include "maze.h"

#include <algorithm>
#include <deque>

namespace orvanta::steady_maze {
namespace {

// The order matters: `Carve` picks from the fresh steps by index, so another order would give
// other mazes for the same seeds.
constexpr Int2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// Where a segment first meets a box, as a share of its length; nothing when it misses.
std::optional<float> Enters(Vec2 from, Vec2 to, const Rect& box) {
    // The stretch of the segment inside the box, narrowed axis by axis. Starting from 0 to 1
    // leaves out what lies behind or beyond, and gives 0 when the segment begins inside.
    float first = 0, last = 1;
    const Vec2 way = to - from;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = box.min[axis], high = box.max()[axis];
        // Without movement on this axis there is nothing to divide by: the segment is between the
        // two sides all along, or never.
        if (way[axis] == 0) {
            if (from[axis] < low || from[axis] > high) return std::nullopt;
            continue;
        }
        float near = (low - from[axis]) / way[axis], far = (high - from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        first = std::max(first, near);
        last = std::min(last, far);
        if (first > last) return std::nullopt;
    }
    return first;
}

// Growing the box by the radius lets the marker be treated as a point. The corners stay square.
Rect Grown(const Rect& box, float by) { return {box.min - by, box.size + 2 * by}; }

}  // namespace

Maze Maze::Carve(int columns, int rows, RandomSource& random) {
    // Both sizes must be at least 1, as the first cell is marked at once.
    Maze maze{columns, rows, std::vector<bool>(columns * rows), std::vector<bool>(columns * rows)};
    std::vector<bool> seen(columns * rows);
    const auto index = [columns](Int2 cell) { return cell.y * columns + cell.x; };
    std::vector<Int2> trail{maze.start()};
    seen[0] = true;
    while (!trail.empty()) {
        const Int2 cell = trail.back();
        std::vector<Int2> fresh;
        for (const Int2& step : kSteps)
            if (maze.Inside(cell + step) && !seen[index(cell + step)]) fresh.push_back(step);
        // A dead end: going back along the trail finds the last cell that still has a fresh
        // neighbour. This also keeps the random pick below from an empty list.
        if (fresh.empty()) {
            trail.pop_back();
            continue;
        }
        const Int2 step = fresh[random.Index(fresh)], next = cell + step;
        // A way is stored once, with its left or upper cell. Stepping left from {3, 0} to {2, 0}
        // therefore opens the right side of {2, 0}.
        if (step.x != 0) maze.openRight[index(step.x > 0 ? cell : next)] = true;
        if (step.y != 0) maze.openDown[index(step.y > 0 ? cell : next)] = true;
        seen[index(next)] = true;
        trail.push_back(next);
    }
    return maze;
}

// `step` must be one cell along one axis. The outer edge counts as closed because the cell beyond
// it is not inside.
bool Maze::CanStep(Int2 cell, Int2 step) const {
    const Int2 next = cell + step;
    if (!Inside(cell) || !Inside(next)) return false;
    if (step.x != 0) return openRight[(step.x > 0 ? cell : next).y * columns + (step.x > 0 ? cell : next).x];
    return openDown[(step.y > 0 ? cell : next).y * columns + (step.y > 0 ? cell : next).x];
}

std::vector<Int2> Maze::Route(Int2 from, Int2 to) const {
    std::vector<std::optional<Int2>> cameFrom(columns * rows);
    std::deque<Int2> open{from};
    // `cameFrom` also marks the cells already seen, so the first one needs an entry too; it points
    // to itself, and the walk back stops there. Both ends must lie inside the maze.
    cameFrom[from.y * columns + from.x] = from;
    while (!open.empty()) {
        const Int2 cell = open.front();
        open.pop_front();
        if (cell == to) break;
        for (const Int2& step : kSteps) {
            const Int2 next = cell + step;
            if (!CanStep(cell, step) || cameFrom[next.y * columns + next.x]) continue;
            cameFrom[next.y * columns + next.x] = cell;
            open.push_back(next);
        }
    }
    if (!cameFrom[to.y * columns + to.x]) return {};
    std::vector<Int2> route{to};
    while (route.back() != from) route.push_back(*cameFrom[route.back().y * columns + route.back().x]);
    std::ranges::reverse(route);
    return route;
}

Vec2 MazePlan::CentreOf(const Maze& maze, Int2 cell) const {
    const Vec2 half = size(maze) / 2.f;
    // With 2 by 2 cells and a pitch of 100, cell {0, 0} is centred at {-50, 50}.
    return {-half.x + (cell.x + 0.5f) * pitch, half.y - (cell.y + 0.5f) * pitch};
}

std::vector<Rect> MazePlan::Walls(const Maze& maze) const {
    const Vec2 whole = size(maze), half = whole / 2.f;
    std::vector<Rect> walls{
        {{-half.x - wall / 2, half.y - wall / 2}, {whole.x + wall, wall}},
        {{-half.x - wall / 2, -half.y - wall / 2}, {whole.x + wall, wall}},
        {{-half.x - wall / 2, -half.y - wall / 2}, {wall, whole.y + wall}},
        {{half.x - wall / 2, -half.y - wall / 2}, {wall, whole.y + wall}},
    };
    for (int y = 0; y < maze.rows; ++y)
        for (int x = 0; x < maze.columns; ++x) {
            const Vec2 centre = CentreOf(maze, {x, y});
            // Each inner wall is added once, by the cell to its left or above it. The last column
            // and row are left out, since the outer walls already stand there.
            if (x + 1 < maze.columns && !maze.CanStep({x, y}, {1, 0}))
                walls.push_back(Rect::Around(centre + Vec2{pitch / 2, 0}, {wall, pitch + wall}));
            if (y + 1 < maze.rows && !maze.CanStep({x, y}, {0, 1}))
                walls.push_back(Rect::Around(centre - Vec2{0, pitch / 2}, {pitch + wall, wall}));
        }
    return walls;
}

Rect MazePlan::Goal(const Maze& maze) const {
    // Walls reach half their width into the cell, so this leaves another half free: with a pitch
    // of 100 and walls of 16, the wall's face is 42 from the centre and the goal's edge 34.
    return Rect::Around(CentreOf(maze, maze.goal()), Vec2{pitch - 2 * wall});
}

std::optional<Touch> FirstTouch(Vec2 from, Vec2 to, float radius, const std::vector<Rect>& walls, const Rect& goal) {
    std::optional<Touch> first;
    const auto consider = [&](const Rect& box, Touch::Kind kind) {
        const auto along = Enters(from, to, Grown(box, radius));
        // Walls are considered first and only a smaller share replaces the touch found, so a tie
        // between wall and goal goes to the wall.
        if (along && (!first || *along < first->along)) first = Touch{kind, *along};
    };
    for (const Rect& wall : walls) consider(wall, Touch::Kind::Wall);
    consider(goal, Touch::Kind::Goal);
    return first;
}

int LevelPoints(int level, int seconds) { return std::max(60 + 30 * level - seconds, 0); }

}  // namespace orvanta::steady_maze
