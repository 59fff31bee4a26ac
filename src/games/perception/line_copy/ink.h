#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace orvanta::line_copy {

/// A sheet for drawing by hand: each press starts a stroke, and dragging lays it down in quads along the pointer's
/// way. The copying game does not use it; a scene may lay it where a child scribbles.
class DrawLine : public Graphic, public PressHandler, public DragHandler, public HoverHandler {
public:
    /// A stroke's piece: its corners in the sheet's own space, in order around it.
    struct Quad {
        std::array<Vec2, 4> corners;
        Color color;
    };
    struct LineMesh {
        std::vector<Quad> quads;
    };

    /// Beyond this many strokes a press wipes the sheet, and starts none.
    int LineMaxNum = 100;
    /// Of each side of a stroke, in the sheet's units.
    float lineWidth = 4;
    /// A move shorter than this, in the sheet's units, lays nothing.
    static constexpr float kShortestMove = 10;

    const std::vector<LineMesh>& strokes() const { return lineMesheList_; }
    void Paint(Painter& painter) const override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    std::vector<LineMesh> lineMesheList_;
    /// The stroke being drawn; none after a press that wiped the sheet.
    std::optional<size_t> currentLine_;
    Vec2 lastPoint_{0}, lastLeftPoint_{0}, lastRightPoint_{0};
    bool IsNewLine_ = false, IsHover_ = false;
};

}  // namespace orvanta::line_copy
