#include "games/kit/bot.h"
#include "pin_game.h"

namespace orvanta::pin_circle {
namespace {

/// Shoots the waiting pin when the wheel will have turned a gap to the landing place: it watches the heads on the
/// wheel, as a child does.
std::optional<kit::BotMove> NextMove() {
    if (!JianFengChaZheng::ins || !JianFengChaZheng::ins->curGameManager) return std::nullopt;
    const GameManager& game = *JianFengChaZheng::ins->curGameManager;
    if (game.over() || !game.pins() || !game.pins()->CurPin() || !game.circle()) return std::nullopt;
    const Wheel wheel = WheelAtLanding(game);
    if (!wheel.Clear({wheel.AngleOfLanding(), Flight::Of().reach}, kCarefulRoom)) return std::nullopt;
    return kit::BotMove::Tap(game.bgBtn->node());
}

const kit::RegisterBot kBot("pin_circle", NextMove);

}  // namespace
}  // namespace orvanta::pin_circle
