#pragma once

#include "games/kit/level_file.h"
#include "rules.h"

namespace orvanta::ball_run {

/// One piece a row: "wall x0 x1 z0 z1" and "enemy x z" entries, apart by commas.
Piece ReadPiece(kit::LevelRow& row);

/// The pieces come round again; four times those shipped.
inline const kit::LevelFile<Piece> kPieces("ball_run", "levels/pieces", ReadPiece, {.most = 36});

}  // namespace orvanta::ball_run
