#include "pieces.h"

#include <array>

namespace orvanta::ball_run {
namespace {

/// A piece lies on the board, out to its rims, and no longer along the run than leaves the ball a way past it into the
/// next; it holds no more walls than the board's width can part with ways between them, and a few enemies.
constexpr float kRim = 5.3f, kHalfLength = kPieceHalfLength;
constexpr size_t kMostWalls = static_cast<size_t>(2 * kRim / (2 * (Field::kBallRadius + kPieceClearance)));
constexpr size_t kMostEnemies = 4;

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
    if (piece.walls.size() > kMostWalls) row.Fail(fmt::format("a piece has at most {} walls", kMostWalls));
    if (piece.enemies.size() > kMostEnemies) row.Fail(fmt::format("a piece has at most {} enemies", kMostEnemies));
    if (!Passable({piece})) row.Fail("the ball cannot pass the walls");
    return piece;
}

}  // namespace orvanta::ball_run
