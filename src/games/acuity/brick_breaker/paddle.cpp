#include "paddle.h"

#include "core/gaze/eye_tracer.h"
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
    if (width() >= kTooWide) SetWidth(width() * kNarrower);
    if (width() <= kTooNarrow) SetWidth(width() * kWider);
    CancelCalls();
    After(kResizeSeconds, [this] { Restore(); });
}

void Paddle::OnFrame() {
    if (Time::scale == 0) return;
    const Vec2 input =
        QZEyeTracer::IsUseEyeTracering ? Vec2{QZEyeTracer::tracerX, QZEyeTracer::tracerY} : Input().pointer();
    const float x = SteroController::CurrentCamera->ScreenToPlane(input).x;
    node().At(std::clamp(x, kLeftWall + width() / 2, kRightWall - width() / 2), node().position().y);
}

}  // namespace orvanta::brick_breaker
