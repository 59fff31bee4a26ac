#include "games/kit/bot.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/world.h"
#include "stacking.h"

namespace orvanta::block_stacking {
namespace {

/// How far from the base's middle, where the base will be when the block lands, a drop is worth it.
constexpr float kAim = 0.2f;

/// The highest point of the stack, in the world.
float StackTop(const FDKDDGameManager& game) {
    const Node base = game.base->node();
    float top = base.position().y;
    for (const Node child : base.children())
        if (child.TryGet<FKDDKCubeItem>()) top = std::max(top, child.position().y);
    return top;
}

/// Drops the sliding block where the base will be when it lands, reckoning its fall and the base's travel meanwhile.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<FDKDDGameManager>();
    if (!game || game->isGameOver() || !game->waiting()) return std::nullopt;
    const Node block = game->waiting();
    const float drop = std::max(block.position().y - StackTop(*game) - 1, 0.f);
    const float seconds = std::sqrt(2 * drop / kGravity);
    const FKDGGMoveQiang& base = *game->base;
    float landsAt = base.node().position().x + (base.movingRight ? base.speed : -base.speed) * seconds;
    if (landsAt > FKDGGMoveQiang::kTurnLeftAt || landsAt < FKDGGMoveQiang::kTurnRightAt) return std::nullopt;
    if (std::abs(block.position().x - landsAt) > kAim) return std::nullopt;
    return kit::BotMove::Tap(Vec2{960, 700});
}

const kit::RegisterBot kBot("block_stacking", NextMove);

}  // namespace
}  // namespace orvanta::block_stacking
