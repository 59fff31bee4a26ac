#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "spell_game.h"

namespace orvanta::spell_words {
namespace {

/// Catches the first gliding tile that it sees and drags it onto the first empty slot of its letter.
std::optional<kit::BotMove> NextMove() {
    const LevelManager* game = World::Find<LevelManager>();
    if (!game || game->spelling().completed()) return std::nullopt;
    const Spelling& spelling = game->spelling();
    for (const ImageItem* tile : game->tiles()) {
        if (!tile->node().active() || spelling.slotOf(tile->index) != Spelling::kNone) continue;
        for (const ImageSlot* slot : game->slots())
            if (spelling.tileIn(slot->index) == Spelling::kNone && spelling.letter(slot->index) == tile->GetLetter())
                return kit::BotMove::Drag(ScreenRect(tile->node()).center(), ScreenRect(slot->node()).center());
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("spell_words", NextMove);

}  // namespace
}  // namespace orvanta::spell_words
