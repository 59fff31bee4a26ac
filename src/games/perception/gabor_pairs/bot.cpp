#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "patch.h"

namespace orvanta::gabor_pairs {
namespace {

/// Taps the twin of the card chosen, or else the first card not yet matched: it reads the stripes, as a child does.
std::optional<kit::BotMove> NextMove() {
    std::vector<GaborImageGenerator*> open = World::FindAll<GaborImageGenerator>();
    std::erase_if(open, [](const GaborImageGenerator* card) { return card->found(); });
    if (open.empty()) return std::nullopt;
    const auto chosen = std::ranges::find_if(open, &GaborImageGenerator::selected);
    if (chosen == open.end()) return kit::BotMove::Tap(open.front()->node());
    for (const GaborImageGenerator* card : open)
        if (card != *chosen && card->Angle == (*chosen)->Angle) return kit::BotMove::Tap(card->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("gabor_pairs", NextMove);

}  // namespace
}  // namespace orvanta::gabor_pairs
