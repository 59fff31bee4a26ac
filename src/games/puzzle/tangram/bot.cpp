#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "tangram_game.h"

namespace orvanta::tangram {
namespace {

/// Drags the first loose piece from its middle onto the middle of its place.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<TangramSplicingManager>();
    if (!game || !game->playing()) return std::nullopt;
    for (int i = 0; i < kPieces; ++i) {
        const TangramSloicingDramItem& piece = game->Piece(i);
        if (piece.placed()) continue;
        return kit::BotMove::Drag(ScreenRect(piece.node()).center(), ScreenRect(game->Outline(i)).center());
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("tangram", NextMove);

}  // namespace
}  // namespace orvanta::tangram
