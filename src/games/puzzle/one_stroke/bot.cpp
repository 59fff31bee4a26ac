#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "stroke_game.h"

namespace orvanta::one_stroke {
namespace {

/// Taps the figure's own stroke node by node: the start anchors it, each next node draws one pass. A drawing that
/// has left that stroke is cleared first.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<OneStrokeGame>();
    if (!game || !game->playing()) return std::nullopt;
    const Drawing& drawing = game->drawing();
    const Stroke stroke = SolutionOf(drawing.ways());
    const std::vector<int>& passes = drawing.passes();
    for (size_t i = 0; i < passes.size(); ++i) {
        const Way& way = drawing.ways()[passes[i]];
        const int a = stroke.nodes[i], b = stroke.nodes[i + 1];
        if (!((way.from == a && way.to == b) || (way.from == b && way.to == a)))
            return kit::BotMove::Tap(game->restartButton);
    }
    const size_t next = passes.size();
    if (next == 0 && NodePosition(stroke.nodes[0]) != drawing.anchor())
        return kit::BotMove::Tap(game->ScreenPointOf(NodePosition(stroke.nodes[0])));
    return kit::BotMove::Tap(game->ScreenPointOf(NodePosition(stroke.nodes[next + 1])));
}

const kit::RegisterBot kBot("one_stroke", NextMove);

}  // namespace
}  // namespace orvanta::one_stroke
