#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "germ_game.h"

namespace orvanta::germ_brush {
namespace {

/// Taps the germ worth most while the brush is idle, and leaves the bubbles alone, as a child who reads them apart by
/// their shapes.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<YCBWZGameManager>();
    if (!game || game->yaShuaTrans.activeSelf()) return std::nullopt;
    const YCBWZGameItem* best = nullptr;
    for (const YCBWZGameItem* item : World::FindAll<YCBWZGameItem>())
        if (item->score > 0 && (!best || item->score > best->score)) best = item;
    if (!best) return std::nullopt;
    return kit::BotMove::Tap(best->node());
}

const kit::RegisterBot kBot("germ_brush", NextMove);

}  // namespace
}  // namespace orvanta::germ_brush
