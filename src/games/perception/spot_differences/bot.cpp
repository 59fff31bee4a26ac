#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "spot_game.h"

namespace orvanta::spot_differences {
namespace {

/// Picks the highest unlocked picture, then looks for the differences and taps each one that is not found yet.
std::optional<kit::BotMove> NextMove() {
    const MainAction* game = World::Find<MainAction>();
    if (!game) return std::nullopt;
    if (game->nextUI.active()) {
        const Node button = game->levelButtons.Find("Level" + std::to_string(game->unlocks().currentLevel));
        if (button) return kit::BotMove::Tap(button);
        return kit::BotMove::Tap(game->levelButtons.Find("Level1"));
    }
    if (!game->playing() || !game->round().takesPresses()) return std::nullopt;
    const Node marks = game->pair().ChildAt(2);
    for (int mark = 0; mark < kDifferences; ++mark)
        if (!game->round().found(mark)) return kit::BotMove::Tap(marks.ChildAt(mark * 2));
    return std::nullopt;
}

const kit::RegisterBot kBot("spot_differences", NextMove);

}  // namespace
}  // namespace orvanta::spot_differences
