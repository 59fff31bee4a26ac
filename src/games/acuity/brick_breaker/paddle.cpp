/*
 * Moves the paddle to where the aim meets the court's plane, and scales its width for a limited
 * time.
 */
#include "paddle.h"

#include "games/kit/game.h"

namespace orvanta::brick_breaker {
namespace {

constexpr float kWider = 1.3f, kNarrower = 0.7f, kResizeSeconds = 10;
constexpr float kTooWide = 20, kTooNarrow = 5;

}  // namespace

void Paddle::Widen() { Resize(kWider); }
void Paddle::Narrow() { Resize(kNarrower); }

void Paddle::Resize(float factor) {
    SetWidth(width() * factor);
    // 12 widened twice is 20.28 and falls back to 14.196; narrowed three times it is 4.116 and
    // rises to 5.351.
    if (width() >= kTooWide) SetWidth(width() * kNarrower);
    if (width() <= kTooNarrow) SetWidth(width() * kWider);
    // Otherwise the wait of an earlier change would end this one too soon.
    CancelCalls();
    After(kResizeSeconds, [this] { Restore(); });
}

void Paddle::OnFrame() {
    if (Time::scale == 0) return;
    const auto aim = stage->OnPlane(kit::Stage3D::AimPoint(), {0, 0, 0}, {0, 0, 1});
    // Half the width on either side keeps the paddle's ends between the walls.
    if (aim) node().At(std::clamp(aim->x, kLeftWall + width() / 2, kRightWall - width() / 2), node().position().y);
}

}  // namespace orvanta::brick_breaker
