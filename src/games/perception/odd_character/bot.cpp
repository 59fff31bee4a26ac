#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "odd_game.h"

namespace orvanta::odd_character {
namespace {

/// Reads the lanterns as a child does, and taps the one that shows the character asked for; after a wrong tap, the
/// popup's button.
std::optional<kit::BotMove> NextMove() {
    const UIManager* game = World::Find<UIManager>();
    if (!game) return std::nullopt;
    if (game->popup.active()) return kit::BotMove::Tap(game->confirm->node());
    for (const Node& button : game->btns())
        if (button.ChildAt(0).Get<Text>().text == game->correct()) return kit::BotMove::Tap(button);
    return std::nullopt;
}

const kit::RegisterBot kBot("odd_character", NextMove);

}  // namespace
}  // namespace orvanta::odd_character
