#include "games/kit/bot.h"

#include "colouring_game.h"
#include "engine/scene/world.h"

namespace orvanta::colouring {
namespace {

/// Opens the highest open picture, fills its white parts with the chosen colour one after another, and checks it.
std::optional<kit::BotMove> NextMove() {
    auto* game = World::Find<ColouringGame>();
    if (!game || game->celebrating() || game->noNextImg.active()) return std::nullopt;
    if (game->levelImg.active()) {
        for (int i = std::ssize(game->levelButtons) - 1; i >= 0; --i)
            if (!game->levelButtons[i].Find("lockImg").active()) return kit::BotMove::Tap(game->levelButtons[i]);
        return std::nullopt;
    }
    if (game->tool != ColouringGame::Tool::Fill) return kit::BotMove::Tap(game->node().Find("UICanvas/Tools/Fill"));
    const auto& parts = game->shown()->picture.parts;
    const Node palette = game->node().Find("UICanvas/Palette");
    for (int i = 0; i < std::ssize(parts); ++i) {
        if (!IsWhite(game->PartImage(i).color)) continue;
        // A colour of its own for each part, as a child would choose.
        const Node pot = palette.ChildAt((i * 7 + 3) % palette.childCount());
        if (pot.Find("Paint").Get<Image>().color != game->fillColor) return kit::BotMove::Tap(pot);
        if (const auto point = OpenPoint(parts, i)) return kit::BotMove::Tap(game->ScreenPoint(*point));
    }
    return kit::BotMove::Tap(game->node().Find("UICanvas/Check"));
}

const kit::RegisterBot kBot("colouring", NextMove);

}  // namespace
}  // namespace orvanta::colouring
