#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "idiom_game.h"

namespace orvanta::idiom_match {
namespace {

/// Reads the first idiom of the scroll not found yet, and taps the next of its characters that is not picked.
std::optional<kit::BotMove> NextMove() {
    const EliminatingIdiomsGameManager* game = World::Find<EliminatingIdiomsGameManager>();
    if (!game || game->board().left.empty()) return std::nullopt;
    const std::string& idiom = game->board().left.front();
    const Picks& picks = game->picks();
    // A pick that does not begin the idiom is taken back first.
    if (!idiom.starts_with(picks.answer)) return kit::BotMove::Tap(game->items()[picks.items.back()]->node());
    const std::string next = EncodeUtf8(DecodeUtf8(idiom).substr(picks.items.size(), 1));
    for (const Ref<IdiomItem>& item : game->items())
        if (item && !item->picked() && item->character == next) return kit::BotMove::Tap(item->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("idiom_match", NextMove);

}  // namespace
}  // namespace orvanta::idiom_match
