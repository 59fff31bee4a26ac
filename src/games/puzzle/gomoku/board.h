#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace orvanta::gomoku {

/// What a cell of the board holds; the values are those of the board's array.
enum Stone : int { kEmpty = 0, kBlack = 1, kWhite = 2 };

/// The 15 by 15 board: `[i][j]`, column i from the left, row j from the bottom.
class Board {
public:
    static constexpr int kSide = 15;
    static constexpr int kCells = kSide * kSide;
    /// The middle cell, which lies at the world's origin.
    static constexpr int kMiddle = 7;
    /// From one cell's middle to the next, in world units.
    static constexpr float kPitch = 1.32f;

    static bool Inside(int i, int j) { return i >= 0 && j >= 0 && i < kSide && j < kSide; }

    int at(int i, int j) const { return cells_[i * kSide + j]; }
    int operator[](Int2 cell) const { return at(cell.x, cell.y); }
    void Put(Int2 cell, int stone) { cells_[cell.x * kSide + cell.y] = stone; }
    void Clear() { cells_.fill(kEmpty); }
    bool Full() const;
    bool operator==(const Board&) const = default;

    /// The cell nearest a world point, halves going to the even neighbour; none off the board.
    static std::optional<Int2> CellAt(Vec2 world);
    static Vec2 WorldOf(Int2 cell) { return {(cell.x - kMiddle) * kPitch, (cell.y - kMiddle) * kPitch}; }

    /// Whether the stone on `cell` stands in an unbroken line of five or more along a row, a column or a diagonal.
    bool FiveThrough(Int2 cell) const;

private:
    std::array<int, kCells> cells_{};
};

/// The four lines through a cell: the row, the column, the rising and the falling diagonal.
inline constexpr std::array<Int2, 4> kLines{Int2{1, 0}, Int2{0, 1}, Int2{1, 1}, Int2{1, -1}};

/// A side's clock as it shows: minutes, seconds and hundredths of what is left of `total` seconds ("30:00.00"), or
/// "00:00.00" once nothing is left.
std::string ClockText(float used, int total);

}  // namespace orvanta::gomoku
