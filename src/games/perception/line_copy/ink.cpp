/*
 * Collects strokes from pointer events and paints them as quads. A press opens a stroke, drags
 * append to it, and leaving the sheet stops it until the next press.
 */
#include "ink.h"

#include "engine/render/draw_list.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen_space.h"

namespace orvanta::line_copy {

void DrawLine::OnPointerDown(const PointerEvent& event) {
    lastPoint_ = ScreenToLocal(node(), event.position);
    IsNewLine_ = IsHover_ = true;
    // Tested before the new stroke is added, so with a limit of 2 a third stroke still fits and
    // the fourth press wipes.
    if (std::ssize(lineMesheList_) > LineMaxNum) {
        lineMesheList_.clear();
        currentLine_.reset();
        return;
    }
    lineMesheList_.emplace_back();
    currentLine_ = lineMesheList_.size() - 1;
}

void DrawLine::OnDrag(const PointerEvent& event) {
    if (!IsHover_) return;
    const Vec2 point = ScreenToLocal(node(), event.position);
    if (glm::distance(point, lastPoint_) < kShortestMove) return;
    // The distance check above also keeps this vector from being zero, which has no direction to
    // normalise.
    const Vec2 along = glm::normalize(point - lastPoint_);
    // Across the way, to its right: the way crossed with the axis towards the viewer's back.
    const Vec2 across = Vec2{along.y, -along.x} * lineWidth;
    if (IsNewLine_) {
        lastLeftPoint_ = lastPoint_ + across;
        lastRightPoint_ = lastPoint_ - across;
    }
    const Quad quad{{lastLeftPoint_, lastRightPoint_, point - across, point + across}, color};
    // After a wiping press there is no stroke, so the quad is dropped while the last point still
    // follows the pointer.
    if (currentLine_) lineMesheList_[*currentLine_].quads.push_back(quad);
    lastRightPoint_ = quad.corners[2];
    lastLeftPoint_ = quad.corners[3];
    lastPoint_ = point;
}

void DrawLine::OnPointerExit(const PointerEvent&) { IsHover_ = false; }

void DrawLine::Paint(Painter& painter) const {
    // Corners are stored in the sheet's space and transformed here, so strokes follow the sheet
    // when it moves.
    for (const LineMesh& stroke : lineMesheList_)
        for (const Quad& quad : stroke.quads) {
            std::array<Vertex, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i)
                corners[i] = {Vec3{painter.toWorld * Vec4{quad.corners[i], 0, 1}}, {}, quad.color * painter.tint, {}};
            painter.list.AddQuad(corners, {.material = painter.material});
        }
}

}  // namespace orvanta::line_copy
