#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "scan_game.h"

namespace orvanta::scan_window {
namespace {

/// Looks at the picture in the window and taps the button with its name, as a child who knows it does.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<JuBuGanZhiManager>();
    if (!game || !game->isCanClick() || !game->isCanMove()) return std::nullopt;
    const std::string seen = game->peekPicture->sprite->name;
    for (int button = 0; button < JuBuGanZhiManager::kButtons; ++button)
        if (game->question().names[button] == seen) return kit::BotMove::Tap(game->selectBtns[button]->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("scan_window", NextMove);

}  // namespace
}  // namespace orvanta::scan_window
