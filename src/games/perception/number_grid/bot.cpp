#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "grid_game.h"

namespace orvanta::number_grid {
namespace {

/// Works the grid out as a child does: picks the first blank cell that is not right yet, then its digit.
std::optional<kit::BotMove> NextMove() {
    const MainAction* game = World::Find<MainAction>();
    if (!game || !game->board()) return std::nullopt;
    const Board& board = *game->board();
    if (game->chooseImg.active() && game->currentCeil()) {
        const int digit = board.num(*game->currentCeil());
        return kit::BotMove::Tap(game->chooseImg.Find("Digits/Digit" + std::to_string(digit)));
    }
    for (const int cell : board.blanks())
        if (!board.isCorrect(cell)) return kit::BotMove::Tap(game->Cell(cell));
    return std::nullopt;
}

const kit::RegisterBot kBot("number_grid", NextMove);

}  // namespace
}  // namespace orvanta::number_grid
