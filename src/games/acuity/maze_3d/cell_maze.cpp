/*
 * Carves a maze by a depth-first walk that keeps its way back on a stack. The constructor opens a
 * cross of five cells and stacks them; each later step enters an untouched neighbour or retreats.
 * A wall falls only towards an untouched cell, so there are no loops and just one path joins any
 * two cells.
 */
#include "cell_maze.h"

namespace orvanta::maze_3d {
namespace {

constexpr int kAllWalls = 15;
constexpr Int2 kCentre{12, 7};
constexpr Int2 kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

int WallBit(Int2 step) {
    if (step.x != 0) return step.x < 0 ? 2 : 8;
    return step.y < 0 ? 1 : 4;
}

}  // namespace

CellMaze::CellMaze(Int2 size) : size_(size), walls_(size.x * size.y, kAllWalls), mazeStack_{kCentre} {
    for (Int2 arm : {Int2{0, -1}, Int2{0, 1}, Int2{1, 0}, Int2{-1, 0}}) {
        CrushWall(kCentre, arm);
        mazeStack_.push_back(kCentre + arm);
    }
}

bool CellMaze::CarveStep(RandomSource& random) {
    std::vector<Int2> choices;
    for (Int2 step : kSteps)
        if (IsUntouched(activeCell_ + step)) choices.push_back(step);
    if (!choices.empty()) {
        const Int2 step = random.Pick(choices);
        mazeStack_.push_back(activeCell_);
        CrushWall(activeCell_, step);
        activeCell_ += step;
        return true;
    }
    // Retreats count as steps too: 14 x 9 = 126 cells take 121 carvings and 126 retreats, so 247
    // calls return true.
    if (mazeStack_.empty()) return false;
    activeCell_ = mazeStack_.back();
    mazeStack_.pop_back();
    return true;
}

// Entering a cell opens one of its walls, so a cell with all four was never reached.
bool CellMaze::allCellsVisited() const { return std::find(walls_.begin(), walls_.end(), kAllWalls) == walls_.end(); }

bool CellMaze::HasWall(Int2 cell, Int2 step) const { return getWalls(cell) & WallBit(step); }

std::vector<Int2> CellMaze::OpenSteps(Int2 cell) const {
    std::vector<Int2> open;
    for (Int2 step : kSteps)
        if (!HasWall(cell, step)) open.push_back(step);
    return open;
}

bool CellMaze::IsUntouched(Int2 cell) const {
    // The bounds come first because getWalls doesn't check them. Refusing cells outside also keeps
    // the outer walls standing.
    return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y && getWalls(cell) == kAllWalls;
}

void CellMaze::CrushWall(Int2 cell, Int2 step) {
    const Int2 next = cell + step;
    walls_[cell.y * size_.x + cell.x] &= ~WallBit(step);
    walls_[next.y * size_.x + next.x] &= ~WallBit(-step);
}

}  // namespace orvanta::maze_3d
