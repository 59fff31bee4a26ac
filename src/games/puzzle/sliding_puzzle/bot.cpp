#include "games/kit/bot.h"

#include <deque>

#include "engine/scene/world.h"
#include "sliding_game.h"

namespace orvanta::sliding_puzzle {
namespace {

/// Presses the next piece of the solver's way home: row by row, then column by column, as a patient child would.
/// The way is worked out once and followed while the board is as the way left it.
std::optional<kit::BotMove> NextMove() {
    static Board expected;
    static std::deque<int> way;
    const auto* game = World::Find<HRDGameManager>();
    if (!game) return std::nullopt;
    const Board& board = game->board();
    if (board.numbers != expected.numbers || way.empty()) {
        const auto presses = Solve(board);
        if (!presses || presses->empty()) return std::nullopt;
        way.assign(presses->begin(), presses->end());
        expected = board;
    }
    const int press = way.front();
    way.pop_front();
    expected.Move(press);
    return kit::BotMove::Tap(game->PieceOf(board.numbers[press]));
}

const kit::RegisterBot kBot("sliding_puzzle", NextMove);

}  // namespace
}  // namespace orvanta::sliding_puzzle
