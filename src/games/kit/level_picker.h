#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace orvanta::kit {

/// A dialog "LevelPicker" with the buttons "Level1", "Level2" and so on, of which the first `unlocked` can be pressed.
/// A press hides it and gives the level's index from 0. Returns the object to show and hide. Many levels fit in more
/// `columns`.
Node LevelPicker(Node canvas, int count, int unlocked, std::function<void(int)> onPick, int columns = 5);

}  // namespace orvanta::kit
