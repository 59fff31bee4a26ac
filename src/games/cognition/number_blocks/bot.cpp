#include "games/kit/bot.h"
#include "cube_game.h"
#include "engine/scene/world.h"

namespace orvanta::number_blocks {
namespace {

/// Works out the sum, finds its lane in the oldest line and taps the button below it, once the last answer is in.
std::optional<kit::BotMove> NextMove() {
    const NumberCubeGameManager* game = World::Find<NumberCubeGameManager>();
    if (!game || game->over() || game->publishAnswer() || game->lines().empty()) return std::nullopt;
    const NumberCubeLine& oldest = *game->lines().front();
    for (int lane = 0; lane < kLanes; ++lane)
        if (oldest.GetNumber(lane) == game->currentPlayerNumber()) return kit::BotMove::Tap(game->selectButtons[lane]);
    return std::nullopt;
}

const kit::RegisterBot kBot("number_blocks", NextMove);

}  // namespace
}  // namespace orvanta::number_blocks
