#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "stack_game.h"

namespace orvanta::stack_match {

/// The free tile that a careful child takes: one that completes a triple in the bar, else one of a fruit already
/// there, else one of the fruit with the most free tiles; ties go to the upper layer, which frees tiles below.
int BestTake(const Stacks& stacks) {
    std::array<int, kColours> inBar{}, free{};
    for (int i : stacks.bar) ++inBar[static_cast<int>(stacks.tiles[i].type)];
    for (int i = 0; i < std::ssize(stacks.tiles); ++i)
        if (stacks.Free(i)) ++free[static_cast<int>(stacks.tiles[i].type)];
    int best = -1, bestRank = -1;
    for (int i = 0; i < std::ssize(stacks.tiles); ++i) {
        if (!stacks.Free(i)) continue;
        const int colour = static_cast<int>(stacks.tiles[i].type);
        const int rank = inBar[colour] * 1000 + std::min(free[colour], 3) * 100 + stacks.tiles[i].layer;
        if (rank > bestRank) best = i, bestRank = rank;
    }
    return best;
}

namespace {

std::optional<kit::BotMove> NextMove() {
    const LayerTilesUIManager* game = World::Find<LayerTilesUIManager>();
    if (!game || game->stacks().flying()) return std::nullopt;
    const int take = BestTake(game->stacks());
    if (take < 0 || !game->items().at(take)) return std::nullopt;
    return kit::BotMove::Tap(game->items()[take]->node());
}

const kit::RegisterBot kBot("stack_match", NextMove);

}  // namespace
}  // namespace orvanta::stack_match
