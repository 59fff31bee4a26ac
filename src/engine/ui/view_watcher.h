#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace orvanta {

/// Tells when its object's drawn bounds leave the view of every camera, as a thrown thing flies off. It tells again
/// only after they have come back into view. A UI object is in view while its rectangle meets its canvas's screen.
///
///     fish.Add<ViewWatcher>().onLeftView.Add([fish] { fish.Hide(); });
class ViewWatcher : public Component {
public:
    Event<> onLeftView;
    /// In the object's own space. Empty: its sprite's, or else its rectangle.
    std::optional<Rect> bounds;

    /// Some camera saw the bounds at the end of the last frame.
    bool inView() const { return inView_; }

private:
    void OnLateFrame() override;
    void OnDisabled() override { inView_ = false; }
    bool InViewNow() const;

    bool inView_ = false;
};

}  // namespace orvanta
