#include "games/kit/bot.h"
#include "basket_game.h"
#include "engine/physics/physics_2d.h"
#include "stereo/stereo_controller.h"

namespace orvanta::swipe_basket {
namespace {

/// A swipe of this length, which throws as the finger lifts.
constexpr float kSwipe = 1;

/// The hoop turns when its board (2 wide) meets one of the borders, which stand 1 out from the middle of the border
/// object, scaled, and are 0.1 wide.
constexpr float kBoardHalf = 1, kBorderOut = 1, kBorderHalf = 0.05f;
/// The hoop must not come this near turning while the ball flies.
constexpr float kTurnMargin = 0.15f;

/// Where the hoop is after that long, unless it turns at a border on the way.
std::optional<float> HoopAfter(const Hoop& hoop, float seconds) {
    const float x = hoop.node().position().x + hoop.body().velocity.x * seconds;
    const float middle = hoop.hoopBorder.position().x, scale = hoop.hoopBorder.localScale().x;
    const float reach = scale * (kBorderOut - kBorderHalf) - kBoardHalf;
    if (std::abs(x - middle) >= reach - kTurnMargin) return std::nullopt;
    return x;
}

/// Where the ball comes down through the rim's height for a swipe across by `across` (of the swipe's length), and
/// where the hoop is then.
float Miss(const Ball& ball, const Hoop& hoop, float across) {
    const Vec2 d = kSwipe * Vec2{across, std::sqrt(1 - across * across)};
    const Vec2 from{ball.node().position()};
    const Vec2 dir = Swipe::Direction(d);
    Vec2 aim = dir;
    if (const auto hit = Physics2D::Raycast(from, dir, 25, MaskOf(8)); hit && hit->node.name() == "Aim assistance")
        aim = Swipe::Assisted(from, Vec2{hit->point}, hit->node.position().x);
    const Flight flight{ball.body().mass};
    const Vec2 lifted = from + Vec2{0, Swipe::LiftFor(d).height};
    const auto down = flight.DownThrough(lifted, glm::normalize(aim), 1, hoop.node().position().y);
    if (!down) return 1e9f;
    return std::abs(down->first - HoopAfter(hoop, down->second).value_or(1e9f));
}

/// Swipes so that the ball comes down in the middle of the hoop, where the hoop will be by then.
std::optional<kit::BotMove> NextMove() {
    const SwipeBasketGameManager* game = SwipeBasketGameManager::instance;
    if (!game || game->paused || !game->ball || !game->hoop || game->ball->moving || !SteroController::CurrentCamera)
        return std::nullopt;
    const Ball& ball = *game->ball;
    float best = 0, least = 1e9f;
    for (float across = -0.6f; across <= 0.6f; across += 0.005f)
        if (const float miss = Miss(ball, *game->hoop, across); miss < least) least = miss, best = across;
    // A hoop that would turn while the ball flies: waits until it has.
    if (least > 0.1f) return std::nullopt;
    const Camera& camera = *SteroController::CurrentCamera;
    const Vec3 at = ball.node().position();
    const Vec3 to = at + Vec3{kSwipe * Vec2{best, std::sqrt(1 - best * best)}, 0};
    return kit::BotMove::Drag(Vec2{camera.WorldToScreen(at)}, Vec2{camera.WorldToScreen(to)});
}

const kit::RegisterBot kBot("swipe_basket", NextMove);

}  // namespace
}  // namespace orvanta::swipe_basket
