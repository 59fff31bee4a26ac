#include "games/kit/bot.h"
#include "engine/platform/screen.h"
#include "jump_game.h"

namespace orvanta::hold_jump {
namespace {

/// Holds for as long as the next box's middle wants, at a point of the screen clear of the frame and the buttons.
std::optional<kit::BotMove> NextMove() {
    const HoldJump_Player* game = HoldJump_Player::ins;
    if (!game || game->isLose || !game->standing() || game->charging() || !game->nextStage()) return std::nullopt;
    if (game->node().Get<Body3D>().speed() > 0.01f) return std::nullopt;
    const Vec3 from = game->node().position(), to = game->nextStage().position();
    const float distance = glm::length(Vec2{to.x - from.x, to.z - from.z});
    const Vec2 middle = Screen::size() / 2.f;
    return kit::BotMove::Hold(middle, HoldFor(distance));
}

const kit::RegisterBot kBot("hold_jump", NextMove);

}  // namespace
}  // namespace orvanta::hold_jump
