#include "games/kit/bot.h"
#include "cup_game.h"
#include "engine/scene/world.h"

namespace orvanta::cup_shuffle {
namespace {

/// Keeps its eyes on the ball, as a child should, and taps its cup once the swaps are over.
std::optional<kit::BotMove> NextMove() {
    const FindBallGameManager2* game = World::Find<FindBallGameManager2>();
    if (!game || !game->ballCanClick()) return std::nullopt;
    return kit::BotMove::Tap(game->cupObjs[game->ballIndex()]);
}

const kit::RegisterBot kBot("cup_shuffle", NextMove);

}  // namespace
}  // namespace orvanta::cup_shuffle
