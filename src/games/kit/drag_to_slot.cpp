/*
 * Carries a UI object from press to release and decides where it ends up. A press makes a Grip,
 * each frame moves the object with the pointer, and the release either places it or sends it home.
 * The grip doubles as the held state: while it is empty, frames and releases do nothing.
 */
#include "drag_to_slot.h"

#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

namespace orvanta::kit {

Grip Grip::Take(Node item, Vec2 screenPoint) {
    Grip grip;
    grip.item_ = item;
    grip.home_ = item.anchoredPosition();
    // Both points are in the parent's units, so the offset stays valid as the pointer moves.
    grip.offset_ = grip.home_ - ScreenToLocal(item.parent(), screenPoint);
    item.MoveToLast();
    return grip;
}

void Grip::Follow(Vec2 screenPoint) const { item_.At(ScreenToLocal(item_.parent(), screenPoint) + offset_); }

void DragToSlot::OnPointerDown(const PointerEvent& event) {
    if (placed_ || grip_) return;
    grip_ = Grip::Take(node(), event.position);
    PlayEffect("sfx/select");
}

void DragToSlot::OnFrame() {
    if (grip_) grip_->Follow(Input().pointer());
}

bool DragToSlot::IsNear(Vec2 slot) const {
    // The lift is the third side: 30 off with a lift of 40 counts as 50.
    const float distance = glm::length(Vec3{node().anchoredPosition() - slot, lift});
    return snapAtEdge ? distance <= snapDistance : distance < snapDistance;
}

void DragToSlot::OnPointerUp(const PointerEvent& event) {
    if (!grip_) return;
    // Emptied before the events, so that handlers find the object no longer held.
    const Grip grip = *std::exchange(grip_, {});
    // The pointer may have moved since the last frame, so the drop is judged at the release point.
    grip.Follow(event.position);
    // A drop while the game stands still is no move.
    placed_ = Time::scale > 0 && IsNear(target);
    const bool refused =
        !placed_ && Time::scale > 0 &&
        (everyMissIsWrong || std::ranges::any_of(wrongSlots, [this](Vec2 slot) { return IsNear(slot); }));
    // Moved before the events, so that a handler's SendBack has the last word.
    node().At(placed_ ? target : grip.home());
    PlayEffect(placed_ ? "sfx/correct" : refused ? "sfx/wrong" : "sfx/drop");
    if (placed_) onPlaced();
    if (refused) onRefused();
}

void DragToSlot::SendBack(Vec2 home) {
    grip_.reset();
    placed_ = false;
    node().At(home);
}

void DragToSlot::OnDisabled() {
    // Returns home without a sound or an event.
    if (grip_) node().At(std::exchange(grip_, {})->home());
}

}  // namespace orvanta::kit
