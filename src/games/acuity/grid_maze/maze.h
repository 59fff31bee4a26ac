#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::grid_maze {

/// Walls and passages, carved by backtracking. Cells lie at odd coordinates, with the walls between them.
class Maze {
public:
    static constexpr Int2 kStart{1, 1};

    /// Each side is made odd, and kept within 5 to 101.
    Maze(Int2 size, RandomSource& random);

    Int2 size() const { return size_; }
    Int2 goal() const { return size_ - 2; }
    /// Everything outside is wall.
    bool IsWall(Int2 at) const;
    /// One unit for each entry, with the maze's middle at the origin.
    Vec2 GetWorldPosition(Int2 at) const { return Vec2(at) - Vec2(size_ - 1) / 2.f; }

private:
    bool IsInsideBorder(Int2 at) const { return at.x > 0 && at.y > 0 && at.x < size_.x - 1 && at.y < size_.y - 1; }
    void Open(Int2 at) { walls_[at.y * size_.x + at.x] = false; }
    void CarveFrom(Int2 cell, RandomSource& random);

    Int2 size_;
    std::vector<bool> walls_;
};

/// For reaching the goal, at difficulty 1 to 3.
int WinningScore(int difficulty, int secondsLeft, int steps);

}  // namespace orvanta::grid_maze
