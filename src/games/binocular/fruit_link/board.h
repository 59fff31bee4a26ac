#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "games/kit/cell_grid.h"

namespace orvanta::fruit_link {

/// The fruits in their cells. Columns and rows count from 1, rows downwards; a ring of empty cells lies around them.
class Board {
public:
    static constexpr int kEmpty = -1;
    struct Fruit {
        int picture = kEmpty;
        /// At the trained disparity rather than the background's.
        bool trained = false;

        bool operator==(const Fruit&) const = default;
    };

    /// An empty board. The number of columns is even.
    Board(int columns, int rows) : fruits_(columns + 2, rows + 2) {}

    /// Fills it with pairs of one picture and one depth.
    void Deal(int pictures, RandomSource& random);
    Fruit& operator[](Int2 cell) { return fruits_[cell]; }
    const Fruit& operator[](Int2 cell) const { return fruits_[cell]; }
    /// The cells that hold a fruit, row by row.
    std::vector<Int2> cells() const;

    /// A path with at most two turns leads from one to the other through empty cells.
    bool IsLink(Int2 from, Int2 to) const;
    /// No two fruits of one picture can be linked, whatever their depths.
    bool IsDeadlocked() const;

private:
    bool IsFree(Int2 cell) const;
    bool StraightLink(Int2 from, Int2 to) const;
    bool OneCornerLink(Int2 from, Int2 to) const;
    bool TwoCornerLink(Int2 from, Int2 to) const;

    kit::CellGrid<Fruit> fruits_;
};

}  // namespace orvanta::fruit_link
