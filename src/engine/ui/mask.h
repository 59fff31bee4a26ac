#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// Shows the graphics below its object only inside the object's rectangle. Presses outside it miss them.
class Mask : public Component {
public:
    /// False hides the object's own graphic, which still takes presses.
    bool showGraphic = true;
    /// Cuts along the shape of that graphic instead of the rectangle, which costs more.
    bool shaped = false;
};

/// The part of the screen that the masks above an object leave to it.
Rect UnmaskedScreenRect(Node node);

}  // namespace orvanta
