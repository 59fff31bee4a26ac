#pragma once

#include "core/look/widgets.h"

namespace orvanta::kit {

/// Any of them may be empty.
struct EndMenuActions {
    widgets::Action rankEvt, restart, quitEvt;
};

/// A hidden window "EndMenu" with the buttons "RankBtn", "RestartBtn" and "QuitBtn". The last two hide it before they
/// act. Returns the object to show.
Node EndMenu(Node canvas, EndMenuActions actions);

}  // namespace orvanta::kit
