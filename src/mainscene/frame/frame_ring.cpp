/*
 * Keeps the gamepad stops of the frame's buttons and, on each entry, links those whose slot is
 * shown into a circle.
 */
#include "mainscene/frame/frame_ring.h"

#include "core/gamepad/joystick_watcher.h"

namespace orvanta {

void FrameRing::Add(Node button, JoystickMapAction::Action press) {
    stops_.push_back(JoystickMapAction::Init({}, {}, std::move(press), button));
}

void FrameRing::Enter() const {
    auto shown = stops_;
    std::erase_if(shown, [](const auto& stop) { return !stop->obj.parent().activeSelf(); });
    const size_t count = shown.size();
    for (size_t i = 0; i < count; ++i) {
        // Stops run from the right, so the next index lies to the left: of three, stop 0 has 1 on
        // its left and (0 + 3 - 1) % 3 = 2 on its right.
        shown[i]->left = count > 1 ? shown[(i + 1) % count] : nullptr;
        shown[i]->right = count > 1 ? shown[(i + count - 1) % count] : nullptr;
    }
    JoystickWatcher::OnADown = nullptr;
    JoystickMapAction::BindMoves();
    JoystickMapAction::Focus(shown.empty() ? nullptr : shown.front());
}

}  // namespace orvanta
