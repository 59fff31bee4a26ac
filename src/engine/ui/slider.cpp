/*
 * Sets the value from where a press or drag falls along the track, then moves the fill and the
 * handle to match. Both pointer paths go through MoveTo, and SetValue stays silent when nothing
 * changes.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/track.h"

namespace orvanta {

void Slider::SetValue(float wanted) {
    wanted = std::max(minValue, std::min(wanted, maxValue));
    if (wholeNumbers) wanted = RoundToInt(wanted);
    if (wanted == value) return;
    value = wanted;
    Present();
    onValueChanged(wanted);
}

float Slider::normalizedValue() const {
    // An empty range would divide by 0, so it shows as its start.
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event);
}

void Slider::MoveTo(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const Node track = handle ? handle.parent() : fill ? fill.parent() : node();
    // With a range of 0..10, a quarter of the way along gives 2.5 before any rounding.
    SetValue(Lerp(minValue, maxValue, ShareOfTrack(track, direction, event.position)));
}

void Slider::Present() {
    const float share = normalizedValue();
    // Start and end are equal, so the handle sits at a point, while the fill below spans from 0.
    if (handle) AnchorOnTrack(handle, direction, share, share);
    if (!fill) return;
    if (auto* image = fill.TryGet<Image>(); image && image->type == Image::Type::Filled)
        image->fillAmount = share;
    else
        AnchorOnTrack(fill, direction, 0, share);
}

}  // namespace orvanta
