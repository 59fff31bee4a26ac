#pragma once

#include "engine/scene/component.h"

#include "core/look/widgets.h"

namespace orvanta::kit {

/// Any of them may be empty.
struct EndMenuActions {
    widgets::Action rankEvt, restart, quitEvt;
};

/// A hidden window "EndMenu" with the buttons "RankBtn", "RestartBtn" and "QuitBtn". The last two hide it before they
/// act. Returns the object to show.
Node EndMenu(Node canvas, EndMenuActions actions);

/// For a game's own window beside the frame's game-over card, on a canvas of the application's own so that it takes
/// presses while the card is open: it steps aside while the frame's help or ranking is open, and comes back after.
void StepAsideForFramePanels(Component& owner, Node window);

}  // namespace orvanta::kit
