#pragma once

#include "engine/scene/component.h"

namespace orvanta::kit {

/// Ties the button of its object to the in-game frame, for games that show a quit, replay or rank button of their own.
class GameGlobalBtn : public Component {
public:
    enum class Btn_Type {
        Quit,
        RePlay,
        Rank,        ///< shows the frame's rank buttons; it does not open the list
        Regulation,  ///< left to the game's own listener
        GameOver,    ///< a quit that goes by way of the game-over panel
    };

    explicit GameGlobalBtn(Btn_Type action) : bt(action) {}

    Btn_Type bt;

private:
    void OnStarted() override;
    void Act() const;
};

}  // namespace orvanta::kit
