#include "games/kit/bot.h"
#include "engine/ui/screen_space.h"
#include "road_game.h"

namespace orvanta::block_road {
namespace {

/// Sees which block fits which gap, as a child does who measures by eye, drags each into its place, and then lets the
/// runner go.
std::optional<kit::BotMove> NextMove() {
    JMGLManager* game = JMGLManager::Ins;
    if (!game || game->play().over()) return std::nullopt;
    if (game->selector.active()) return kit::BotMove::Tap(game->selector.Find("Panel/Start"));
    if (game->isCanMove || game->isGameOver || !game->player) return std::nullopt;
    const Camera& camera = game->stage->camera();
    const auto screen = [&camera](Vec2 world) { return Vec2(camera.WorldToScreen(Vec3{world, 0})); };

    const Road& road = game->road();
    const std::vector<JMGLMove*> blocks = game->blocks();
    const std::vector<int> solution = road.Solution();
    for (size_t gap = 0; gap < road.gaps.size(); ++gap) {
        const Vec2 rest = RestOf(road.gaps[gap]) + Vec2{0, kDropHeight};
        const Vec2 at = blocks.at(solution[gap])->node().position();
        if (glm::distance(at, rest) > 0.05f) return kit::BotMove::Drag(screen(at), screen(rest));
    }
    return kit::BotMove::Tap(game->playBtnObj);
}

const kit::RegisterBot kBot("block_road", NextMove);

}  // namespace
}  // namespace orvanta::block_road
