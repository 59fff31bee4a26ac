#pragma once

#include <optional>

#include "board.h"

namespace orvanta::gomoku {

/// How a child who knows the game chooses black's move: win where it can, stop white's four, and else build the line
/// with the most open ends. None on a full board.
std::optional<Int2> ChildMove(const Board& board);

}  // namespace orvanta::gomoku
