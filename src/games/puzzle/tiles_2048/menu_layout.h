#pragma once

#include "engine/scene/node.h"

namespace orvanta::tiles_2048 {

class UIManager_2048;

/// The hidden menu "PanelMenu" with its five pages; its ranking choice opens `ranking`.
Node BuildMenu(Node canvas, Node ranking);
/// The ranking, parked below the screen until it slides in.
Node BuildRanking(Node over);
/// The game's own end panel "PanelOver", parked above `beside`, and the nickname dialog "PanelLogin" over the whole of
/// its canvas.
Node BuildEndPanels(Node beside, UIManager_2048& screen);

}  // namespace orvanta::tiles_2048
