#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

/// Makes the gaze a second pointer: looking at an object presses it, and dwelling there clicks it.
class QzInputModule : public Component {
public:
    /// How far the dwell on a button has come, 0..1.
    static inline float clickRingProcess = 0;
    /// The dwell that clicks, in seconds.
    float t_click = 0.1f;

private:
    struct EyeTracerTarget {
        Node object;
        float dwell = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Process();
    void Dwell(const std::vector<Node>& seen);

    std::vector<Node> lastSeen_;
    std::vector<EyeTracerTarget> targets_;
};

/// While gaze input is on, the press alone works the control on this object.
void AnswerGazePress(Node control, std::function<void()> action);

}  // namespace orvanta
