#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::maze_3d {

/// World units. A cell's column runs along the world's x, and its row along z.
inline constexpr float kCellSize = 16;
inline Vec3 PlaceOf(Vec2 cell) { return Vec3{cell.x, 0, cell.y} * kCellSize; }

/// Square cells with a wall on each side, carved in depth from an open cross at a fixed place.
class CellMaze {
public:
    /// At least 14 x 9, to hold the cross.
    explicit CellMaze(Int2 size);

    /// Opens one wall or goes one cell back. False once there is nothing left to do.
    bool CarveStep(RandomSource& random);
    bool allCellsVisited() const;

    Int2 size() const { return size_; }
    /// The cell that the carving has reached.
    Int2 activeCell() const { return activeCell_; }
    /// The sum of the standing walls: 1 towards smaller y, 2 smaller x, 4 larger y, 8 larger x.
    int getWalls(Int2 cell) const { return walls_[cell.y * size_.x + cell.x]; }
    bool HasWall(Int2 cell, Int2 step) const;
    std::vector<Int2> OpenSteps(Int2 cell) const;

private:
    bool IsUntouched(Int2 cell) const;
    void CrushWall(Int2 cell, Int2 step);

    Int2 size_;
    std::vector<int> walls_;
    std::vector<Int2> mazeStack_;
    Int2 activeCell_{12, 8};
};

}  // namespace orvanta::maze_3d
