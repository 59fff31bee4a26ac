#include "piece.h"

#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

namespace orvanta::jigsaw {
namespace {

/// The view is 14 units high. A held piece hovers above the table, and that height counts towards its distance.
constexpr float kUnit = 1080.f / 14;
constexpr float kSnapDistance = 2.1f * kUnit, kHoverHeight = 2 * kUnit;

}  // namespace

void Piece::OnPointerDown(const PointerEvent& event) {
    if (placed_ || held_) return;
    held_ = true;
    pickedUpAt_ = node().anchoredPosition();
    grip_ = pickedUpAt_ - ScreenToLocal(node().parent(), event.position);
    node().MoveToLast();
    kit::PlayEffect("sfx/select");
}

void Piece::OnFrame() {
    if (held_) Follow(Input().pointer());
}

void Piece::Follow(Vec2 pointer) { node().At(ScreenToLocal(node().parent(), pointer) + grip_); }

void Piece::OnPointerUp(const PointerEvent& event) {
    if (!std::exchange(held_, false)) return;
    Follow(event.position);
    const float distance = glm::length(Vec3{node().anchoredPosition() - target, kHoverHeight});
    placed_ = Time::scale > 0 && distance <= kSnapDistance;
    node().At(placed_ ? target : pickedUpAt_);
    kit::PlayEffect(placed_ ? "sfx/correct" : "sfx/drop");
    if (!placed_) return;
    pictureFrame.Hide();
    onPlaced();
}

}  // namespace orvanta::jigsaw
