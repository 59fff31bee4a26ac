#include "games/kit/bot.h"
#include "ball_game.h"
#include "engine/scene/world.h"
#include "games/kit/chase.h"
#include "stereo/stereo_controller.h"

namespace orvanta::big_ball {
namespace {

float Radius(float size) { return size * 5; }

/// Steers towards the nearest ball that it can eat, and away from any bigger one that comes near: it looks at the
/// sizes of the balls, as a child does.
std::optional<kit::BotMove> NextMove() {
    MainAction* game = MainAction::Instance;
    if (!game || game->isOver || !game->player || !SteroController::CurrentCamera) return std::nullopt;
    std::vector<kit::Prey> balls;
    for (const Enemy* ball : World::FindAll<Enemy>())
        balls.push_back({Vec2{ball->node().position()}, Radius(ball->size), game->growth.CanEat(ball->size)});
    const Vec2 middle{game->enemyController->field.position()};
    const kit::Chase chase{.low = middle - Vec2{13, 8.5f}, .high = middle + Vec2{13, 8.5f}};
    const Vec2 best = chase.Next(Vec2{game->player->node().position()}, Radius(game->growth.playerCurrentSize), balls);
    // The ball stands above the finger.
    const Vec3 finger{best.x, best.y - 0.8f, 0};
    const Vec2 screen{game->stage->camera().WorldToScreen(finger)};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("big_ball", NextMove);

}  // namespace
}  // namespace orvanta::big_ball
