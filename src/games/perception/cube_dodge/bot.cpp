#include <array>
#include <cmath>
#include <limits>

#include "cube_game.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"

namespace orvanta::cube_dodge {
namespace {

/// Heights in world units, from the template: a cube's half side at the game's scale, and the figure's top.
constexpr float kCubeHalf = 0.525f, kFigureTop = kFigureY + 0.45f, kFigureBottom = kFigureY - 0.45f;
/// Seconds that a lane must stay clear for the figure to stand in it, and to pass through it.
constexpr float kStay = 0.7f, kPass = 0.15f;

int LaneAt(float x) {
    int nearest = 0;
    for (int lane = 1; lane < kLanes; ++lane)
        if (std::abs(kLaneX[lane] - x) < std::abs(kLaneX[nearest] - x)) nearest = lane;
    return nearest;
}

/// Seconds until a cube's bottom comes down to the figure's top; 0 for one beside the figure, endless for one below.
float SecondsToFigure(const CubeItem& cube) {
    const Node node = cube.node();
    const auto& body = node.Get<Body2D>();
    const float bottom = node.position().y - kCubeHalf, gap = bottom - kFigureTop;
    if (node.position().y + kCubeHalf < kFigureBottom) return std::numeric_limits<float>::infinity();
    if (gap <= 0) return 0;
    const float speed = std::max(0.f, -body.velocity.y), pull = kGravity * body.gravityScale;
    return (std::sqrt(speed * speed + 2 * pull * gap) - speed) / pull;
}

/// Keeps to a lane that no cube will reach soon, stepping to the nearest such lane by the arrow keys, as a child
/// who watches the sky.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<HideCubeGameManager>();
    if (!game || !game->playing() || !game->character) return std::nullopt;
    std::array<float, kLanes> clear;
    clear.fill(std::numeric_limits<float>::infinity());
    for (const Ref<CubeItem>& cube : game->cubes()) {
        if (!cube) continue;
        float& lane = clear[LaneAt(cube->node().position().x)];
        lane = std::min(lane, SecondsToFigure(*cube));
    }
    const int here = game->character->index();
    if (clear[here] > kStay) return std::nullopt;
    std::optional<int> best;
    for (int lane = 0; lane < kLanes; ++lane) {
        const int steps = std::abs(lane - here);
        if (clear[lane] <= kStay + steps * kPass) continue;
        const int way = lane > here ? 1 : -1;
        bool passable = true;
        for (int between = here + way; between != lane; between += way) passable &= clear[between] > kPass * steps;
        if (passable && (!best || steps < std::abs(*best - here))) best = lane;
    }
    if (!best) return std::nullopt;
    // Lane 0 is the rightmost: a step left goes up a lane.
    return kit::BotMove::Press(*best > here ? Key::Left : Key::Right);
}

const kit::RegisterBot kBot("cube_dodge", NextMove);

}  // namespace
}  // namespace orvanta::cube_dodge
