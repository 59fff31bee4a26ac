#pragma once

#include "board.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace orvanta::bubble_shooter {

/// A bubble that has left the board falls, and goes at the bottom line.
class PPLFallEffect : public Component {
public:
    explicit PPLFallEffect(Vec2 velocity) : velocity_(velocity) {}

private:
    void OnFrame() override {
        const Vec2 gravity{0, -1500};
        const float t = Time::delta();
        node().MoveBy(velocity_ * t + gravity * (t * t / 2));
        velocity_ += gravity * t;
        if (node().position().y <= kBottom) node().Destroy();
    }

    Vec2 velocity_;
};

}  // namespace orvanta::bubble_shooter
