#include "games/kit/bot.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "road_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::ball_road {
namespace {

/// The road runs from -5 to 5; a block's width is its scale across the segment's 10.
constexpr float kHalfRoad = 5, kSegmentWidth = 10;

/// The middle of the gap in the nearest row of barriers ahead of the ball, as a child who looks down the road sees
/// it; the ball's own place when none is near.
float NextGap(const Player& player) {
    const Vec3 ball = player.node().position();
    float nearest = 1e9f;
    std::vector<std::pair<float, float>> blocks;
    for (const Barrier* barrier : World::FindAll<Barrier>()) {
        const Node block = barrier->node();
        const float z = block.position().z;
        if (z < ball.z - 1 || z > nearest + 0.5f) continue;
        if (z < nearest - 0.5f) blocks.clear(), nearest = z;
        const float half = block.localScale().x * kSegmentWidth / 2;
        blocks.emplace_back(block.position().x - half, block.position().x + half);
    }
    if (blocks.empty() || nearest - ball.z > 80) return ball.x;
    std::ranges::sort(blocks);
    // The widest opening between the blocks and the road's edges.
    float best = ball.x, widest = 0, from = -kHalfRoad;
    blocks.emplace_back(kHalfRoad, kHalfRoad);
    for (const auto& [left, right] : blocks) {
        if (left - from > widest) widest = left - from, best = (from + left) / 2;
        from = std::max(from, right);
    }
    return std::clamp(best, -Roll::kRoadEdge, Roll::kRoadEdge);
}

/// Where the pointer goes so that its point at the drag depth lies above `x`.
Vec2 PointerFor(const Player& player, float x) {
    const Camera& camera = player.stage->camera();
    const Vec3 eye = camera.node().position();
    const Vec3 forward = camera.node().rotation() * Vec3{0, 0, 1};
    const float share = std::clamp((x - eye.x) / Player::kPointerDepth, -0.95f, 0.95f);
    const float across = share / std::sqrt(1 - share * share);
    return Vec2{camera.WorldToScreen(eye + forward + Vec3{across, 0, 0})};
}

std::optional<kit::BotMove> NextMove() {
    const Player* player = Player::ins;
    if (!player || player->crashed || !SteroController::CurrentCamera) return std::nullopt;
    const Vec2 screen = PointerFor(*player, NextGap(*player));
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("ball_road", NextMove);

}  // namespace

/// For tests: the pointer's place that steers the ball above `x`.
Vec2 PointerAbove(float x) { return PointerFor(*Player::ins, x); }

}  // namespace orvanta::ball_road
