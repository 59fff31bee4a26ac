#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "skipping.h"

namespace orvanta::rope_skipping {
namespace {

/// Presses so that the figure is high in the air as the rope passes under it: a jump is up from about 0.16 s after
/// the press until about 0.8 s.
constexpr float kEarliest = 0.3f, kLatest = 0.6f;

std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<SkippingRopeGameManager>();
    if (!game || !game->running() || game->avatar->moving) return std::nullopt;
    const float toBottom = game->ropeLine->secondsToBottom();
    if (toBottom < kEarliest || toBottom > kLatest) return std::nullopt;
    return kit::BotMove::Tap(game->avatar->node());
}

const kit::RegisterBot kBot("rope_skipping", NextMove);

}  // namespace
}  // namespace orvanta::rope_skipping
