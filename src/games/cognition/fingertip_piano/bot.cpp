#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "piano_game.h"

namespace orvanta::fingertip_piano {
namespace {

/// Taps the lowest plain or star tile once it is well on the screen, and leaves the red ones alone.
std::optional<kit::BotMove> NextMove() {
    const MainAction* game = World::Find<MainAction>();
    if (!game || game->run().isOver) return std::nullopt;
    const Block* lowest = nullptr;
    for (const Block* tile : World::FindAll<Block>())
        if (!tile->isClicked && tile->e_block != E_Block::Red && tile->node().localPosition().y < 300 &&
            (!lowest || tile->node().localPosition().y < lowest->node().localPosition().y))
            lowest = tile;
    if (!lowest) return std::nullopt;
    return kit::BotMove::Tap(lowest->node());
}

const kit::RegisterBot kBot("fingertip_piano", NextMove);

}  // namespace
}  // namespace orvanta::fingertip_piano
