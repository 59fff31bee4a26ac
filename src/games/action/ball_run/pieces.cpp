#include "pieces.h"

#include <array>

namespace orvanta::ball_run {
namespace {

/// A piece lies on the board, out to its rims, and no longer along the run than the gap to the next one.
constexpr float kRim = 5.3f, kHalfLength = 2;

}  // namespace

Piece ReadPiece(kit::LevelRow& row) {
    static constexpr std::array<std::string_view, 2> kKinds{"wall", "enemy"};
    Piece piece;
    do {
        if (row.OneOf(kKinds) == 0) {
            Wall wall{row.Float(-kRim, kRim), row.Float(-kRim, kRim), row.Float(-kHalfLength, kHalfLength),
                      row.Float(-kHalfLength, kHalfLength)};
            if (wall.x1 <= wall.x0 || wall.z1 <= wall.z0) row.Fail("a wall runs from its smaller to its larger edge");
            piece.walls.push_back(wall);
        } else {
            const float x = row.Float(-Field::kHalfWidth, Field::kHalfWidth);
            const float z = row.Float(-kHalfLength, kHalfLength);
            piece.enemies.push_back({x, z});
        }
    } while (row.Take(','));
    if (piece.walls.empty()) row.Fail("a piece needs a wall");
    return piece;
}

}  // namespace orvanta::ball_run
