#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "planes.h"

namespace orvanta::paper_planes {
namespace {

/// Canvas units from the stick's middle to where the drag ends: well past the knob's travel.
constexpr float kPull = 220;
/// Degrees off the wanted heading that the bot lets be.
constexpr float kNear = 4;
/// Canvas units within which the bot turns away from a computer plane rather than towards it.
constexpr float kKeepAway = 320;
/// Canvas units ahead of a computer's bullet, and to each side of its line, within which the bot gets out of its way.
constexpr float kDodgeReach = 1100, kDodgeWidth = 130;
/// Seconds from the bot's drag to the nose's turn.
constexpr float kDragSeconds = 0.2f;

/// Where a computer plane will be when a bullet from `from` reaches it: it flies straight for its goal.
Vec2 Lead(const ZFJPlayer& enemy, Vec2 from) {
    const Vec2 at = enemy.node().anchoredPosition();
    const float seconds = glm::distance(at, from) / (10 * kUnit) + kDragSeconds;
    const Vec2 way = enemy.targetPos - at;
    const float reach = std::min(glm::length(way), enemy.state.speed * kUnit * seconds);
    return glm::length(way) > 0 ? at + Normalized(way) * reach : at;
}

/// The way out of the line of a computer's bullet that would reach the plane within a second, if one would.
std::optional<Vec2> Dodge(const ZFJManager& game, Vec2 from) {
    const Node bullets = game.player->bulletParent;
    for (const Node& bullet : bullets.children()) {
        const auto* flying = bullet.TryGet<ZFJBullet>();
        if (!flying || !bullet.activeSelf() || flying->playerName == game.player->node().name()) continue;
        const Vec2 d = Heading(bullet.localEuler().z + 90), r = from - bullet.anchoredPosition();
        const float along = glm::dot(r, d);
        const Vec2 side = r - d * along;
        if (along > 0 && along < kDodgeReach && glm::length(side) < kDodgeWidth)
            return glm::length(side) > 1 ? Normalized(side) : Vec2{-d.y, d.x};
    }
    return std::nullopt;
}

/// Steers the child's plane out of the way of bullets coming at it, else towards a power-up when one shows, else
/// ahead of the nearest computer plane that is not heading for it, with a short drag low in the middle of the screen,
/// away from the frame's bars; away from a plane that comes too near.
std::optional<kit::BotMove> NextMove() {
    const ZFJManager* game = ZFJManager::Ins;
    if (!game || game->isGameOver || !game->player || game->joystick->joyIsCanUse) return std::nullopt;
    const Node plane = game->player->node();
    const Vec2 from = plane.anchoredPosition();
    Vec2 way{};
    if (const auto dodge = Dodge(*game, from)) {
        way = *dodge;
    } else {
        std::optional<Vec2> goal;
        for (const Node& daoJu : game->daoJuPrefabs)
            if (daoJu.activeSelf()) goal = daoJu.anchoredPosition();
        bool away = false;
        if (!goal) {
            const ZFJPlayer* best = nullptr;
            float bestCost = 0;
            for (const Node& enemy : game->aiPlayerList) {
                if (!enemy) continue;
                const auto& ai = enemy.Get<ZFJPlayer>();
                const Vec2 at = enemy.anchoredPosition();
                // One whose nose points this way is a duel; from the side or behind it cannot answer.
                const float facing = glm::dot(ai.nose(), Normalized(from - at));
                const float cost = glm::distance(at, from) + (facing > 0.7f ? 900.f : 0.f);
                if (!best || cost < bestCost) best = &ai, bestCost = cost;
            }
            if (!best) return std::nullopt;
            away = glm::distance(best->node().anchoredPosition(), from) < kKeepAway;
            goal = away ? best->node().anchoredPosition() : Lead(*best, from);
        }
        way = away ? from - *goal : *goal - from;
    }
    const float turn = SteerAngle(way) - plane.localEuler().z;
    if (std::abs(Wrap(turn + 180, 360) - 180) < kNear) return std::nullopt;
    const Node area = game->joystick->node();
    const Vec2 start = LocalToScreen(area, {0, -220});
    const Vec2 end = LocalToScreen(area, Vec2{0, -220} + Normalized(way) * kPull);
    return kit::BotMove::Drag(start, end);
}

const kit::RegisterBot kBot("paper_planes", NextMove);

}  // namespace
}  // namespace orvanta::paper_planes
