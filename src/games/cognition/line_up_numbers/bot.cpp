#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "sorting_game.h"

namespace orvanta::line_up_numbers {
namespace {

/// Finds the next number in the order that the buttons' colour says, and taps it.
std::optional<kit::BotMove> NextMove() {
    const BianBieLiManager* game = World::Find<BianBieLiManager>();
    if (!game || game->turn().numList.empty()) return std::nullopt;
    for (const BianBieLiNum* button : World::FindAll<BianBieLiNum>())
        if (!button->taken && button->Num == game->turn().numList.front()) return kit::BotMove::Tap(button->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("line_up_numbers", NextMove);

}  // namespace
}  // namespace orvanta::line_up_numbers
