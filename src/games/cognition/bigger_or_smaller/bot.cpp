#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "quiz_game.h"

namespace orvanta::bigger_or_smaller {
namespace {

/// Works out the value and compares, as a child does, and taps the arrow that says so.
std::optional<kit::BotMove> NextMove() {
    const BiDaXaioManager* game = World::Find<BiDaXaioManager>();
    if (!game || !game->isCanClick()) return std::nullopt;
    return kit::BotMove::Tap(game->question().smaller() ? game->smallerArrow : game->greaterArrow);
}

const kit::RegisterBot kBot("bigger_or_smaller", NextMove);

}  // namespace
}  // namespace orvanta::bigger_or_smaller
