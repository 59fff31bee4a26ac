/*
 * Paints the shared text block over a canvas object's rectangle, in the graphic's color.
 */
#include "engine/ui/text.h"

namespace orvanta {

Text::Text(std::string content, float size, Color tint) {
    text = std::move(content);
    fontSize = size;
    color = tint;
    raycastTarget = false;
}

void Text::Paint(Painter& painter) const { PaintIn(node().rect(), color, painter); }

}  // namespace orvanta
