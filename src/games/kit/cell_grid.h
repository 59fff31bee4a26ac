#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::kit {

/// The four steps to a cell's neighbours: right, left, down, up.
inline constexpr Int2 kNeighbourSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// A board of cells, as a plain value: columns count from the left and rows from the top, so that things fall
/// towards higher rows. A value-initialised `T` is an empty cell.
template <class T>
class CellGrid {
public:
    /// A piece that fell, from one cell to another.
    struct Move {
        Int2 from, to;
        bool operator==(const Move&) const = default;
    };

    /// Every cell empty.
    CellGrid(int columns, int rows) : size_(columns, rows), cells_(Checked(columns, rows)) {}

    Int2 size() const { return size_; }
    int columns() const { return size_.x; }
    int rows() const { return size_.y; }

    bool Contains(Int2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y; }
    /// They share a side.
    static bool AreNeighbours(Int2 a, Int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

    /// Throws outside the board.
    T& operator[](Int2 cell) { return cells_.at(IndexOf(cell)); }
    const T& operator[](Int2 cell) const { return cells_.at(IndexOf(cell)); }
    /// A copy, or an empty cell outside the board.
    T At(Int2 cell) const { return Contains(cell) ? (*this)[cell] : T{}; }

    /// The cell of an index, counted row by row, and back.
    Int2 CellOf(int index) const { return {index % size_.x, index / size_.x}; }
    int IndexOf(Int2 cell) const {
        if (!Contains(cell)) throw std::out_of_range("The cell lies outside the board");
        return cell.y * size_.x + cell.x;
    }

    /// Every cell, row by row.
    std::vector<Int2> Cells() const {
        std::vector<Int2> cells;
        for (int i = 0; i < std::ssize(cells_); ++i) cells.push_back(CellOf(i));
        return cells;
    }
    /// Those of the four beside a cell that lie on the board.
    std::vector<Int2> Neighbours(Int2 cell) const {
        std::vector<Int2> neighbours;
        for (Int2 step : kNeighbourSteps)
            if (Contains(cell + step)) neighbours.push_back(cell + step);
        return neighbours;
    }
    /// The first cell, row by row, whose content passes the test.
    std::optional<Int2> Find(const std::function<bool(const T&)>& test) const {
        for (int i = 0; i < std::ssize(cells_); ++i)
            if (test(cells_[i])) return CellOf(i);
        return {};
    }

    void Swap(Int2 a, Int2 b) { std::swap((*this)[a], (*this)[b]); }
    /// Moves a piece and leaves its cell empty.
    void Shift(Int2 from, Int2 to) { (*this)[to] = std::exchange((*this)[from], T{}); }

    /// Lets every piece fall by one cell at most, from the lowest rows up, so that a column moves as one. `into` says
    /// where the piece of a cell falls to, or nothing where it stays. The moves come in the order that they were made.
    std::vector<Move> FallOneStep(const std::function<std::optional<Int2>(Int2)>& into) {
        std::vector<Move> moves;
        for (int y = size_.y - 2; y >= 0; --y)
            for (int x = 0; x < size_.x; ++x)
                if (const auto target = into({x, y})) {
                    Shift({x, y}, *target);
                    moves.push_back({{x, y}, *target});
                }
        return moves;
    }
    /// Straight down into an empty cell, for the pieces that pass the test.
    std::vector<Move> FallOneStep(const std::function<bool(const T&)>& falls,
                                  const std::function<bool(const T&)>& isEmpty) {
        return FallOneStep([&](Int2 cell) -> std::optional<Int2> {
            const Int2 below = cell + Int2{0, 1};
            if (falls((*this)[cell]) && isEmpty((*this)[below])) return below;
            return {};
        });
    }

private:
    static size_t Checked(int columns, int rows) {
        if (columns <= 0 || rows <= 0) throw std::invalid_argument("A board needs at least one cell");
        return static_cast<size_t>(columns) * rows;
    }

    Int2 size_;
    std::vector<T> cells_;
};

}  // namespace orvanta::kit
