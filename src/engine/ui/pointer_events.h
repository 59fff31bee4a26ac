#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace orvanta {

class Camera;

/// What one finger, or one button of the mouse, is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// The finger's id; 0 for the mouse.
    int pointerId = 0;
    /// The mouse's button; 0 for every finger.
    int button = 0;
    Vec2 position;
    /// The move since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    float wheel = 0;
    /// The topmost object under the pointer now.
    Node hit;
    /// The objects that took this press and its drag.
    Node pressed, dragged;
    /// The camera through which the pressed (or else the hit) object is seen; empty on an overlay canvas.
    Ref<Camera> camera;
};

// A component takes pointer events by deriving publicly from these interfaces. An event goes to the live handlers of
// the nearest object that has one, from the graphic or collider that was hit upwards.

/// Every object of the chain under the pointer is entered, not only the nearest. A finger enters before it presses.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    /// False leaves presses to the ancestors.
    virtual bool takesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to what was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer is still on what was pressed and no other object has taken it over as a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual bool takesDrags() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// A press held for `EventSystem::longPressSeconds` while it moves less than `EventSystem::dragThreshold`, as for
/// setting a flag where a tap opens. That press then makes no click; its up comes all the same.
class LongPressHandler {
public:
    virtual bool takesLongPresses() const { return true; }
    virtual void OnLongPress(const PointerEvent&) = 0;

protected:
    ~LongPressHandler() = default;
};

class DropHandler {
public:
    virtual bool takesDrops() const { return true; }
    /// A drag ends over this object. Comes before the dragged object's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// Pointer events for lambdas. Presses, drags and drops that have no listener are left to the ancestors.
///
///     card.Add<PointerEvents>().onDown.Add([&game](const PointerEvent&) { game.Flip(); });
class PointerEvents : public Component,
                      public HoverHandler,
                      public PressHandler,
                      public DragHandler,
                      public DropHandler,
                      public LongPressHandler {
public:
    Event<const PointerEvent&> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop;
    Event<const PointerEvent&> onLongPress;

private:
    bool takesPresses() const override { return !onDown.empty() || !onUp.empty() || !onClick.empty(); }
    bool takesDrags() const override { return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty(); }
    bool takesDrops() const override { return !onDrop.empty(); }
    bool takesLongPresses() const override { return !onLongPress.empty(); }

    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnDrop(const PointerEvent& event) override { onDrop(event); }
    void OnLongPress(const PointerEvent& event) override { onLongPress(event); }
};

}  // namespace orvanta
