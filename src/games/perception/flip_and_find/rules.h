#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::flip_and_find {

/// One level: an N by N board that hides the picture to find N times, and its seconds.
struct Level {
    int size = 3;
    int seconds = 30;

    int cells() const { return size * size; }
    /// Cells grow smaller as the board grows, so that nine rows still fit.
    float cellSize() const { return size < 6 ? 132.f : size < 8 ? 110.f : 88.f; }
    float spacing() const { return size < 6 ? 25.f : size < 8 ? 20.f : 15.f; }
    /// The width and height of the whole board.
    float extent() const { return size * cellSize() + (size - 1) * spacing(); }
    /// Where the cell at a place of the board lies, row by row from the top left, from the board's middle.
    Vec2 PlaceOf(int place) const {
        const float pitch = cellSize() + spacing(), half = (size - 1) / 2.f;
        return {(place % size - half) * pitch, (half - place / size) * pitch};
    }
};

/// How the levels follow each other: N grows by one per level won from 3 to 9 and then starts at 3 again. The time
/// of the next level grows by 10 × N − 30 s at each start, so that it goes 30, 30, 40, 60, 90, 130, 180, and keeps
/// its gain when N starts again (240, 240, 250, ...).
struct Progress {
    static constexpr int kFirstSize = 3, kLastSize = 9, kFirstSeconds = 30;

    int levelHard = kFirstSize;
    int gameTime = kFirstSeconds;

    /// The level to play now; the stored time moves on for the next.
    Level Start() {
        const Level level{levelHard, gameTime};
        gameTime += 10 * levelHard - 30;
        return level;
    }
    /// After a level of N = 9 the round is through.
    bool lastOfRound() const { return levelHard == kLastSize; }
    void Won() { levelHard = lastOfRound() ? kFirstSize : levelHard + 1; }
};

/// Which picture each place of a board shows. The first N cells show the target and the others any picture of the
/// set, the target too; then each of the cells in turn moves to a random place, as a sibling moves in a layout.
struct Deal {
    int target = 0;
    /// By place on the board.
    std::vector<int> pictureAt;

    static Deal Of(int size, int pictures, RandomSource& random) {
        Deal deal;
        const int cells = size * size;
        deal.target = random.Range(0, pictures);
        std::vector<int> pictureOfCell, order;
        for (int cell = 0; cell < cells; ++cell) {
            pictureOfCell.push_back(cell < size ? deal.target : random.Range(0, pictures));
            order.push_back(cell);
        }
        for (int cell = 0; cell < cells; ++cell) {
            std::erase(order, cell);
            order.insert(order.begin() + random.Range(0, cells), cell);
        }
        for (const int cell : order) deal.pictureAt.push_back(pictureOfCell[cell]);
        return deal;
    }

    int copies() const { return static_cast<int>(std::ranges::count(pictureAt, target)); }
};

}  // namespace orvanta::flip_and_find
