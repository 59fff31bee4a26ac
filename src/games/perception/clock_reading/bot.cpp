#include "games/kit/bot.h"
#include "clock_game.h"
#include "engine/scene/world.h"

namespace orvanta::clock_reading {
namespace {

/// Reads the digits and taps the clock whose hands show them, as a child who can read a clock does.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<Kanshijian_Control>();
    if (!game || game->right.activeSelf() || game->error.activeSelf()) return std::nullopt;
    for (const Ref<ClockFace>& face : game->timeBtnList)
        for (const bool afternoon : {false, true})
            if (AskedTime(face->shown.Name(), afternoon) == game->showTime->text)
                return kit::BotMove::Tap(face->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("clock_reading", NextMove);

}  // namespace
}  // namespace orvanta::clock_reading
