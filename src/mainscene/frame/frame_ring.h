#pragma once

#include <vector>

#include "core/gamepad/joystick_map_action.h"
#include "engine/scene/component.h"

namespace orvanta {

/// The gamepad's ring over the frame's top-right buttons.
class FrameRing : public Component {
public:
    /// In order from the right; each button sits in a slot that is shown or hidden.
    void Add(Node button, JoystickMapAction::Action press);
    /// Links the buttons that are shown and focuses the first. With none, nothing has the focus.
    void Enter() const;

private:
    std::vector<JoystickMapAction::Ptr> stops_;
};

}  // namespace orvanta
