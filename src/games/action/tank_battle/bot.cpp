#include "games/kit/bot.h"

#include <map>

#include "engine/ui/screen_space.h"
#include "tank_battle.h"

namespace orvanta::tank_battle {
namespace {

/// How near a line a tank's middle must be for a shot along it to meet the other tank.
constexpr float kInLine = 0.3f;
/// How near the middle of its lane the bot keeps its tank before it drives on, so that it clears the corners.
constexpr float kCentred = 0.1f;
constexpr float kPadPull = 80;
/// How far off a shell coming at the tank is worth a move.
constexpr float kDanger = 5;
/// Cells from a computer tank at which the bot likes to line up: near enough to hit, far enough to see its shells.
constexpr int kStandOff = 3;
/// Short moves, so that the bot looks up often.
constexpr float kLongestMove = 0.12f;
/// How far a shot flies before the next.
constexpr float kShotSpacing = 2;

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

/// Lines up with a computer tank along a clear row or column, turns to it and fires; or drives towards the
/// nearest cell from which it could.
std::optional<kit::BotMove> NextMove() {
    const TankGameManager* game = TankGameManager::Ins;
    if (!game || !TankGameManager::_start || !game->levelManager) return std::nullopt;
    const TankLevelManager& level = *game->levelManager;
    const TankController* player = level.playerTank.get();
    if (!player || player->destroyed) return std::nullopt;
    const Map& map = game->maps.at(game->currentLevel);
    const Vec2 at = player->box().centre;

    // A shell coming along its line: turn to it and meet it with one of its own.
    for (const Node bullet : level.node().Find("Bullets").children()) {
        const auto* shell = bullet.TryGet<TankBullet>();
        if (bullet.name() != "aiBullet" || !shell || shell->spent) continue;
        const Vec2 from = shell->box().centre, step = StepOf(shell->_bulletDirection);
        const Vec2 to = at - from;
        const float ahead = glm::dot(to, step), aside = std::abs(step.x != 0 ? to.y : to.x);
        if (ahead <= 0 || ahead > kDanger || aside > Map::kTankHalf + 0.1f) continue;
        const TankStatus back = Towards(at, from);
        if (FacingOf(back) == player->node().localEuler().z) return kit::BotMove::Tap(game->fireObj);
        return Steer(*game, back, 0.04f);
    }

    for (const TankBase* tank : level.Tanks()) {
        if (tank == player) continue;
        const Vec2 enemy = tank->box().centre;
        const bool row = std::abs(enemy.y - at.y) < kInLine, column = std::abs(enemy.x - at.x) < kInLine;
        if ((!row && !column) || !WallsClear(level, at, enemy)) continue;
        const TankStatus way = Towards(at, enemy);
        if (FacingOf(way) == player->node().localEuler().z) {
            // A shot a second, so that one of its own meets what the other tank fires back.
            for (const Node bullet : level.node().Find("Bullets").children())
                if (bullet.name() == "playerBullet" && !bullet.Get<TankBullet>().spent &&
                    glm::distance(bullet.Get<TankBullet>().box().centre, at) < kShotSpacing)
                    return std::nullopt;
            return kit::BotMove::Tap(game->fireObj);
        }
        return Steer(*game, way, 0.04f);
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
        return Steer(*game, Towards(at, fix), std::clamp(std::abs(across) / player->moveSpeed, 0.04f, kLongestMove));
    }
    if (glm::length(d) < 0.05f) return std::nullopt;
    return Steer(*game, Towards(at, target), std::clamp(glm::length(d) / player->moveSpeed, 0.04f, kLongestMove));
}

const kit::RegisterBot kBot("tank_battle", NextMove);

}  // namespace
}  // namespace orvanta::tank_battle
