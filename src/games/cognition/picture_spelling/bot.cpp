#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "spelling_game.h"

namespace orvanta::picture_spelling {
namespace {

/// Reads the word under the picture and taps the button of its next letter, once the buttons have settled.
std::optional<kit::BotMove> NextMove() {
    const FluentAndWittyGameManager* game = World::Find<FluentAndWittyGameManager>();
    if (!game || game->answer().complete() || game->letterGrid.Get<GridLayout>().enabled()) return std::nullopt;
    for (const Ref<LetterTile>& button : game->letterItems())
        if (button && button->node().active() && button->letter == game->answer().next())
            return kit::BotMove::Tap(button->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("picture_spelling", NextMove);

}  // namespace
}  // namespace orvanta::picture_spelling
