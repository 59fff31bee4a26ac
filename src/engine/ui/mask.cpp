/*
 * Narrows the screen by each enabled mask above an object, up to its sorting canvas.
 */
#include "engine/ui/mask.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_on.h"
#include "engine/ui/screen_space.h"

namespace orvanta {

Rect UnmaskedScreenRect(Node node) {
    Rect open{{0, 0}, Screen::size()};
    const Canvas* canvas = node.FindInParents<Canvas>();
    if (!canvas) return open;
    for (const Node top = canvas->sortingCanvas().node(); node != top;) {
        // Stepping up first leaves out a mask on the object itself.
        node = node.parent();
        if (EnabledOn<Mask>(node)) open = Intersection(open, ScreenRect(node));
    }
    return open;
}

}  // namespace orvanta
