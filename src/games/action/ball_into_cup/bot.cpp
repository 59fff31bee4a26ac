#include "games/kit/bot.h"
#include "ball_into_cup.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "stereo/stereo_controller.h"

namespace orvanta::ball_into_cup {
namespace {

/// From the bot's press to the ball's release, in seconds: a drag of about a fifth of a second.
constexpr float kPressToRelease = 0.22f;

Vec2 ScreenOf(Vec2 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(Vec3{world, 0})); }

/// Pulls the waiting ball straight back along the pull that drops it into the cup; a sliding cup it throws at when
/// the cup will stand at its middle as the ball comes down.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<PitchBallGameManager>();
    PanabolaCTRL* ball = game ? game->theBall() : nullptr;
    if (!ball || ball->decided() || ball->state != PanabolaCTRL::STATE::IDLE || ball->haveResult ||
        !SteroController::CurrentCamera)
        return std::nullopt;
    const Vec2 from = ball->place();
    const std::optional<Vec2> pull = PullInto(Cup::Of(game->level()), from);
    if (!pull) return std::nullopt;
    if (game->level().canMove) {
        const auto& sway = game->cupObj.Get<PitchBallCupSway>();
        const Vec2 v = -*pull * Throw::kReleaseForce;
        const float flight = (Cup::Of(game->level()).origin.x - from.x) / v.x;
        if (std::abs(SwayOffset(sway.elapsed + kPressToRelease + flight, sway.sweep)) > 0.06f) return std::nullopt;
    }
    return kit::BotMove::Drag(ScreenOf(from), ScreenOf(from + *pull));
}

const kit::RegisterBot kBot("ball_into_cup", NextMove);

}  // namespace
}  // namespace orvanta::ball_into_cup
