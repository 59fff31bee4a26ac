#include "games/kit/bot.h"
#include "bubble_game.h"
#include "engine/scene/world.h"

namespace orvanta::bubble_pop {
namespace {

/// Pops the bubble nearest the top first, as a child who watches for the one about to get away.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<DPPaoGameManager>();
    if (!game || game->gameOver() || game->paopaoList().empty()) return std::nullopt;
    const auto highest = std::ranges::max_element(game->paopaoList(), {},
                                                  [](const Node& bubble) { return bubble.anchoredPosition().y; });
    return kit::BotMove::Tap(*highest);
}

const kit::RegisterBot kBot("bubble_pop", NextMove);

}  // namespace
}  // namespace orvanta::bubble_pop
