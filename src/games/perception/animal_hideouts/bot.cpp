#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "hideout_game.h"

namespace orvanta::animal_hideouts {
namespace {

/// Remembers the order perfectly and taps the next bush of it whenever taps are taken.
std::optional<kit::BotMove> NextMove() {
    const JYZXMGameManager* game = World::Find<JYZXMGameManager>();
    if (!game || !game->isStartFind() || game->recall().done()) return std::nullopt;
    return kit::BotMove::Tap(game->maoParentBtnList[game->recall().expected()]);
}

const kit::RegisterBot kBot("animal_hideouts", NextMove);

}  // namespace
}  // namespace orvanta::animal_hideouts
