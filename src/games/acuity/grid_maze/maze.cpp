#include "maze.h"

namespace orvanta::grid_maze {

Maze::Maze(Int2 size, RandomSource& random) : size_(glm::clamp(size | 1, 5, 101)), walls_(size_.x * size_.y, true) {
    // The start stays closed meanwhile, so the carving may come back to it and make one loop.
    CarveFrom(kStart, random);
    Open(kStart);
}

bool Maze::IsWall(Int2 at) const { return !IsInsideBorder(at) || walls_[at.y * size_.x + at.x]; }

void Maze::CarveFrom(Int2 cell, RandomSource& random) {
    Int2 steps[] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
    random.Shuffle(steps);
    for (Int2 step : steps) {
        const Int2 next = cell + step;
        if (!IsInsideBorder(next) || !IsWall(next)) continue;
        Open(cell + step / 2);
        Open(next);
        CarveFrom(next, random);
    }
}

int WinningScore(int difficulty, int secondsLeft, int steps) {
    return std::max(secondsLeft / 5 + (difficulty * 500 - steps) / 5, 20);
}

}  // namespace orvanta::grid_maze
