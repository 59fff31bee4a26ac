/*
 * Repaints the graphics in a widget's tree: texts and nodes named "Icon" in ink, the rest in the
 * pastel, with outlines and shadows of texts cleared.
 */
#include "core/look/filter_safe.h"

#include "engine/ui/text.h"

namespace orvanta::widgets {

Node FilterSafe(Node widget, Color crayon) {
    for (Graphic* graphic : widget.FindAllInTree<Graphic>(true)) {
        auto* text = dynamic_cast<Text*>(graphic);
        graphic->color = text || graphic->node().name() == "Icon" ? palette::kInk : Pastel(crayon);
        if (text) text->outlineColor = text->shadowColor = colors::kClear;
    }
    return widget;
}

}  // namespace orvanta::widgets
