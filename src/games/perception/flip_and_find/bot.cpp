#include "games/kit/bot.h"
#include "copies_game.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"

namespace orvanta::flip_and_find {
namespace {

/// Turns the cards over one by one, as a child does, and drags each that shows the target into the basket.
std::optional<kit::BotMove> NextMove() {
    const ZhaoLvYuan* game = World::Find<ZhaoLvYuan>();
    if (!game || game->placed() >= game->level().size) return std::nullopt;
    if (const ZLYDragAndDrop* open = game->selected(); open && open->showsTarget()) {
        if (game->isGameOver()) return std::nullopt;
        return kit::BotMove::Drag(ScreenRect(open->node()).center(), ScreenRect(game->dropArea).center());
    }
    // The next covered card after the one open, so that none is turned twice.
    const auto& cells = game->cells();
    const ZLYDragAndDrop* open = game->selected();
    size_t from = 0;
    for (size_t i = 0; open && i < cells.size(); ++i)
        if (cells[i].get() == open) from = i + 1;
    for (size_t n = 0; n < cells.size(); ++n) {
        const ZLYDragAndDrop& cell = *cells[(from + n) % cells.size()];
        if (cell.node().active() && !cell.isMoved && !cell.uncovered()) return kit::BotMove::Tap(cell.node());
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("flip_and_find", NextMove);

}  // namespace
}  // namespace orvanta::flip_and_find
