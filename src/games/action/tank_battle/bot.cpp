#include "games/kit/bot.h"

#include <array>
#include <map>

#include "engine/ui/screen_space.h"
#include "tank_battle.h"

namespace orvanta::tank_battle {
namespace {

/// A shell whose line passes this near a tank's middle meets it: the tank's half and the shell's.
constexpr float kHits = Map::kTankHalf + TankBullet::kHalfLength;
/// How far off the line of a shell the bot steps, beyond where it would just miss.
constexpr float kDodgeMargin = 0.15f;
/// How near the line of a shell the tank's middle must be for a shell of its own to meet it: less than a shell across.
constexpr float kMeet = 0.05f;
/// How near the line of a computer tank's middle the bot's shot must pass, with room for its aim.
constexpr float kAim = 0.4f;
/// How near the middle of its lane the bot keeps its tank before it drives on, so that it clears the corners.
constexpr float kCentred = 0.1f;
constexpr float kPadPull = 80;
/// How far off a shell coming at the tank is worth a move.
constexpr float kDanger = 6;
/// Cells from a computer tank at which the bot likes to line up: near enough to hit, far enough to dodge its shells.
constexpr int kStandOff = 3;
/// A computer tank nearer than this is one to back away from before it turns.
constexpr float kTooNear = 2.2f;
/// Short moves, so that the bot looks up often.
constexpr float kLongestMove = 0.12f;
/// How far a shot flies before the next.
constexpr float kShotSpacing = 1.5f;
/// A shell's speed, as the game makes it.
constexpr float kShellSpeed = 5;

using Cell = std::pair<int, int>;

/// No wall stands between two cells of one row or one column.
bool ClearBetween(const Map& map, Cell a, Cell b) {
    if (a.first != b.first && a.second != b.second) return false;
    const int dc = (b.first > a.first) - (b.first < a.first), dr = (b.second > a.second) - (b.second < a.second);
    for (Cell at = a; at != b; at = {at.first + dc, at.second + dr})
        if (!map.Open(at.first, at.second)) return false;
    return true;
}

bool WallsClear(const TankLevelManager& level, Vec2 from, Vec2 to) {
    const Box band{(from + to) / 2.f, glm::abs(to - from) / 2.f + Vec2{TankBullet::kHalfLength}};
    for (const Box& wall : level.walls)
        if (band.Overlaps(wall)) return false;
    return true;
}

kit::BotMove Steer(const TankGameManager& game, TankStatus way, float seconds) {
    const Vec2 centre = ScreenRect(game.moveObj).center();
    kit::BotMove move = kit::BotMove::Drag(centre, centre + StepOf(way) * kPadPull * game.canvas->scaleFactor());
    move.seconds = seconds;
    return move;
}

TankStatus Towards(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? TankStatus::RightMove : TankStatus::LeftMove)
                                          : (d.y > 0 ? TankStatus::UpMove : TankStatus::DownMove);
}

/// The part of `d` across a way, signed.
float Across(Vec2 d, Vec2 along) { return along.x != 0 ? d.y : d.x; }

/// The way across `along` towards the positive side of `Across`.
TankStatus AcrossWay(Vec2 along, float side) {
    if (along.x != 0) return side > 0 ? TankStatus::UpMove : TankStatus::DownMove;
    return side > 0 ? TankStatus::RightMove : TankStatus::LeftMove;
}

/// Whether the tank can drive that far that way without a wall or a tank holding it back.
bool Free(const TankLevelManager& level, const TankBase& tank, TankStatus way, float distance) {
    Box moved = tank.box();
    return !MoveBox(moved, StepOf(way) * distance, level.ObstaclesFor(tank));
}

/// The computer tanks' shells in flight towards the tank, or still beside it, with clear flight to it.
std::vector<const TankBullet*> ShellsAt(const TankLevelManager& level, Vec2 at) {
    std::vector<const TankBullet*> shells;
    for (const Node bullet : level.node().Find("Bullets").children()) {
        const auto* shell = bullet.TryGet<TankBullet>();
        if (bullet.name() != "aiBullet" || !shell || shell->spent) continue;
        const Vec2 from = shell->box().centre, step = StepOf(shell->_bulletDirection);
        const float ahead = glm::dot(at - from, step);
        if (ahead > -kHits && ahead < kDanger && WallsClear(level, from, from + step * ahead)) shells.push_back(shell);
    }
    return shells;
}

/// Whether a drive of that far that way keeps the tank out of the line of every shell coming.
bool Safe(const TankLevelManager& level, const TankBase& tank, TankStatus way, float distance) {
    const Vec2 at = tank.box().centre, to = at + StepOf(way) * distance;
    for (const TankBullet* shell : ShellsAt(level, at)) {
        const Vec2 from = shell->box().centre, step = StepOf(shell->_bulletDirection);
        const float now = std::abs(Across(at - from, step)), then = std::abs(Across(to - from, step));
        if (then < now && then < kHits + kDodgeMargin) return false;
    }
    return true;
}

/// A drive that way, unless it would take the tank into the line of a shell: then it waits for the shell to pass.
std::optional<kit::BotMove> SafeSteer(const TankGameManager& game, const TankBase& tank, TankStatus way,
                                      float seconds) {
    if (!Safe(*game.levelManager, tank, way, (seconds + 0.05f) * tank.moveSpeed)) return std::nullopt;
    return Steer(game, way, seconds);
}

/// Steps out of the line of the nearest shell that would meet the tank, to the nearer free side.
std::optional<kit::BotMove> Dodge(const TankGameManager& game, const TankLevelManager& level,
                                  const TankController& player) {
    const Vec2 at = player.box().centre;
    const TankBullet* nearest = nullptr;
    float nearestAhead = kDanger;
    for (const TankBullet* shell : ShellsAt(level, at)) {
        const Vec2 from = shell->box().centre, step = StepOf(shell->_bulletDirection);
        const float ahead = glm::dot(at - from, step);
        if (ahead >= nearestAhead || std::abs(Across(at - from, step)) > kHits + kDodgeMargin / 2) continue;
        nearest = shell;
        nearestAhead = ahead;
    }
    if (!nearest) return std::nullopt;
    const Vec2 from = nearest->box().centre, step = StepOf(nearest->_bulletDirection);
    const float off = Across(at - from, step);
    // Either side: the distance to go, the nearer first.
    std::array<std::pair<float, float>, 2> sides{
        {{kHits + kDodgeMargin - off, 1.f}, {kHits + kDodgeMargin + off, -1.f}}};
    if (sides[1].first < sides[0].first) std::swap(sides[0], sides[1]);
    for (const auto& [distance, side] : sides) {
        const TankStatus way = AcrossWay(step, side);
        if (distance > 0 && Free(level, player, way, distance))
            return Steer(game, way, std::clamp(distance / player.moveSpeed, 0.04f, 0.4f));
    }
    // No room to step aside: into the shell's very line, where one of its own fired back meets it.
    if (std::abs(off) > kMeet) {
        const TankStatus way = AcrossWay(step, -off);
        const float distance = std::abs(off) - kMeet / 2;
        if (Free(level, player, way, distance))
            return Steer(game, way, std::clamp(distance / player.moveSpeed, 0.034f, 0.2f));
    }
    const TankStatus back = Towards(at, from);
    if (FacingOf(back) == player.node().localEuler().z) return kit::BotMove::Tap(game.fireObj);
    return Steer(game, back, 0.034f);
}

/// Plays as a careful child: steps out of the way of shells; turns to a computer tank in a clear line and fires
/// first; backs away from one that comes near, and out of the lines of those it cannot hit; or drives to the nearest
/// cell in line with one, a few cells off.
std::optional<kit::BotMove> NextMove() {
    const TankGameManager* game = TankGameManager::Ins;
    if (!game || !TankGameManager::_start || !game->levelManager) return std::nullopt;
    const TankLevelManager& level = *game->levelManager;
    const TankController* player = level.playerTank.get();
    if (!player || player->destroyed) return std::nullopt;
    const Map& map = game->maps.at(game->currentLevel);
    const Vec2 at = player->box().centre;
    const float facing = player->node().localEuler().z;

    if (auto dodge = Dodge(*game, level, *player)) return dodge;

    // A computer tank that a shot fired now would meet, where it will be as the shot comes.
    for (const TankBase* tank : level.Tanks()) {
        if (tank == player) continue;
        const Vec2 enemy = tank->box().centre, moving = StepOf(tank->tankStatus) * tank->moveSpeed;
        const TankStatus way = Towards(at, enemy);
        const Vec2 along = StepOf(way);
        const float flight = std::max(glm::dot(enemy - at, along) - 2 * Map::kTankHalf, 0.f) / kShellSpeed;
        const float now = Across(enemy - at, along), then = Across(enemy + moving * flight - at, along);
        if (std::abs(now) > kAim || std::abs(then) > kAim || !WallsClear(level, at, enemy)) continue;
        if (FacingOf(way) != facing) return SafeSteer(*game, *player, way, 0.034f);
        for (const Node bullet : level.node().Find("Bullets").children())
            if (bullet.name() == "playerBullet" && !bullet.Get<TankBullet>().spent &&
                glm::distance(bullet.Get<TankBullet>().box().centre, at) < kShotSpacing)
                return std::nullopt;
        return kit::BotMove::Tap(game->fireObj);
    }

    // Near a computer tank, or in its row or column where no shot of its own would meet it: the free way that most
    // widens the gap and leaves its lines, before it turns on the tank.
    const auto danger = [&](Vec2 from) {
        float nearest = kTooNear;
        for (const TankBase* tank : level.Tanks()) {
            if (tank == player) continue;
            const Vec2 d = glm::abs(from - tank->box().centre);
            // In its line it may turn and fire at once, once it has driven past a wall: as near as can be.
            nearest = std::min(nearest, std::min(d.x, d.y) < kHits + kDodgeMargin ? 0.f : glm::length(d));
        }
        return kTooNear - nearest;
    };
    if (const float now = danger(at); now > 0) {
        constexpr float kStep = 0.3f;
        std::optional<TankStatus> best;
        float least = now;
        for (const TankStatus way :
             {TankStatus::LeftMove, TankStatus::RightMove, TankStatus::UpMove, TankStatus::DownMove}) {
            const float then = danger(at + StepOf(way) * kStep);
            if (then < least && Free(level, *player, way, kStep)) {
                least = then;
                best = way;
            }
        }
        if (best) return SafeSteer(*game, *player, *best, kLongestMove);
    }

    // The nearest cell in line with a computer tank, by open cells.
    std::vector<Cell> targets;
    for (const TankBase* tank : level.Tanks())
        if (tank != player) targets.push_back(map.CellOf(tank->box().centre));
    const Cell start = map.CellOf(at);
    std::map<Cell, Cell> cameFrom{{start, start}};
    std::vector<Cell> queue{start};
    std::optional<Cell> goal;
    for (size_t next = 0; next < queue.size() && !goal; ++next) {
        const Cell cell = queue[next];
        for (const Cell& target : targets)
            if (ClearBetween(map, cell, target) &&
                std::abs(cell.first - target.first) + std::abs(cell.second - target.second) >= kStandOff)
                goal = cell;
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const Cell near{cell.first + dc, cell.second + dr};
            if (map.Open(near.first, near.second) && !cameFrom.contains(near)) {
                cameFrom[near] = cell;
                queue.push_back(near);
            }
        }
    }
    if (!goal) return std::nullopt;
    Cell step = *goal;
    while (cameFrom.at(step) != start && step != start) step = cameFrom.at(step);
    const Vec2 target = step == start ? map.Centre(goal->first, goal->second) : map.Centre(step.first, step.second);
    const Vec2 d = target - at;
    // Into the middle of the lane first, then along it.
    const bool alongX = std::abs(d.x) > std::abs(d.y);
    const float across = alongX ? d.y : d.x;
    if (std::abs(across) > kCentred) {
        const Vec2 fix = alongX ? Vec2{at.x, target.y} : Vec2{target.x, at.y};
        return SafeSteer(*game, *player, Towards(at, fix),
                         std::clamp(std::abs(across) / player->moveSpeed, 0.04f, kLongestMove));
    }
    if (glm::length(d) < 0.05f) return std::nullopt;
    return SafeSteer(*game, *player, Towards(at, target),
                     std::clamp(glm::length(d) / player->moveSpeed, 0.04f, kLongestMove));
}

const kit::RegisterBot kBot("tank_battle", NextMove);

}  // namespace
}  // namespace orvanta::tank_battle
