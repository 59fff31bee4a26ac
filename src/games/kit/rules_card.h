#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace orvanta::kit {

/// A button "Rules" at the left edge that shows and hides a card "RulesCard" with the scene's help text. Add it last,
/// so that the card lies over the game. `onToggle` is told whether the card now shows.
void AddRulesCard(Node canvas, std::function<void(bool)> onToggle = {});

}  // namespace orvanta::kit
