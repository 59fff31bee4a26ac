#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace orvanta::kit {

/// A button "Rules" at the left edge that shows and hides a card "RulesCard" with the scene's help text. Add it last,
/// so that the card lies over the game. It closes when one of the frame's panels opens. `onToggle` is told whether the
/// card now shows.
///
/// `HowToPlayWindow` shows rules too, but is another thing: a titled window in the middle, with a text that the game
/// gives it and a close button of its own, which games whose scenes have such a window open from their own button. A
/// new game shows its rules here. `corner` is the button's top left corner, from the canvas's top left; the card opens
/// beside it.
void AddRulesCard(Node canvas, std::function<void(bool)> onToggle = {}, Vec2 corner = {24, -130});

}  // namespace orvanta::kit
