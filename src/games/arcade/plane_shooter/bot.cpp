#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "plane_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::plane_shooter {
namespace {

/// The plane keeps low, where it sees the most coming.
constexpr float kFlyAt = -2.9f;
/// Within this of the screen's middle, so that it stays in view at 4:3.
constexpr float kWidest = 4.6f;
/// How far it goes in a frame, and how far around it it keeps free.
constexpr float kStride = 0.22f, kMargin = 0.3f;
/// How many seconds ahead it looks at what comes down.
constexpr float kLookAhead = 1.2f;

struct Threat {
    Vec2 at, half;
    float speed;
};

bool Safe(float x, const std::vector<Threat>& threats) {
    for (const Threat& t : threats) {
        if (std::abs(t.at.x - x) >= t.half.x + kPlaneHalf.x + kMargin) continue;
        const float bottom = t.at.y - t.half.y - t.speed * kLookAhead, top = t.at.y + t.half.y;
        if (bottom < kFlyAt + kPlaneHalf.y + kMargin && top > kFlyAt - kPlaneHalf.y - kMargin) return false;
    }
    return true;
}

/// Flies under the lowest enemy still ahead, or to a parachute, and never into anything; drops a bomb when many
/// enemies are about or one is near.
std::optional<kit::BotMove> NextMove() {
    const FJDZGameManager* game = FJDZGameManager::instance;
    if (!game || !game->running() || !game->fjPlayer || !SteroController::CurrentCamera) return std::nullopt;
    std::vector<Threat> threats;
    const FJDZEnemy* target = nullptr;
    for (const FJDZEnemy* enemy : World::FindAll<FJDZEnemy>()) {
        const Vec2 at{enemy->node().position()};
        threats.push_back({at, kEnemyHalf[static_cast<int>(enemy->type)], enemy->speed});
        if (!enemy->isDeath && at.y > kFlyAt + 1.5f && std::abs(at.x) < kWidest &&
            (!target || at.y < target->node().position().y))
            target = enemy;
    }
    const FJDZBombManager* bombs = FJDZBombManager::instance;
    if (bombs && bombs->bombs.count > 0 && !bombs->isCanBomb && threats.size() >= 6)
        return kit::BotMove::Press(Key::Space);
    const float x = game->fjPlayer->node().position().x;
    float goal = target ? target->node().position().x : 0;
    for (const FJDZAward* award : World::FindAll<FJDZAward>())
        if (award->node().position().y > kFlyAt) goal = award->node().position().x;
    goal = std::clamp(goal, -kWidest, kWidest);
    // The free place nearest the goal that it can reach by free places.
    float next = x;
    if (!Safe(x, threats)) {
        for (float step = kStride; step < 2 * kWidest; step += kStride)
            if (const float left = x - step; left >= -kWidest && Safe(left, threats)) {
                next = std::max(left, x - kStride);
                break;
            } else if (const float right = x + step; right <= kWidest && Safe(right, threats)) {
                next = std::min(right, x + kStride);
                break;
            }
    } else {
        const float towards = x + std::clamp(goal - x, -kStride, kStride);
        if (Safe(towards, threats)) next = towards;
    }
    const Vec2 screen{SteroController::CurrentCamera->WorldToScreen(Vec3{next, kFlyAt, 0})};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("plane_shooter", NextMove);

}  // namespace
}  // namespace orvanta::plane_shooter
