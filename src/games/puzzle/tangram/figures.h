#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::tangram {

/// Figures are laid on a lattice whose unit is half the leg of the medium triangle: on it every piece of the set,
/// in each of the turns that a figure may give it, has whole-number corners.
inline constexpr int kPieces = 7;

enum class Shape { Large, Medium, Small, Square, Parallelogram };

/// The set, in the order of a figure's pieces: two large triangles, the medium one, two small ones, the square and the
/// parallelogram. Pieces of one shape are told apart by a mark, a ring on the first and a star on the second.
inline constexpr std::array<Shape, kPieces> kShapes{Shape::Large, Shape::Large,  Shape::Medium,       Shape::Small,
                                                    Shape::Small, Shape::Square, Shape::Parallelogram};

/// How many turns a shape has: quarter turns counter-clockwise, and for the parallelogram the same again mirrored
/// (4 to 7). The square, standing on a corner, has one.
int TurnsOf(Shape shape);
/// A piece's corners, counter-clockwise or clockwise, with the lower left of its bounds at the origin.
std::vector<Int2> Corners(Shape shape, int turn);
/// The width and height of its bounds.
Int2 Extent(Shape shape, int turn);

/// Where a figure puts one piece: the lower left of its bounds, and its turn. No piece turns in play: it lies in the
/// tray as it will lie in the figure.
struct Placement {
    Int2 at{0};
    int turn = 0;
};

struct Figure {
    std::string name;
    /// The picture on the figure's card.
    std::string emoji;
    std::array<Placement, kPieces> pieces;

    /// The lower left and the upper right of the figure's bounds.
    Int2 low() const;
    Int2 high() const;
    /// The middle of piece `index`'s bounds, from the middle of the figure's.
    Vec2 CentreOf(int index) const;
};

/// The most units of the lattice that a figure spans across and up, so that each place lies on its board.
inline constexpr int kBoardSide = 10;

/// Why the seven pieces do not lie side by side without overlap, as one shape on the board; or nothing when they do.
/// Each unit square of the lattice is cut by its diagonals into four quarters, and a piece covers whole quarters.
std::optional<std::string> FaultOf(const Figure& figure);

/// The places of the seven pieces in a tray `width` units wide, from its top left (x right, y down), in rows from the
/// tallest piece down, a gap apart. The piece's middle; the tray's height that it takes is `height`.
struct Tray {
    std::array<Vec2, kPieces> middles{};
    float height = 0;
};
Tray PackTray(const Figure& figure, float width, float gap);

/// A level has 90 seconds. A won one adds a point for each whole 30 seconds left, and one more.
inline constexpr int kLevelSeconds = 90;
constexpr int WinBonus(int secondsLeft) { return secondsLeft / 30 + 1; }

/// A piece snaps when it is dropped less than this far from its place, in world units of a camera that shows ten of
/// them over the height of the screen.
inline constexpr float kSnapWorldUnits = 0.3f;
inline constexpr float kCanvasUnitsPerWorldUnit = 1080.0f / 10;
constexpr bool Snaps(float worldDistance) { return worldDistance < kSnapWorldUnits; }

}  // namespace orvanta::tangram
