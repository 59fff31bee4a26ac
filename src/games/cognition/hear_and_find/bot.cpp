#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "listening_game.h"

namespace orvanta::hear_and_find {
namespace {

/// Listens, and taps the thing that was named, once for each announcement.
std::optional<kit::BotMove> NextMove() {
    const ListenAndRecognitionGameManager* game = World::Find<ListenAndRecognitionGameManager>();
    if (!game || !game->awaitsTap()) return std::nullopt;
    for (const Node& object : game->onBoard())
        if (object.name() == game->broadcastResult()) return kit::BotMove::Tap(object);
    return std::nullopt;
}

const kit::RegisterBot kBot("hear_and_find", NextMove);

}  // namespace
}  // namespace orvanta::hear_and_find
