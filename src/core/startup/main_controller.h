#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// Undoes in-game muting at every start: the volumes in effect become those that the user chose.
class MainController : public Component {
    void OnStarted() override;
};

}  // namespace orvanta
