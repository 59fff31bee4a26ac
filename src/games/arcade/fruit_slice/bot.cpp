#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "fruit_game.h"

namespace orvanta::fruit_slice {
namespace {

/// How far each side of a fruit a swipe starts and ends, and how near a bomb it may pass.
constexpr float kReach = 5;
constexpr float kBombRoom = 6;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::distance(p, a + t * ab);
}

/// Swipes through the highest fruit in view, across or up, whichever way keeps clear of bombs; cuts a power-up as
/// gladly as a fruit, as a child does.
std::optional<kit::BotMove> NextMove() {
    GameController* game = GameController::Instance;
    if (!game || !game->gameIsRunning || game->play().over() || !game->stage) return std::nullopt;
    std::vector<Vec2> bombs, targets;
    for (const DestroyBombOrPowerUp* other : World::FindAll<DestroyBombOrPowerUp>()) {
        const Vec2 at{other->node().position()};
        (IsBomb(other->oType) ? bombs : targets).push_back(at);
    }
    for (const DestroyFruit* fruit : World::FindAll<DestroyFruit>()) targets.push_back(Vec2{fruit->node().position()});
    // In view, with room above the bottom edge.
    std::erase_if(targets, [](Vec2 at) { return at.y < -20 || at.y > 24 || std::abs(at.x) > 34; });
    if (targets.empty()) return std::nullopt;
    const Vec2 target = *std::max_element(targets.begin(), targets.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const Camera& camera = game->stage->camera();
    auto screen = [&camera](Vec2 world) { return Vec2{camera.WorldToScreen(Vec3{world, 0})}; };
    for (const Vec2& way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 d = glm::normalize(way) * kReach;
        const Vec2 from = target - d, to = target + d;
        const bool clear = std::none_of(bombs.begin(), bombs.end(),
                                        [&](Vec2 bomb) { return DistanceToSegment(bomb, from, to) < kBombRoom; });
        if (clear) {
            kit::BotMove move = kit::BotMove::Drag(screen(from), screen(to));
            move.seconds = 0.1f;
            return move;
        }
    }
    return std::nullopt;
}

const kit::RegisterBot kClassic("fruit_classic", NextMove);
const kit::RegisterBot kArcade("fruit_arcade", NextMove);
const kit::RegisterBot kRelax("fruit_relax", NextMove);

}  // namespace
}  // namespace orvanta::fruit_slice
