#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::bubble_shooter {

// Lengths are world units, with the board's middle at the origin.
inline constexpr float kRadius = 27;
inline constexpr int kRows = 15, kCols = 8;  ///< an odd row lies one radius to the right, and holds one bubble less
inline constexpr float kRowPitch = kRadius * 1.7320508f;
inline constexpr float kRight = kCols * kRadius, kLeft = -kRight;
inline constexpr float kTop = kRadius + (kRows - 1) * kRowPitch / 2, kBottom = -kTop;
inline constexpr float kMinAngle = 15, kMaxAngle = 165;
inline const Vec2 kShooterPosition{0, kBottom - kRadius - 5};

enum class BubbleType { None, Color1, Color2, Color3, Color4, Color5, Color6, Color7, Color8 };

/// Row 0 is at the ceiling.
struct Cell {
    int row = 0, col = 0;

    bool valid() const { return row >= 0 && row < kRows && col >= 0 && col < kCols - row % 2; }
    std::array<Cell, 6> neighbours() const;
    auto operator<=>(const Cell&) const = default;
};

struct Shot {
    Vec2 position = kShooterPosition;
    Vec2 direction;
    // Of the last step.
    bool rebounded = false;
    bool final = false;
};

/// What became of a shot that came to rest.
struct Parking {
    Cell cell;
    /// The group that burst, the shot first, and what then hung from nothing.
    std::vector<Cell> burst, fallen;
    bool ceilingDropped = false;

    int points() const { return burst.empty() ? 0 : static_cast<int>(burst.size() * 10 + fallen.size() * 20); }
};

/// The bubbles of one level, hanging from a ceiling that comes down.
class Board {
public:
    /// `None` for an empty cell, and for one outside the board.
    BubbleType At(Cell cell) const { return cell.valid() ? grid_[cell.row][cell.col] : BubbleType::None; }
    void Set(Cell cell, BubbleType type) { grid_[cell.row][cell.col] = type; }
    /// Row by row.
    std::vector<Cell> Occupied() const;
    /// In the order first met.
    std::vector<BubbleType> GetAllUniqueTypes() const;
    /// The bubbles that do not hang from row 0.
    std::vector<Cell> GetUnlinked() const;

    float top() const { return kTop - compressorLevel_ * kRowPitch; }
    Vec2 IndexToPosition(Cell cell) const;
    Cell PositionToIndex(Vec2 point) const;

    /// One step of a shot's flight.
    Shot Fly(Shot shot, float seconds) const;
    /// Nothing when the shot rests below the last row, which loses the game.
    std::optional<Parking> Park(Vec2 point, BubbleType type);

    bool won() const { return Occupied().empty(); }
    bool lost() const;

private:
    bool IsTaken(Cell cell) const { return At(cell) != BubbleType::None; }
    bool IsBelowLine(Cell cell) const { return cell.row + compressorLevel_ >= kRows; }
    bool Touches(Vec2 point) const;
    Cell FreeCellNear(Vec2 point) const;
    /// The cells, and every bubble that can be reached from them: through bubbles of one type, or of any.
    std::vector<Cell> Spread(std::vector<Cell> cells, std::optional<BubbleType> type) const;

    std::array<std::array<BubbleType, kCols>, kRows> grid_{};
    int compressorLevel_ = 0;  ///< rows that the ceiling has come down
    int newRoot_ = 0;          ///< shots parked since it last did
};

}  // namespace orvanta::bubble_shooter
