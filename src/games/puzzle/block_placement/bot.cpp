#include "games/kit/bot.h"

#include "block_game.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"

namespace orvanta::block_placement {
namespace {

/// How good a placement looks to a careful child: lines that it clears first, then blocks that it lays against the
/// edges and other blocks, so that the board stays open.
int Worth(const Board& board, const Figure& figure, Int2 target) {
    Board after = board;
    const std::vector<Int2> cells = Board::Covered(figure, target);
    for (const Int2& cell : cells) after.Fill(cell);
    const FullLines full = after.CheckFullRowsAndColumns();
    int touching = 0;
    for (const Int2& cell : cells)
        for (const Int2& step : kit::kNeighbourSteps) {
            const Int2 near = cell + step;
            const bool inside = near.x >= 0 && near.y >= 0 && near.x < Board::kSide && near.y < Board::kSide;
            touching += !inside || board.Filled(near);
        }
    return 100 * static_cast<int>(full.columns.size() + full.rows.size()) + touching;
}

/// Drags the piece of the tray, to the place, that is worth most.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<BlockController>();
    if (!game || game->isGameOver() || game->item(0).blocks.empty()) return std::nullopt;
    std::optional<std::pair<int, Int2>> best;
    int bestWorth = -1;
    for (int slot = 0; slot < BlockController::kTraySlots; ++slot)
        for (int x = 0; x < Board::kSide; ++x)
            for (int y = 0; y < Board::kSide; ++y) {
                const Figure& figure = game->item(slot).figure;
                if (!game->board().Fits(figure, {x, y})) continue;
                const int worth = Worth(game->board(), figure, {x, y});
                if (worth > bestWorth) best = {slot, Int2{x, y}}, bestWorth = worth;
            }
    if (!best) return std::nullopt;
    return kit::BotMove::Drag(ScreenRect(game->item(best->first).node).center(),
                              ScreenRect(game->CellNode(best->second)).center());
}

const kit::RegisterBot kBot("block_placement", NextMove);

}  // namespace
}  // namespace orvanta::block_placement
