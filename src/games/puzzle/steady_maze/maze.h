#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::steady_maze {

/// A maze of square cells with one way between any two, and walls all round. Cells count from the top left.
struct Maze {
    int columns = 0, rows = 0;
    /// By cell: whether the way to its right, and the way down from it, are open.
    std::vector<bool> openRight, openDown;

    /// Carved from a seed: every cell is reached, and by one way only.
    static Maze Carve(int columns, int rows, RandomSource& random);

    bool Inside(Int2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows; }
    /// Whether a step to a neighbouring cell is free of walls.
    bool CanStep(Int2 cell, Int2 step) const;
    /// The cells from one to the other, both included; empty when there is no way.
    std::vector<Int2> Route(Int2 from, Int2 to) const;

    Int2 start() const { return {0, 0}; }
    Int2 goal() const { return {columns - 1, rows - 1}; }
};

/// Where a maze's cells and walls lie, in units of its own, with its middle at the origin and y up.
struct MazePlan {
    float pitch = 100, wall = 16;

    Vec2 size(const Maze& maze) const { return Vec2{maze.columns, maze.rows} * pitch; }
    Vec2 CentreOf(const Maze& maze, Int2 cell) const;
    /// Every wall as a rectangle; those that meet overlap, so no corner is left open.
    std::vector<Rect> Walls(const Maze& maze) const;
    /// The goal's cell, inside its walls.
    Rect Goal(const Maze& maze) const;
};

/// What a round marker touches first as it moves along a segment.
struct Touch {
    enum class Kind { Wall, Goal } kind;
    /// The share of the segment travelled when it touches: 0 when it touches at the start.
    float along = 0;
};

/// The first wall or goal that a marker of `radius` meets on its way from `from` to `to`, however far it goes in
/// one step; nothing when its way is clear.
std::optional<Touch> FirstTouch(Vec2 from, Vec2 to, float radius, const std::vector<Rect>& walls, const Rect& goal);

/// The points for a level (counted from 0) done in so many seconds: 60 for the first, 30 more for each later one,
/// less a point a second, and never below 0.
int LevelPoints(int level, int seconds);

}  // namespace orvanta::steady_maze
