#include "games/kit/bot.h"
#include "ball_run.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "stereo/stereo_controller.h"

namespace orvanta::ball_run {
namespace {

/// How far clear of a wall the bot keeps the ball's edge, and where it likes the ball to wait.
constexpr float kMargin = 0.2f, kHomeZ = -3;

std::vector<Wall> WallsNow() {
    std::vector<Wall> walls;
    for (const Node node : World::FindAllWithTag("Maze")) {
        const Vec3 at = node.position(), half = node.Get<Collider3D>().size / 2.f;
        walls.push_back({at.x - half.x, at.x + half.x, at.z - half.z, at.z + half.z});
    }
    return walls;
}

/// The open stretches of x for the ball's middle beside these walls.
std::vector<Vec2> Gaps(const std::vector<Wall>& walls) {
    const float reach = Field::kBallRadius + kMargin;
    std::vector<Vec2> blocked;
    for (const Wall& wall : walls) blocked.push_back({wall.x0 - reach, wall.x1 + reach});
    std::ranges::sort(blocked, {}, &Vec2::x);
    std::vector<Vec2> gaps;
    float from = -Field::kHalfWidth;
    for (const Vec2& block : blocked) {
        if (block.x > from) gaps.push_back({from, std::min(block.x, Field::kHalfWidth)});
        from = std::max(from, block.y);
    }
    if (from < Field::kHalfWidth) gaps.push_back({from, Field::kHalfWidth});
    std::erase_if(gaps, [](Vec2 gap) { return gap.y <= gap.x; });
    return gaps;
}

/// The walls across a stretch of z.
std::vector<Wall> Across(const std::vector<Wall>& walls, float z0, float z1) {
    std::vector<Wall> across;
    for (const Wall& wall : walls)
        if (wall.z1 > z0 && wall.z0 < z1) across.push_back(wall);
    return across;
}

float Nearest(const std::vector<Vec2>& gaps, float x, float& lo, float& hi) {
    float best = 1e9f, to = x;
    for (const Vec2& gap : gaps) {
        const float in = std::clamp(x, gap.x, gap.y);
        if (std::abs(in - x) < best) best = std::abs(in - x), to = in, lo = gap.x, hi = gap.y;
    }
    return to;
}

/// Keeps the ball low on the board and steers it, within the gap it is in, to the gap of the next row of walls.
std::optional<kit::BotMove> NextMove() {
    const auto* game = BallRunGameController::Instance;
    const auto* ball = World::Find<BallRunPlayerController>();
    if (!game || !ball || BallRunGameController::gameOver || !SteroController::CurrentCamera) return std::nullopt;
    const Vec3 at = ball->node().position();
    const float reach = Field::kBallRadius + kMargin;
    const std::vector<Wall> walls = WallsNow();

    // Where the ball may go now, beside the walls that it is passing.
    float nowLo = -Field::kHalfWidth, nowHi = Field::kHalfWidth;
    Nearest(Gaps(Across(walls, at.z - reach, at.z + reach)), at.x, nowLo, nowHi);

    float target = at.x;
    const float targetZ = kHomeZ;
    float nextZ = 1e9f;
    for (const Wall& wall : walls)
        if (wall.z0 > at.z + reach) nextZ = std::min(nextZ, wall.z0);
    if (nextZ < 1e8f) {
        float lo = 0, hi = 0;
        const float in = Nearest(Gaps(Across(walls, nextZ, nextZ + 0.4f)), at.x, lo, hi);
        // Into the gap, a little in from its edge where it is wide enough.
        target = hi - lo > 0.5f ? std::clamp(in, lo + 0.2f, hi - 0.2f) : (lo + hi) / 2;
    }
    target = std::clamp(target, nowLo, nowHi);
    if (std::abs(target - at.x) < 0.12f && std::abs(targetZ - at.z) < 0.3f) return std::nullopt;

    const Camera& camera = *SteroController::CurrentCamera;
    const Vec2 lift{0, static_cast<float>(ball->fingerOffset)};
    const Vec2 from = Vec2(camera.WorldToScreen(at)) - lift;
    const Vec2 to = Vec2(camera.WorldToScreen(Vec3{target, at.y, targetZ})) - lift;
    return kit::BotMove::Drag(from, to);
}

const kit::RegisterBot kBot("ball_run", NextMove);

}  // namespace
}  // namespace orvanta::ball_run
