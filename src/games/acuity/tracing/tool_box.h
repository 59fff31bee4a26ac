#pragma once

#include "studio.h"

namespace orvanta::tracing {

/// The buttons on both sides of the paper: tools, colours and stickers, and the commands for the whole picture.
void AddToolBox(Node canvas, Studio& studio, Node saveDialog);

}  // namespace orvanta::tracing
