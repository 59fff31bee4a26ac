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
                    worst = std::min(worst, distance - prey.radius - radius);
                }
        return worst;
    };
    // A step towards the food, and a step each way round.
    Vec2 best = at;
    float bestScore = -1e9f;
    for (int way = -1; way < 16; ++way) {
        const float angle = static_cast<float>(way) * kPi / 8;
        const Vec2 step = way < 0 ? (food ? Normalized(*food - at) : Vec2{0}) : Vec2{std::cos(angle), std::sin(angle)};
        const Vec2 point = glm::clamp(at + step * stride, low, high);
        const float safe = safety(point);
        const float hunger = food ? -glm::distance(point, *food) : 0;
        const float score = (safe < shyness ? safe * 100 : shyness * 100) + hunger;
        if (score > bestScore) bestScore = score, best = point;
    }
    return best;
}

}  // namespace orvanta::kit
