/*
 * Sets up the painting sheet: its file, no undo, and the screen's size, or 1920 by 1080 on two
 * particular screens.
 */
#include "drawing_canvas.h"

#include "engine/platform/screen.h"

namespace orvanta::tracing {

DrawingCanvas::DrawingCanvas() {
    keptAs = FILENAME;
    // Nothing here undoes.
    undoDepth = 0;
    const Int2 screen{Screen::width, Screen::height};
    size = screen == Int2{1366, 768} || screen == Int2{3840, 2160} ? Int2{1920, 1080} : screen;
}

}  // namespace orvanta::tracing
