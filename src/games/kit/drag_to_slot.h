#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/pointer_events.h"

namespace orvanta::kit {

/// Holds a UI object under the pointer by the point where it was taken, so that it does not jump to the pointer.
class Grip {
public:
    /// Takes the object at a point of the screen and brings it before its siblings.
    static Grip Take(Node item, Vec2 screenPoint);

    Node item() const { return item_; }
    /// The anchored position that it was taken from.
    Vec2 home() const { return home_; }
    /// Moves it so that the point where it was taken lies under a point of the screen.
    void Follow(Vec2 screenPoint) const;

private:
    Node item_;
    Vec2 home_{0};
    /// From the pointer to the object's anchored position, in its parent's units.
    Vec2 offset_{0};
};

/// A UI object that the child drags onto its slot, where it stays. Dropped anywhere else it goes back to where it was
/// taken from; near another slot that is a wrong drop, and says so.
class DragToSlot : public Component, public PressHandler {
public:
    /// Anchored positions in the object's parent: where it belongs, and the slots of others, which refuse it.
    Vec2 target{0};
    std::vector<Vec2> wrongSlots;
    /// How near to a slot a drop must land, in the parent's units. A held object hovers `lift` above the slots, and
    /// that height counts towards the distance.
    float snapDistance = 80, lift = 0;
    /// Whether a drop exactly `snapDistance` away still lands on the slot.
    bool snapAtEdge = true;
    /// Whether every drop off its own slot is a wrong one, or only one near another slot.
    bool everyMissIsWrong = false;
    /// After the object has moved to its slot, or back.
    Event<> onPlaced, onRefused;

    bool placed() const { return placed_; }
    bool held() const { return grip_.has_value(); }
    /// Takes it off its slot, or out of the hand, to `home`, from where it can be dragged again.
    void SendBack(Vec2 home);

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool IsNear(Vec2 slot) const;

    std::optional<Grip> grip_;
    bool placed_ = false;
};

}  // namespace orvanta::kit
