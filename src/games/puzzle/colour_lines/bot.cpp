#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "lines_game.h"

namespace orvanta::colour_lines {
namespace {

/// Joins the first pair that is not joined yet along the solver's path for the level, which leaves room for the rest.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<GameManager>();
    if (!game || !game->isRunning() || !game->grid()) return std::nullopt;
    const Grid& grid = *game->grid();
    const Run& run = game->run();
    const Level level = Missions().at(run.mission() - 1).at(run.level() - 1);
    const auto paths = Solve(level);
    if (!paths) return std::nullopt;
    for (int k = 0; k < std::ssize(*paths); ++k) {
        if (grid.lines()[k].joined) continue;
        std::vector<Vec2> points;
        for (int cell : (*paths)[k]) points.push_back(game->CellOnScreen(cell));
        return kit::BotMove::DragThrough(std::move(points));
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("colour_lines", NextMove);

}  // namespace
}  // namespace orvanta::colour_lines
