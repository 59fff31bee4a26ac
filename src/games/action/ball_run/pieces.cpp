#include "pieces.h"

#include <array>

namespace orvanta::ball_run {

Piece ReadPiece(kit::LevelRow& row) {
    static constexpr std::array<std::string_view, 2> kKinds{"wall", "enemy"};
    Piece piece;
    do {
        if (row.OneOf(kKinds) == 0) {
            Wall wall{row.Float(), row.Float(), row.Float(), row.Float()};
            if (wall.x1 <= wall.x0 || wall.z1 <= wall.z0) row.Fail("a wall runs from its smaller to its larger edge");
            piece.walls.push_back(wall);
        } else {
            const float x = row.Float(), z = row.Float();
            piece.enemies.push_back({x, z});
        }
    } while (row.Take(','));
    if (piece.walls.empty()) row.Fail("a piece needs a wall");
    return piece;
}

}  // namespace orvanta::ball_run
