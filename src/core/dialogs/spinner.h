#pragma once

#include "core/look/widgets.h"

namespace orvanta {

/// A ring of coloured dots that chase each other, also at time scale 0.
Node Spinner(Node parent, std::string name, widgets::Place place);
/// A spinner on a card, in the middle of its parent.
Node LoadingCard(Node parent, std::string name);

}  // namespace orvanta
