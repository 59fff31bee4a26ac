#pragma once

#include <functional>
#include <vector>

#include "core/look/widgets.h"
#include "engine/scene/node.h"

namespace orvanta::kit {

/// A dialog "LevelPicker" with the buttons "Level1", "Level2" and so on, of which the first `unlocked` can be pressed.
/// A press hides it and gives the level's index from 0. Returns the object to show and hide. Many levels fit in more
/// `columns`.
Node LevelPicker(Node canvas, int count, int unlocked, std::function<void(int)> onPick, int columns = 5);

/// Where a picker's cards stand: one place for each, in reading order, and how much they were shrunk from the size
/// that they were drawn at.
struct CardGrid {
    std::vector<widgets::Place> places;
    float scale = 1;
};

/// Lays `count` cards of the size `card`, `gap` apart, in rows inside `area`: in `columns` where they fit there at
/// full size, else in the columns that leave them largest, shrunk alike, so that a picker holds as many cards as its
/// level file may have rows. Never larger than drawn.
CardGrid LayCards(int count, widgets::Place area, Vec2 card, Vec2 gap, int columns);

}  // namespace orvanta::kit
