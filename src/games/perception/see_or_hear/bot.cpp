#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "go_no_go.h"

namespace orvanta::see_or_hear {
namespace {

/// Taps the stage as soon as the target shows or sounds, and lets every distractor pass.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<STXLGameManager>();
    if (!game || !game->run() || !game->run()->open() || game->run()->responded() || !game->trial()->target)
        return std::nullopt;
    return kit::BotMove::Tap(game->stageCard);
}

const kit::RegisterBot kBot("see_or_hear", NextMove);

}  // namespace
}  // namespace orvanta::see_or_hear
