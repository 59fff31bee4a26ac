#pragma once

#include "engine/scene/node.h"

namespace orvanta {

/// The patient's own pages: who they are, their trainings, their checks, and the version. Returns the hidden panel.
Node BuildPersonalCentre(Node parent);

}  // namespace orvanta
