#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "table_game.h"

namespace orvanta::paddle_ball {
namespace {

/// Slides the paddle under the ball whenever it has drifted a little away from the paddle's middle.
std::optional<kit::BotMove> NextMove() {
    const PingPong* ball = World::Find<PingPong>();
    if (!ball || ball->m_GameOver) return std::nullopt;
    constexpr float kCloseEnough = 8;
    if (glm::length(ball->m_Pingpong.anchoredPosition() - ball->m_PingpongCtrl.anchoredPosition()) < kCloseEnough)
        return std::nullopt;
    return kit::BotMove::Drag(ScreenRect(ball->m_PingpongCtrl).center(), ScreenRect(ball->m_Pingpong).center());
}

const kit::RegisterBot kBot("paddle_ball", NextMove);

}  // namespace
}  // namespace orvanta::paddle_ball
