#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "steady_game.h"

namespace orvanta::steady_maze {
namespace {

/// Once the level has begun, takes hold of the marker and leads it along the maze's one way, cell by cell, to the
/// goal.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<CYXDGameManager>();
    if (!game || game->isGameOver) return std::nullopt;
    const Maze& maze = game->maze();
    const MazePlan plan = PlanOf(maze);
    std::vector<Vec2> points{ScreenRect(game->cyxdPlayer->node()).center()};
    for (const Int2& cell : maze.Route(maze.start(), maze.goal()))
        points.push_back(LocalToScreen(game->gameTable, plan.CentreOf(maze, cell)));
    return kit::BotMove::DragThrough(std::move(points));
}

const kit::RegisterBot kBot("steady_maze", NextMove);

}  // namespace
}  // namespace orvanta::steady_maze
