#include "games/kit/bot.h"

#include "engine/physics/body_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "flight.h"
#include "stereo/stereo_controller.h"
#include "table_tennis.h"

namespace orvanta::table_tennis {
namespace {

/// How close the paddle's middle must be to where the ball will cross its plane before the bot lets it be.
constexpr float kCloseEnough = 0.04f;
constexpr float kMoveSeconds = 0.08f;

/// Moves the paddle to where the ball, coming at the player, will cross the paddle's plane.
std::optional<kit::BotMove> NextMove() {
    const auto* game = PingPangGameManager::Ins;
    if (!game || game->isGameOver || !game->gameTable || !SteroController::CurrentCamera) return std::nullopt;
    const PingPangQiuPai& table = *game->gameTable;
    if (!table.curBall || !table.curBall.active()) return std::nullopt;
    const Vec3 velocity = table.curBall.Get<Body3D>().velocity;
    if (velocity.z >= 0) return std::nullopt;
    const float planeZ = table.paiStartPos_1.z + Court::kBallRadius + Court::kPaddleThickness / 2;
    const auto crossing = Flight{.gravity = kGravity * table.curBall.Get<Body3D>().gravityScale,
                                 .bounceAt = Court::kTableTop + Court::kBallRadius,
                                 .tableNear = Court::kTableNear,
                                 .tableFar = Court::kTableFar,
                                 .halfWidth = Court::kTableWidth / 2,
                                 .bounciness = Court::kTableBounciness}
                              .Crossing(table.curBall.position(), velocity, planeZ);
    if (!crossing) return std::nullopt;
    const Vec3 paddle = table.pingPangPai_1.position();
    const Vec3 target{crossing->x, crossing->y, paddle.z};
    if (glm::distance(Vec2{paddle.x, paddle.y}, Vec2{target.x, target.y}) < kCloseEnough) return std::nullopt;
    const Camera& camera = *SteroController::CurrentCamera;
    kit::BotMove move = kit::BotMove::Drag(Input().pointer(), Vec2(camera.WorldToScreen(target)));
    move.seconds = kMoveSeconds;
    return move;
}

const kit::RegisterBot kBot("table_tennis", NextMove);

}  // namespace
}  // namespace orvanta::table_tennis
