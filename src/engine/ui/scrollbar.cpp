/*
 * Turns presses and drags on a track into a value of 0..1. The handle starts at value * (1 -
 * size), and a drag solves that for the value after taking off the grip.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/track.h"

namespace orvanta {

void Scrollbar::SetValue(float wanted) {
    wanted = Clamp01(wanted);
    if (wanted == value) return;
    value = wanted;
    Present();
    onValueChanged(wanted);
}

float Scrollbar::TrackShareAt(Vec2 screenPoint) const {
    return ShareOfTrack(handle ? handle.parent() : node(), direction, screenPoint);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // At value 0.5 and size 0.2 the handle starts at 0.4, so a press at 0.45 grips it at 0.05.
    grip_ = TrackShareAt(event.position) - Clamp01(value) * (1 - size);
    if (grip_ >= 0 && grip_ <= size) return;
    grip_ = size / 2;  // A press beside the handle fetches it.
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has no room to move, and 1 - size would divide by 0.
    if (Accepts(event) && size < 1) SetValue((TrackShareAt(event.position) - grip_) / (1 - size));
}

void Scrollbar::Present() {
    const float start = Clamp01(value) * (1 - size);
    if (handle) AnchorOnTrack(handle, direction, start, start + size);
}

}  // namespace orvanta
