#pragma once

#include <optional>

#include "engine/ui/pointer_events.h"
#include "engine/ui/scrollbar.h"

namespace orvanta {

/// Moves `content` within its parent, the viewport, by drags and the wheel. Give the viewport a `Mask`, and a graphic
/// (a clear one will do) so that the gaps between items can be dragged too.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Elastic, Clamped };

    Node content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// Canvas units for one step of the wheel.
    float wheelStep = 80;
    /// Each is hidden while the content fits.
    Ref<Scrollbar> horizontalBar, verticalBar;
    /// Canvas units a second.
    Vec2 velocity;
    /// With the normalized position.
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 normalizedPosition() const;
    /// Moves the axes that scroll, and stops.
    void SetNormalizedPosition(Vec2 position);
    /// To the top left.
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    /// Scrolls just far enough to show an object inside the content.
    void Reveal(Node item);
    bool dragging() const { return dragging_; }

private:
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// 1 on the axes that scroll, else 0.
    Vec2 axes() const { return {horizontal, vertical}; }
    /// In the viewport's space.
    Rect ContentRect() const;
    /// How far the content can move.
    Vec2 Travel() const;
    /// From 0 at the bottom left to `Travel` at the top right.
    Vec2 Offset() const;
    Vec2 Overshoot() const;
    void Shift(Vec2 step);
    void Coast();
    void FollowBars();
    void UpdateBars();

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vec2 grabPoint_, grabPosition_, lastPosition_;
    /// What the bars were last told: any other value there is the user's doing.
    std::optional<float> barValues_[2];
};

}  // namespace orvanta
