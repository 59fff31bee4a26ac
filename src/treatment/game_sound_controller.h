#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// On the game root: gives the game's sounds the stored volumes whenever the frame's sound switch changes.
class GameSoundController : public Component {
public:
    void OnSoundChange();

private:
    void OnCreated() override;
};

}  // namespace orvanta
