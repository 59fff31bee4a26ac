/*
 * Scrolls by moving the content's anchored position, and each move goes through Shift, which
 * blanks the axes that do not scroll. Offset grows as the content moves down or left, so shifting
 * by an Overshoot brings the content back. Late in the frame the bars the user has changed are
 * obeyed first, then the content coasts or its drag speed is measured, and last the bars are
 * rewritten and the listeners hear of a move.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"

namespace orvanta {
namespace {

/// The share of a drag beyond the end that the content follows.
constexpr float kElasticGive = 0.35f;
// Shares per frame: of the overshoot that springs back, of the speed that is kept inside and beyond the ends, and of
// the newest move in the speed of a drag.
constexpr float kSpringBack = 0.2f, kGlide = 0.965f, kGlideBeyondEnd = 0.6f, kSpeedSmoothing = 0.3f;
/// Canvas units, and canvas units a second, below which the content is at rest.
constexpr float kRestDistance = 0.5f, kRestSpeed = 10;
constexpr float kSmallestHandle = 0.08f;

}  // namespace

Rect ScrollView::ContentRect() const {
    const Vec2 scale{content.localScale()};
    return {Vec2(content.localPosition()) + content.rect().min * scale, content.size() * scale};
}

Vec2 ScrollView::Travel() const { return glm::max(ContentRect().size - content.parent().size(), Vec2{0}); }

Vec2 ScrollView::Offset() const {
    const Rect view = content.parent().rect(), bounds = ContentRect();
    const Vec2 spareRoom = glm::max(view.size - bounds.size, Vec2{0});
    // A viewport of 0..100 with content at -200..100 gives 0 + 0 + 200, the whole travel, so the
    // top shows. Content smaller than the viewport counts as 0 where its pivot divides the spare
    // room.
    return view.min + spareRoom * content.pivot() - bounds.min;
}

Vec2 ScrollView::Overshoot() const { return (Offset() - glm::clamp(Offset(), Vec2{0}, Travel())) * axes(); }

void ScrollView::Shift(Vec2 step) {
    step *= axes();
    if (step != Vec2{0}) content.At(content.anchoredPosition() + step);
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 travel = Travel(), offset = Offset();
    // An axis without travel reports left or top, where ScrollToStart goes, and the test avoids a
    // division by 0.
    return {travel.x > 0 ? offset.x / travel.x : 0, travel.y > 0 ? offset.y / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RebuildLayout(content);
    velocity = {};
    // Current minus wanted, because the offset falls as the content moves up or right.
    Shift(Offset() - glm::clamp(position, 0.f, 1.f) * Travel());
}

void ScrollView::Reveal(Node item) {
    RebuildLayout(content);
    velocity = {};
    const Node viewport = content.parent();
    const auto inViewport = [&](Vec2 corner) { return Vec2(viewport.ToLocal(item.ToWorld({corner, 0}))); };
    const Vec2 below = viewport.rect().min - inViewport(item.rect().min);
    const Vec2 above = inViewport(item.rect().max()) - viewport.rect().max();
    // An item cut off at the bottom pushes the content up, one cut off at the top pulls it down.
    Shift(glm::max(below, Vec2{0}) - glm::max(above, Vec2{0}));
    Shift(Overshoot());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || event.button != 0) return;
    dragging_ = true;
    dragPointer_ = event.pointerId;
    // Taken at the press, not at the present position, so the distance covered before the drag
    // began is made up.
    grabPoint_ = ScreenToLocal(content.parent(), event.pressPosition);
    grabPosition_ = content.anchoredPosition();
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || event.pointerId != dragPointer_ || !content) return;
    // Worked out from the grab, not from the last event, so the give below is not applied again to
    // a stretch that already had it.
    Shift(grabPosition_ + ScreenToLocal(content.parent(), event.position) - grabPoint_ - content.anchoredPosition());
    // Elastic takes back 65% of the overshoot: 100 units beyond the end become 35.
    Shift(Overshoot() * (movement == Movement::Elastic ? 1 - kElasticGive : 1));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    velocity = {};
    Shift((vertical ? Vec2{0, -1} : Vec2{1, 0}) * event.wheel * wheelStep);
    Shift(Overshoot());
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    FollowBars();
    if (!dragging_) {
        Coast();
    } else if (inertia) {
        // Needs the position of the frame before, so it must run before the exchange below.
        velocity =
            Lerp(velocity, (content.anchoredPosition() - lastPosition_) / Time::unscaledDelta(), kSpeedSmoothing);
    }
    UpdateBars();
    if (std::exchange(lastPosition_, content.anchoredPosition()) != content.anchoredPosition())
        onValueChanged(normalizedPosition());
}

void ScrollView::Coast() {
    Shift(velocity * Time::unscaledDelta());
    Vec2 back = Overshoot();
    for (int axis : {0, 1}) {
        velocity[axis] *= back[axis] == 0 ? kGlide : kGlideBeyondEnd;
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        // An overshoot of 10 gives back 2 this frame and leaves 8. Within the rest distance, or
        // when clamped, it goes back whole, so the spring comes to an end.
        if (movement == Movement::Elastic && std::abs(back[axis]) > kRestDistance) back[axis] *= kSpringBack;
    }
    Shift(back);
}

void ScrollView::FollowBars() {
    for (int axis : {0, 1}) {
        const Ref<Scrollbar> bar = axis == 0 ? horizontalBar : verticalBar;
        // Empty until UpdateBars has run once, so a bar's initial value does not move the content.
        if (!bar || !barValues_[axis] || barValues_[axis] == bar->value) continue;
        Vec2 position = normalizedPosition();
        position[axis] = IsReversed(bar->direction) ? 1 - bar->value : bar->value;
        SetNormalizedPosition(position);
    }
}

void ScrollView::UpdateBars() {
    for (int axis : {0, 1}) {
        const Ref<Scrollbar> bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar) continue;
        const bool needed = Travel()[axis] > kRestDistance;
        const float share = Clamp01(normalizedPosition()[axis]);
        // Assigned to the field, so the bar's own listeners stay quiet, and remembered, so
        // FollowBars does not take it for the user's move.
        barValues_[axis] = bar->value = IsReversed(bar->direction) ? 1 - share : share;
        // Content of 400 in a viewport of 100 travels 300, so the handle takes 1 - 300 / 400 =
        // 0.25 of the track.
        bar->size = needed ? std::max(kSmallestHandle, 1 - Travel()[axis] / ContentRect().size[axis]) : 1;
        if (bar->node().activeSelf() != needed) bar->node().SetActive(needed);
    }
}

}  // namespace orvanta
