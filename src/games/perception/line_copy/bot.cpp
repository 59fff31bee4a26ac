#include <algorithm>

#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "line_game.h"

namespace orvanta::line_copy {
namespace {

std::set<Segment> Segments(const PointerGroup& grid) {
    std::set<Segment> segments;
    for (const LineData& line : grid.GetResult()) segments.insert({line.startPointerId, line.endPointerId});
    return segments;
}

/// Copies the figure line by line, from dot to neighbouring dot, starts again after a stray line, and checks the copy
/// once it is whole.
std::optional<kit::BotMove> NextMove() {
    LevelManager* game = LevelManager::Instance;
    if (!game || game->gameOver || game->play().over() || !game->figure()) return std::nullopt;
    const std::set<Segment> figure = Segments(*game->left), copy = Segments(*game->right);
    const Node root = game->node();
    if (!std::ranges::includes(figure, copy)) return kit::BotMove::Tap(root.Find("Canvas/Restart"));
    for (const auto& [start, end] : figure)
        if (!copy.contains({start, end}))
            return kit::BotMove::Drag(ScreenRect(game->right->pointers[start]->node()).center(),
                                      ScreenRect(game->right->pointers[end]->node()).center());
    return kit::BotMove::Tap(root.Find("Canvas/Check"));
}

const kit::RegisterBot kBot("line_copy", NextMove);

}  // namespace
}  // namespace orvanta::line_copy
