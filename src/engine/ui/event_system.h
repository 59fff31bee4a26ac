#pragma once

#include <functional>
#include <vector>

#include "engine/ui/pointer_events.h"

namespace orvanta {

enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Wheel, LongPress };

struct PointerHit {
    Node node;
    /// Empty on an overlay canvas.
    Ref<Camera> camera;
    /// The object belongs to the application's own interface.
    bool shell = false;
};

/// Turns each frame's touches and mouse buttons into pointer events for graphics and colliders.
struct EventSystem {
    /// Appends what lies under a screen point, nearest first.
    using Raycaster = std::function<void(Vec2 screenPoint, std::vector<PointerHit>& hits)>;

    /// Screen pixels that a press must move before it is a drag.
    static inline float dragThreshold = 10;
    /// Real seconds that a press must be held to be a long press.
    static inline float longPressSeconds = 0.5f;

    /// The control that the last press landed on, while it stays shown: a press on anything else takes it away.
    static Node selected();
    /// Makes the control at or above `hit` the selected one, or none when there is none.
    static void Select(Node hit);

    /// Everything under a screen point, topmost first: graphics, then what the raycasters find. While a `Modal` is
    /// shown, only the graphics of shell canvases.
    static std::vector<PointerHit> Raycast(Vec2 screenPoint);
    /// Whether a graphic that is a raycast target lies under the point.
    static bool IsOverGraphic(Vec2 screenPoint);

    /// The nearest object, from `start` upwards, that handles the action; empty when there is none.
    static Node FindHandler(Node start, PointerAction action);
    /// Sends an event to that object, and returns it.
    static Node Send(Node start, PointerAction action, const PointerEvent& event = {});
    /// Sends an event to the handlers on one object alone. Harmless on an empty handle.
    static void Deliver(Node node, PointerAction action, const PointerEvent& event);

    /// For the rest of the run. Its hits lie below all graphics.
    static void AddRaycaster(Raycaster raycaster);
    /// One more pointer, such as the gaze: `process` runs once a frame after touch and mouse, and works with
    /// `Raycast` and `Send`. An empty function takes it away.
    static void SetExtraPointer(std::function<void()> process);

    /// Joins the frame. Canvases and raycasters call it; a second call does nothing.
    static void Install();
};

}  // namespace orvanta
