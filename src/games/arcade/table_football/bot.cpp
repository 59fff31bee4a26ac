#include "games/kit/bot.h"
#include "football_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::table_football {
namespace {

/// The side walls' inner faces, less the ball's radius.
constexpr float kReach = 8.5f;

/// Where a ball at `x` running `dx` sideways for every unit towards the bar crosses it after `length`, with the side
/// walls folding its way.
float Fold(float x, float dx, float length) {
    float crossing = x + dx * length;
    const float span = 2 * kReach;
    crossing = std::fmod(crossing + kReach, 2 * span);
    if (crossing < 0) crossing += 2 * span;
    return crossing <= span ? crossing - kReach : 3 * kReach - crossing;
}

/// Stands where the ball will cross its bar's line while it comes down, and under the ball while it goes up, as a
/// child who watches the ball does.
std::optional<kit::BotMove> NextMove() {
    const MainAction* game = MainAction::Instance;
    if (!game || !game->ball || !SteroController::CurrentCamera) return std::nullopt;
    const Node bar = game->node().Find("Player");
    const Vec3 ball = game->ball->node().position();
    const Vec3 velocity = game->ball->rb->velocity;
    float x = ball.x;
    if (velocity.z < -0.1f) x = Fold(ball.x, velocity.x / -velocity.z, ball.z - bar.position().z - 0.65f);
    const Vec2 screen{game->stage->camera().WorldToScreen({x, 0, bar.position().z})};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("table_football", NextMove);

}  // namespace
}  // namespace orvanta::table_football
