#pragma once

#include "games/kit/paint_sheet.h"

namespace orvanta::tracing {

/// The sheet for free painting, which is kept between visits.
class DrawingCanvas : public kit::PaintSheet {
public:
    static constexpr char FILENAME[] = "Drawing.png";

    DrawingCanvas();
};

}  // namespace orvanta::tracing
