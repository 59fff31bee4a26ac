/*
 * Lays out and paints text in pixels while its object is measured in world units. The rectangle is
 * multiplied by `pixelsPerUnit` on the way in: 2 units become 200 pixels at 100.
 */
#include "engine/ui/world_text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/painter.h"

namespace orvanta {
namespace {

Rect Scaled(const Rect& rect, float factor) { return {rect.min * factor, rect.size * factor}; }

}  // namespace

WorldText::WorldText(std::string content, float size, Color tint) : color(tint) {
    text = std::move(content);
    fontSize = size;
}

Rect WorldText::box() const { return Scaled(node().rect(), pixelsPerUnit); }

Rect WorldText::bounds() const { return Scaled(BoundsIn(box()), 1 / pixelsPerUnit); }

void WorldText::Emit(DrawList& list) {
    // The matrix shrinks the pixel layout back to world units.
    Painter painter{list, glm::scale(node().localToWorld(), Vec3{1 / pixelsPerUnit}), colors::kWhite, material.get()};
    PaintIn(box(), color, painter);
}

}  // namespace orvanta
