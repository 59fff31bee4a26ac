#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orvanta {

// What is on the screen, for tests and tools. Rectangles are screen pixels from the bottom left.

struct VisibleText {
    /// Without markup.
    std::string text;
    Rect rect;
    Node node;
};

struct ReachableControl {
    Node node;
    /// A press at its centre reaches the object.
    Rect rect;
    /// What that press lands on first belongs to the application's own interface.
    bool shell = false;
};

/// The texts of canvases and of the world that are shown, not transparent, and not wholly masked or off the screen.
std::vector<VisibleText> VisibleTexts();
/// The objects that would take a press or a drag now, graphics and colliders alike.
std::vector<ReachableControl> ReachableControls();
/// Those of them that `among` accepts, which alone are tried.
std::vector<ReachableControl> ReachableControls(const std::function<bool(Node)>& among);

}  // namespace orvanta
