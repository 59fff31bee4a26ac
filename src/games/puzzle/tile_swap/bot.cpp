#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "tile_swap_game.h"

namespace orvanta::tile_swap {
namespace {

/// Walks the first piece out of place home, one swap of neighbours at a time: a tap on each of the two.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<TileSwapPuzzle>();
    if (!game || !game->accepting()) return std::nullopt;
    const auto swaps = SwapsHome(game->tiles());
    if (swaps.empty()) return kit::BotMove::Tap(game->PieceAt(0));  // a shuffle that left the picture whole
    const auto [first, second] = swaps.front();
    const bool firstPicked = game->picked() == std::vector{first};
    return kit::BotMove::Tap(game->PieceAt(firstPicked ? second : first));
}

const kit::RegisterBot kBot("tile_swap", NextMove);

}  // namespace
}  // namespace orvanta::tile_swap
