#pragma once

#include "engine/ui/selectable.h"

namespace orvanta {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for x, 1 for y.
constexpr int AxisOf(SlideDirection direction) { return direction >= SlideDirection::BottomToTop; }
/// Whether values rise against their axis.
constexpr bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

class Slider : public Selectable, public DragHandler {
public:
    /// Assigning does not tell the listeners; `SetValue` does.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::LeftToRight;
    /// Each moves within its parent by its anchors: `fill` is stretched up to the value and `handle` sits at it.
    /// A fill that is a filled image gets its fill amount set instead.
    Node fill, handle;
    Event<float> onValueChanged;

    /// Clamps and rounds; the listeners hear of a change.
    void SetValue(float wanted);
    /// 0..1
    float normalizedValue() const;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event); }
    void Present() override;
    void MoveTo(const PointerEvent& event);
};

}  // namespace orvanta
