#include "games/kit/bot.h"
#include "chain_game.h"
#include "engine/scene/world.h"

namespace orvanta::number_chain {
namespace {

/// Counts on from the last number of the caterpillar, as a child does, and taps the leaf that holds the next one.
std::optional<kit::BotMove> NextMove() {
    const ShuZiJieLongManager* game = World::Find<ShuZiJieLongManager>();
    if (!game || game->chain().complete()) return std::nullopt;
    for (const auto& leaf : game->tableNumsList)
        if (!leaf->taken && leaf->Num == game->chain().numList.front()) return kit::BotMove::Tap(leaf->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("number_chain", NextMove);

}  // namespace
}  // namespace orvanta::number_chain
