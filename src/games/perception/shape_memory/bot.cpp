#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "memory_game.h"

namespace orvanta::shape_memory {
namespace {

/// Remembers the shapes as a child does, and taps each among the candidates.
std::optional<kit::BotMove> NextMove() {
    const UIManager* game = World::Find<UIManager>();
    if (!game || !game->searching()) return std::nullopt;
    for (const Node& candidate : game->candidates())
        if (candidate.active() && std::ranges::find(game->m_correct(), candidate.name()) != game->m_correct().end())
            return kit::BotMove::Tap(candidate);
    return std::nullopt;
}

const kit::RegisterBot kBot("shape_memory", NextMove);

}  // namespace
}  // namespace orvanta::shape_memory
