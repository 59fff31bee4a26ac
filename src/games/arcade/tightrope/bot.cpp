#include "games/kit/bot.h"
#include "engine/platform/screen.h"
#include "walk_game.h"

namespace orvanta::tightrope {
namespace {

/// Presses the start control, then taps the side that leans the walker back whenever it tilts, or is about to.
std::optional<kit::BotMove> NextMove() {
    ZouGangSiGameManager* game = ZouGangSiGameManager::Ins;
    if (!game || game->play().over()) return std::nullopt;
    if (game->startPanel.active()) return kit::BotMove::Tap(game->startPanel.Find("Panel/Start"));
    const Balance& balance = game->player->balance;
    const float coming = balance.currentRotationZ + (balance.targetRotationZ - balance.currentRotationZ) * 0.5f;
    if (std::abs(coming) < 4) return std::nullopt;
    const float y = static_cast<float>(Screen::height) / 2;
    const float quarter = static_cast<float>(Screen::width) / 4;
    // A left press turns the tilt towards the negative side.
    return kit::BotMove::Tap(Vec2{coming > 0 ? quarter : 3 * quarter, y});
}

const kit::RegisterBot kBot("tightrope", NextMove);

}  // namespace
}  // namespace orvanta::tightrope
