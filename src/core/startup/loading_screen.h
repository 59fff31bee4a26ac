#pragma once

#include "engine/scene/node.h"

namespace orvanta {

/// The template of the boot object: `Loading` and the screen that it shows.
void LoadingScreen(Node root);

}  // namespace orvanta
