#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "untangle_game.h"

namespace orvanta::untangle_lines {
namespace {

/// In canvas units: a point nearer than this to its place in the solution stands there.
constexpr float kThere = 2;

/// Plays the level's recorded solution from the layout as it stands: drags the first point that is not where the
/// solution puts it there, as a child who has seen the picture that the stars make.
std::optional<kit::BotMove> NextMove() {
    const GameManager* game = World::Find<GameManager>();
    if (!game || game->levelPanel.childCount() != std::ssize(game->level().pointDatas)) return std::nullopt;
    const std::vector<Vec3> solved = game->level().SolvedLayout();
    const std::vector<DragItem*> points = game->points();
    for (size_t i = 0; i < points.size(); ++i) {
        const Node point = points[i]->node();
        const Vec2 place{solved[i]};
        if (glm::distance(point.anchoredPosition(), place) < kThere) continue;
        return kit::BotMove::Drag(LocalToScreen(point), LocalToScreen(game->levelPanel, place));
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("untangle_lines", NextMove);

}  // namespace
}  // namespace orvanta::untangle_lines
