#pragma once

#include "engine/scene/node.h"

namespace orvanta {

/// The template of everything that lives for the whole run, whichever scene is shown.
void PersistentRoot(Node root);

}  // namespace orvanta
