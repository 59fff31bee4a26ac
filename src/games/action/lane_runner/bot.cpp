#include "bot.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "games/kit/bot.h"
#include "runner_game.h"

namespace orvanta::lane_runner {
namespace {

/// How far ahead the bot looks for what blocks a lane.
constexpr float kLookAhead = 14;

bool BlocksLane(const Obstacle& o) {
    return o.colliderOn && (o.kind == ObstacleKind::Barricade || o.kind == ObstacleKind::Missile);
}

int LaneOf(float x) { return static_cast<int>(std::lround(x / Run::kLaneOffset)) + 1; }

}  // namespace

std::optional<SwipeReader::Action> NextAction(const Run& run) {
    using Action = SwipeReader::Action;
    if (!run.isMoving() || run.timeToStart() >= 0) return std::nullopt;
    const float z0 = run.runnerZ();
    // The lanes that something in the way blocks soon, and how soon.
    float blockedAt[3] = {1e9f, 1e9f, 1e9f};
    for (const Obstacle& o : run.obstacles()) {
        if (!BlocksLane(o)) continue;
        const float ahead = o.box().lo.z - z0;
        // A rocket comes at the runner: it is nearer than it looks.
        const float soon =
            o.kind == ObstacleKind::Missile && o.flying ? ahead * run.speed() / (run.speed() + 5) : ahead;
        if (o.box().hi.z < z0 - 0.3f || soon > kLookAhead) continue;
        const int lane = LaneOf(o.x);
        blockedAt[lane] = std::min(blockedAt[lane], soon);
    }
    const int lane = run.lane();
    if (blockedAt[lane] < kLookAhead) {
        // To the free lane nearest, one step at a time.
        int best = lane;
        for (const int to : {lane - 1, lane + 1, lane - 2, lane + 2}) {
            if (to < 0 || to > 2) continue;
            if (blockedAt[to] > blockedAt[best] + 0.5f) {
                // Not through a lane that is blocked right now.
                const int step = to > lane ? 1 : -1;
                if (std::abs(to - lane) == 2 && blockedAt[lane + step] < 2) continue;
                best = to;
                if (blockedAt[to] >= kLookAhead) break;
            }
        }
        if (best != lane) return best < lane ? Action::Left : Action::Right;
    }
    // Over what is low, under what is high, at the middle of the jump or the slide.
    const float stretch = 1 + run.speedRatio();
    const float reach = 0.5f * Run::kJumpLength * stretch;
    const Vec2 at = run.colliderPosition();
    for (const Obstacle& o : run.obstacles()) {
        if (!o.colliderOn) continue;
        const float ahead = o.z - z0;
        if (ahead < 0.3f || ahead > reach) continue;
        if (o.kind == ObstacleKind::HighBar) {
            if (!run.isSliding() && !run.isJumping()) return Action::Slide;
        } else if (o.kind == ObstacleKind::Barrier || (o.kind == ObstacleKind::Patrol && std::abs(o.x - at.x) < 1.4f)) {
            if (!run.isJumping()) return Action::Jump;
        }
    }
    return std::nullopt;
}

namespace {

std::optional<kit::BotMove> NextMove() {
    RunnerGame* game = RunnerGame::instance;
    if (!game || !game->topState()) return std::nullopt;
    if (game->topState()->GetName() == "Loadout") {
        if (game->screens.runButton && game->screens.runButton->interactable && !game->screens.shop.active())
            return kit::BotMove::Tap(game->screens.runButton->node());
        return std::nullopt;
    }
    if (game->topState()->GetName() != "Game" || !game->hasRun()) return std::nullopt;
    const auto action = NextAction(game->run());
    if (!action) return std::nullopt;
    const Vec2 centre = Screen::size() / 2.f - Vec2{0, Screen::size().y * 0.1f};
    const float step = Screen::size().y * 0.08f;
    Vec2 to = centre;
    switch (*action) {
        case SwipeReader::Action::Jump: to.y += step; break;
        case SwipeReader::Action::Slide: to.y -= step; break;
        case SwipeReader::Action::Left: to.x -= step; break;
        case SwipeReader::Action::Right: to.x += step; break;
        case SwipeReader::Action::None: return std::nullopt;
    }
    kit::BotMove move = kit::BotMove::Drag(centre, to);
    move.seconds = 0.05f;
    return move;
}

const kit::RegisterBot kBot("lane_runner", NextMove);

}  // namespace
}  // namespace orvanta::lane_runner
