#pragma once

#include "engine/ui/slider.h"

namespace orvanta {

class Scrollbar : public Selectable, public DragHandler {
public:
    /// 0..1. Assigning does not tell the listeners; `SetValue` does.
    float value = 0;
    /// The handle's share of the track.
    float size = 0.2f;
    SlideDirection direction = SlideDirection::BottomToTop;
    /// Stretched by its anchors over its share of its parent.
    Node handle;
    Event<float> onValueChanged;

    void SetValue(float wanted);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Present() override;
    float TrackShareAt(Vec2 screenPoint) const;

    /// Where the handle is held, from its start, as a share of the track.
    float grip_ = 0;
};

}  // namespace orvanta
