#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "pairing_game.h"

namespace orvanta::make_ten {
namespace {

/// Looks along the rows for two neighbours that make ten, and taps the first and then the second.
std::optional<kit::BotMove> NextMove() {
    const NumberPairingGameManager* game = World::Find<NumberPairingGameManager>();
    if (!game || !game->playing()) return std::nullopt;
    const std::vector<int>& digits = game->digits();
    for (int cell = 0; cell + 1 < std::ssize(digits); ++cell) {
        if (digits[cell] == 0 || digits[cell] + digits[cell + 1] != 10) continue;
        const int tap = game->selected() == cell ? cell + 1 : cell;
        return kit::BotMove::Tap(game->cell(tap));
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("make_ten", NextMove);

}  // namespace
}  // namespace orvanta::make_ten
