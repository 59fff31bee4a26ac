#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "vernier_game.h"

namespace orvanta::line_up {
namespace {

/// Brings the lines together and confirms when they look as one, as a child with a sharp eye does.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<UIManager>();
    if (!game || game->moving()) return std::nullopt;
    const float apart = game->lefImg.anchoredPosition().y - game->rigImg.anchoredPosition().y;
    return kit::BotMove::Tap(std::abs(apart) < Vernier::kAligned ? game->lefBtn->node() : game->rigBtn->node());
}

const kit::RegisterBot kBot("line_up", NextMove);

}  // namespace
}  // namespace orvanta::line_up
