#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "figure_game.h"

namespace orvanta::figure_parts {
namespace {

/// Switches on each candidate of the figure and off each other one, then presses the check button.
std::optional<kit::BotMove> NextMove() {
    const LevelManager* game = World::Find<LevelManager>();
    if (!game) return std::nullopt;
    const std::vector<int> icons = game->current().icons();
    for (const TuXingFenJieImage* candidate : game->candidates) {
        if (!candidate->node().active()) continue;
        const bool part = std::ranges::find(icons, candidate->sprite) != icons.end();
        if (part != candidate->IsSelect) return kit::BotMove::Tap(candidate->node());
    }
    return kit::BotMove::Tap(game->node().Find("Canvas/Check"));
}

const kit::RegisterBot kBot("figure_parts", NextMove);

}  // namespace
}  // namespace orvanta::figure_parts
