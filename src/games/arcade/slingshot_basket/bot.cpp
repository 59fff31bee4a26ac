#include "games/kit/bot.h"
#include "basket_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::slingshot_basket {
namespace {

/// Throws each ball as the level's stored throw says: a tap first, which the game swallows, then the drag.
std::optional<kit::BotMove> NextMove() {
    const ShootBallGameManager* game = ShootBallGameManager::Instance;
    if (!game || !game->gameBall || !game->gameBall->canDrag || !SteroController::CurrentCamera) return std::nullopt;
    const Camera& camera = *SteroController::CurrentCamera;
    const Vec3 ball = game->gameBall->node().position();
    const Vec2 from{camera.WorldToScreen(ball)};
    if (game->gameBall->isOnClickUI) return kit::BotMove::Tap(from);
    return kit::BotMove::Drag(from, Vec2{camera.WorldToScreen(ball + Vec3{game->currentLevel().drag, 0})});
}

const kit::RegisterBot kBot("slingshot_basket", NextMove);

}  // namespace
}  // namespace orvanta::slingshot_basket
