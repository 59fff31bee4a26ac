#pragma once

#include <map>
#include <vector>

#include "engine/scene/input.h"
#include "engine/ui/event_system.h"

namespace orvanta {

/// Follows the mouse and every finger from frame to frame, and sends their events.
class PointerTracker {
public:
    void Process(const InputState& input);

private:
    /// One finger or mouse button from its down to its up.
    class Press {
    public:
        Press(const PointerEvent& event, bool onShell);
        void Move(const PointerEvent& now);
        /// Once a frame while it is held.
        void Hold();
        void Release(const PointerEvent& now);

    private:
        void BeginDragWhenFarEnough();

        PointerEvent event_;
        Node dragHandler_, longPressHandler_;
        bool onShell_;
        float heldSeconds_ = 0;
        /// The press has moved too far to be a long one, or has been one.
        bool longPressOver_ = false;
        bool longPressed_ = false;
    };

    struct Pointer {
        /// The object under it and all its ancestors.
        std::vector<Node> hovered;
        /// By button.
        std::map<int, Press> presses;
        PointerEvent last;
        bool onShell = false;

        void MoveTo(Vec2 position);
        void SetButton(int button, bool began, bool held);
        void HoverOver(Node node);
    };

    void ProcessFingers(const std::vector<Touch>& touches);
    void ProcessMouse(const InputState& input);

    std::map<int, Pointer> fingers_;
    Pointer mouse_;
    /// False from a touch until the mouse is used again: a lifted finger hovers over nothing.
    bool mouseInUse_ = false;
    Vec2 lastPosition_;
};

}  // namespace orvanta
