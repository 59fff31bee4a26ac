/*
 * Picks a player's next place by scoring a fixed set of steps: clearance from the bigger ones
 * counts first, and nearness to food decides among places that are clear enough.
 */
#include "games/kit/chase.h"

#include <optional>

namespace orvanta::kit {

Vec2 Chase::Next(Vec2 at, float radius, std::span<const Prey> others) const {
    std::optional<Vec2> food;
    for (const Prey& prey : others)
        if (prey.edible && (!food || glm::distance(prey.at, at) < glm::distance(*food, at))) food = prey.at;
    const auto safety = [&](Vec2 point) {
        float worst = 1e9f;
        for (const Prey& prey : others)
            if (!prey.edible)
                for (const float ahead : {0.f, lead / 2, lead}) {
                    const Vec2 apart = glm::abs(point - prey.at - prey.velocity * ahead) * squash;
                    const float distance = boxes ? std::max(apart.x, apart.y) : glm::length(apart);
                    // Measured from rim to rim, so it is negative where the two would overlap.
                    worst = std::min(worst, distance - prey.radius - radius);
                }
        return worst;
    };
    // Where it is, a step towards the food, and a step or half a step each way round.
    Vec2 best = at;
    float bestScore = -1e9f;
    const auto consider = [&](Vec2 step) {
        const Vec2 point = glm::clamp(at + step, low, high);
        const float safe = safety(point);
        const float hunger = food ? -glm::distance(point, *food) : 0;
        // Clearance beyond shyness earns nothing more. With shyness 1.2, a place clear by 0.2
        // scores 20 and one clear by 3 scores 120, each less its distance to the food.
        const float score = (safe < shyness ? safe * 100 : shyness * 100) + hunger;
        // A tie keeps the earlier candidate, so with no food and nobody near the player stays put.
        if (score > bestScore) bestScore = score, best = point;
    };
    consider(Vec2{0});
    if (food) consider(Normalized(*food - at) * stride);
    for (const float length : {stride, stride / 2})
        for (int way = 0; way < 16; ++way) {
            const float angle = static_cast<float>(way) * kPi / 8;
            consider(Vec2{std::cos(angle), std::sin(angle)} * length);
        }
    return best;
}

}  // namespace orvanta::kit
