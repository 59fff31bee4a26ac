#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "letter_game.h"

namespace orvanta::letter_lines {
namespace {

/// Follows a string from the first loose letter's twin above down to its ring, and drags the letter there.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<ConnectionCharacterGameManager>();
    if (!game || !game->playing()) return std::nullopt;
    for (const auto& letter : game->bottomLetters()) {
        if (letter->settled()) continue;
        if (!letter->target()) return std::nullopt;
        return kit::BotMove::Drag(ScreenRect(letter->node()).center(), ScreenRect(letter->target()).center());
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("letter_lines", NextMove);

}  // namespace
}  // namespace orvanta::letter_lines
