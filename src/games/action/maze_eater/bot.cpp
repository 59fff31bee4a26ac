#include <deque>
#include <map>

#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "maze_eater.h"

namespace orvanta::maze_eater {
namespace {

const Int2 kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
/// The key of each side, in the order of `kSides`: up the maze's rows is up the screen.
const char* const kKeys[] = {"Up", "Down", "Left", "Right"};

/// The first tile on the shortest way to the nearest dot, keeping off tiles beside a ghost unless none is left.
std::optional<Int2> NextTile(const Maze& maze, Int2 from, const std::vector<Int2>& dots,
                             const std::vector<Int2>& avoid) {
    for (const bool careful : {true, false}) {
        std::map<std::pair<int, int>, Int2> cameFrom{{{from.x, from.y}, from}};
        std::deque<Int2> todo{from};
        while (!todo.empty()) {
            const Int2 tile = todo.front();
            todo.pop_front();
            if (tile != from && std::find(dots.begin(), dots.end(), tile) != dots.end()) {
                Int2 step = tile;
                while (cameFrom.at({step.x, step.y}) != from) step = cameFrom.at({step.x, step.y});
                return step;
            }
            for (const Int2& side : kSides) {
                const Int2 next = tile + side;
                if (!maze.open(next) || cameFrom.contains({next.x, next.y})) continue;
                if (careful && std::find(avoid.begin(), avoid.end(), next) != avoid.end()) continue;
                cameFrom[{next.x, next.y}] = tile;
                todo.push_back(next);
            }
        }
    }
    return std::nullopt;
}

/// Holds the direction key toward the next tile on the way to the nearest dot, or first lines the eater up with it.
std::optional<kit::BotMove> NextMove() {
    auto* game = MazeEaterGameControl::intance;
    auto* eater = World::Find<MazeEaterEaterMove>();
    auto* manager = MazeEaterGameManager::Instant;
    if (!game || !eater || !manager || MazeEaterWinCondiction::m_isWin || MazeEaterGameManager::m_paused ||
        !manager->keys.active() || game->play().over())
        return std::nullopt;
    static const std::vector<Maze> mazes = LoadMazes();
    const Maze& maze = mazes.at(static_cast<size_t>(game->CurSceneNum - 1));
    const Vec2 at(eater->node().position());
    const Int2 here = Maze::TileAt(at);
    std::vector<Int2> dots, avoid;
    for (const Node& dot : World::FindAllWithTag("Dot")) dots.push_back(Maze::TileAt(Vec2(dot.position())));
    if (eater->state() != MazeEaterEaterMove::Eater_Invicible)
        for (auto* ghost : World::FindAll<MazeEaterGhost>()) {
            const Int2 tile = Maze::TileAt(Vec2(ghost->node().position()));
            avoid.push_back(tile);
            for (const Int2& side : kSides) avoid.push_back(tile + side);
        }
    const std::optional<Int2> next = NextTile(maze, here, dots, avoid);
    if (!next) return std::nullopt;
    const Int2 way = *next - here;
    int side = static_cast<int>(std::find(std::begin(kSides), std::end(kSides), way) - std::begin(kSides));
    const Vec2 target = Maze::Center(*next), middle = Maze::Center(here);
    float distance = glm::length(target - at);
    if (!eater->valid(DirectionOf(side == 0 ? kMoveUp : side == 1 ? kMoveDown : side == 2 ? kMoveLeft : kMoveRight))) {
        // Line up across the way first.
        if (way.x == 0)
            side = middle.x < at.x ? 2 : 3, distance = std::abs(middle.x - at.x);
        else
            side = middle.y > at.y ? 0 : 1, distance = std::abs(middle.y - at.y);
    }
    const float perSecond = eater->speed * 1.25f / 0.02f;
    const Node key = manager->keys.Find(kKeys[side]);
    return kit::BotMove::Hold(kit::BotMove::Tap(key).from, std::clamp(distance / perSecond, 1 / 60.f, 0.4f));
}

const kit::RegisterBot kBot("maze_eater", NextMove);

}  // namespace
}  // namespace orvanta::maze_eater
