#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "wheel_game.h"

namespace orvanta::FengKuangXuanZhuan {
namespace {

/// Looks at the next ball, or the one falling, and taps the segment of its colour unless it faces up already.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<GameController>();
    if (!game || game->isOver()) return std::nullopt;
    int colour = -1;
    for (int i = 0; i < colour_wheel::kSegments; ++i)
        if (game->NextBalls[i].activeSelf()) colour = i;
    if (colour < 0 || game->Facing() == colour) return std::nullopt;
    return kit::BotMove::Tap(LocalToScreen(game->wheel.Find(fmt::format("Segment{}/Mark", colour))));
}

const kit::RegisterBot kBot("colour_wheel", NextMove);

}  // namespace
}  // namespace orvanta::FengKuangXuanZhuan
