#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// The answer to a wrong tap: a buzz, and the object shakes.
class InValidClick : public Component {
public:
    /// World units.
    float shake_distance = 6;

    /// Ignored while the object still shakes.
    void InValid();

private:
    void OnDisabled() override;
    Routine Shake();
    void Settle();

    bool shaking_ = false;
    Vec3 rest_{};
};

}  // namespace orvanta
