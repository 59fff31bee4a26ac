#pragma once

#include "games/kit/stage_3d.h"

namespace orvanta::brick_breaker {

inline constexpr char kPaddle[] = "borad";
/// The inner faces of the side walls.
inline constexpr float kLeftWall = -36.3f, kRightWall = 32;

/// Follows the pointer or the gaze sideways. Its x scale is its width.
class Paddle : public Component {
public:
    static constexpr float kWidth = 12;

    /// Shows what the pointer or the gaze is over.
    Ref<kit::Stage3D> stage;

    /// Each lasts for ten seconds after the last, and they compound.
    void Widen();
    void Narrow();
    void Restore() { SetWidth(kWidth); }

    float width() const { return node().localScale().x; }

private:
    void OnFrame() override;
    void Resize(float factor);
    void SetWidth(float width) { node().SetScale(Vec2{width, 1}); }
};

}  // namespace orvanta::brick_breaker
