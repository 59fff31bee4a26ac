#include "games/kit/bot.h"
#include "ball_game.h"
#include "engine/scene/world.h"
#include "stereo/stereo_controller.h"

namespace orvanta::big_ball {
namespace {

/// Units of the field that the bot moves its ball in one move.
constexpr float kStride = 0.6f;
/// What it keeps between its ball's rim and a bigger ball's.
constexpr float kShyness = 1.2f;

float Radius(float size) { return size * 5; }

/// Steers towards the nearest ball that it can eat, and away from any bigger one that comes near: it looks at the
/// sizes of the balls, as a child does.
std::optional<kit::BotMove> NextMove() {
    MainAction* game = MainAction::Instance;
    if (!game || game->isOver || !game->player || !SteroController::CurrentCamera) return std::nullopt;
    const Vec2 at{game->player->node().position()};
    const float own = Radius(game->growth.playerCurrentSize);
    std::vector<std::pair<Vec2, float>> bigger;
    std::optional<Vec2> food;
    for (const Enemy* ball : World::FindAll<Enemy>()) {
        const Vec2 there{ball->node().position()};
        if (!game->growth.CanEat(ball->size))
            bigger.emplace_back(there, Radius(ball->size));
        else if (!food || glm::distance(there, at) < glm::distance(*food, at))
            food = there;
    }
    const auto safety = [&](Vec2 point) {
        float worst = 1e9f;
        for (const auto& [there, radius] : bigger) worst = std::min(worst, glm::distance(point, there) - radius - own);
        return worst;
    };
    const Vec3 middle = game->enemyController->field.position();
    // Its own place, a step towards the food, and a step each way round.
    std::optional<Vec2> best;
    float bestScore = -1e9f;
    for (int way = -1; way < 16; ++way) {
        const float angle = static_cast<float>(way) * kPi / 8;
        Vec2 step = way < 0 ? (food ? Normalized(*food - at) : Vec2{0}) : Vec2{std::cos(angle), std::sin(angle)};
        Vec2 point = at + step * kStride;
        point = glm::clamp(point, Vec2{middle} - Vec2{13, 8.5f}, Vec2{middle} + Vec2{13, 8.5f});
        const float safe = safety(point);
        const float hunger = food ? -glm::distance(point, *food) : 0;
        const float score = (safe < kShyness ? safe * 100 : kShyness * 100) + hunger;
        if (score > bestScore) bestScore = score, best = point;
    }
    // The ball stands above the finger.
    const Vec3 finger{best->x, best->y - 0.8f, 0};
    const Vec2 screen{game->stage->camera().WorldToScreen(finger)};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("big_ball", NextMove);

}  // namespace
}  // namespace orvanta::big_ball
