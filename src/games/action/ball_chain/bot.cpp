#include "games/kit/bot.h"
#include "aim.h"
#include "ball_chain_game.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "stereo/stereo_controller.h"

namespace orvanta::ball_chain {
namespace {

/// World units from the shooter to the point pressed: the direction is what counts, and near the shooter the press
/// stays clear of the frame's bars.
constexpr float kPressReach = 1.2f;

/// Presses in the direction of the best shot that a try-out on a copy of the chain finds, once the ball is loaded.
std::optional<kit::BotMove> NextMove() {
    const BallChainGameManager* game = BallChainGameManager::Instance;
    if (!game || game->state() != BallChainGameState::Game || !SteroController::CurrentCamera) return std::nullopt;
    const BallChainShooter& shooter = *game->shooter;
    if (!shooter.loaded()) return std::nullopt;
    const Vec2 from = Vec2(shooter.node().position());
    const std::optional<Vec2> aim = BestAim(game->chain, from, shooter.curBallChainBallType);
    if (!aim) return std::nullopt;
    const Vec2 press = from + Normalized(*aim - from) * kPressReach;
    return kit::BotMove::Tap(Vec2(SteroController::CurrentCamera->WorldToScreen(Vec3{press, 0})));
}

const kit::RegisterBot kBot("ball_chain", NextMove);

}  // namespace
}  // namespace orvanta::ball_chain
