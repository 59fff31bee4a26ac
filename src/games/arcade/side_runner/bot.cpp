#include "games/kit/bot.h"
#include "engine/platform/screen.h"
#include "runner_game.h"

namespace orvanta::side_runner {
namespace {

/// The runner's fall, in units a second squared.
constexpr float kFall = kGravity * kRunnerGravity;
/// Half its width, and how near the ground's edge it may land.
constexpr float kHalfWidth = 0.4f, kMargin = 0.6f;

/// Solid ground at the height of the runner's feet or below, under the whole stretch.
bool GroundUnder(const Wujinxiaoqiu_Box_Loop& blocks, float from, float to, float feet) {
    for (float x = from; x <= to; x += 0.1f) {
        const auto floor = blocks.FloorAt(x);
        if (!floor || *floor > feet + 0.3f) return false;
    }
    return true;
}

/// Where, relative to the ground, a runner now at `feet` rising at `rise` comes down to height 0.
float LandsAt(const Wujinxiaoqiu_Box_Loop& blocks, float feet, float rise) {
    const float time = (rise + std::sqrt(std::max(0.f, rise * rise + 2 * kFall * feet))) / kFall;
    return kRunnerX + blocks.Speed * time;
}

/// The first column ahead within `reach` where the runner cannot go on running, or none.
std::optional<float> HoleAhead(const Wujinxiaoqiu_Box_Loop& blocks, float feet, float reach) {
    for (float x = kRunnerX + kHalfWidth; x <= kRunnerX + reach; x += 0.1f) {
        const auto floor = blocks.FloorAt(x);
        if (!floor || *floor > feet + 0.25f) return x;
    }
    return std::nullopt;
}

/// Jumps at the last moment before a hole, or a little earlier where that lands it on ground; jumps again in the
/// air when it would come down in a hole.
std::optional<kit::BotMove> NextMove() {
    const auto* game = Wujinxiaoqiu_Game_Manager::instance;
    const auto* runner = Wujinxiaoqiu_Player_Move::instance;
    if (!game || !runner || game->GS != Wujinxiaoqiu_GameState::Play) return std::nullopt;
    const Wujinxiaoqiu_Box_Loop& blocks = game->spawner();
    const kit::BotMove tap = kit::BotMove::Tap(Screen::size() * Vec2{0.5f, 0.4f});
    const float feet = runner->feet(), rise = runner->velocity().y;
    using enum Wujinxiaoqiu_PlayerMoveStatus;
    if (runner->status == Run) {
        const float flight = LandsAt(blocks, 0, JumpLift(JumpMove::Jump)) - kRunnerX;
        const auto hole = HoleAhead(blocks, feet, flight);
        if (!hole) return std::nullopt;
        const float lastMoment = kHalfWidth + 0.15f + blocks.Speed * 3 * Time::kFrame;
        const float land = kRunnerX + flight;
        const bool landsWell = GroundUnder(blocks, land - kMargin, land + kMargin, 0);
        if (*hole - kRunnerX <= lastMoment || (landsWell && *hole - kRunnerX <= flight / 2)) return tap;
        return std::nullopt;
    }
    if (runner->status == Jump && rise < 1) {
        const float land = LandsAt(blocks, feet, rise);
        if (!GroundUnder(blocks, land - kHalfWidth, land + kHalfWidth, 0)) return tap;
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("side_runner", NextMove);

}  // namespace
}  // namespace orvanta::side_runner
