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

/// Stands a game's own account of the play beside the frame's open game-over or level-complete card, whole: the card
/// steps aside, and the account moves onto a canvas of the application's own above the card's shade, in the middle of
/// the room left, no wider than it, and gives way to the frame's help and ranking. Without the frame it stays put.
void StandBesideFrameCard(Component& owner, Node account);

}  // namespace orvanta::kit
