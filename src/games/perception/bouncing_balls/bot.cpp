#include <cmath>
#include <limits>

#include "ball_game.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "stereo/stereo_controller.h"

namespace orvanta::bouncing_balls {
namespace {

/// In world units: how near a ball may come before the piece moves, and the seconds looked ahead.
constexpr float kComfort = 2.6f, kLookAhead = 0.9f, kStep = 0.1f;

/// The nearest that any harmful-to-be ball comes to a point within the look-ahead, walls aside.
float Clearance(const DHQGameManager& game, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<DHQEnemy>& ball : game.enemyList()) {
        if (!ball) continue;
        const Vec2 at{ball->node().position()}, velocity = ball->node().Get<Body2D>().velocity;
        for (float t = 0; t <= kLookAhead; t += kStep)
            nearest = std::min(nearest, glm::length(at + velocity * t - point));
    }
    return nearest;
}

/// Keeps the chick where the balls are not: when one comes near, drags it to the clearest spot within reach, as a
/// child who watches the field.
std::optional<kit::BotMove> NextMove() {
    const DHQGameManager* game = DHQGameManager::Ins;
    const Ref<Camera>& camera = SteroController::CurrentCamera;
    if (!game || game->GameStatus != DHQGameStatus::Playing || !game->Player || !camera) return std::nullopt;
    const Vec2 here{game->Player->node().position()};
    if (Clearance(*game, here) > kComfort) return std::nullopt;
    const Clamp& clamp = game->Player->wallV2;
    Vec2 best = here;
    float bestClear = -1;
    for (float x = -clamp.wall.x; x <= clamp.wall.x; x += 60)
        for (float y = -clamp.wall.y; y <= clamp.wall.y; y += 60) {
            const Vec2 spot = Vec2{x, y} * kUnit;
            // Clear of the frame's corners.
            if (std::abs(x) > clamp.wall.x - 150 && std::abs(y) > clamp.wall.y - 150) continue;
            if (glm::length(spot - here) > 5) continue;
            // The way there counts as much as the spot.
            float clear = std::numeric_limits<float>::infinity();
            for (float along = 0.25f; along <= 1; along += 0.25f)
                clear = std::min(clear, Clearance(*game, here + (spot - here) * along));
            if (clear > bestClear) bestClear = clear, best = spot;
        }
    const auto screen = [&](Vec2 world) { return Vec2(camera->WorldToScreen({world, 0})); };
    // The press lands on the chick; the finger then stays below it.
    return kit::BotMove::Drag(screen(here - Vec2{0, 0.3f}), screen(best - Vec2{0, DHQPlayer::kAboveFinger}));
}

const kit::RegisterBot kBot("bouncing_balls", NextMove);

}  // namespace
}  // namespace orvanta::bouncing_balls
