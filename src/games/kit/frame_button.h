#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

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

/// The bar below a game's field, between the frame's lower corners: a pill for the game's own labels, then its replay
/// and quit buttons, in the same colours for both eyes. Returns the pill, 560 x 76 units.
Node GameBar(Node canvas, float y);

/// A game's own "Help" and "Back" buttons, 130 units across, side by side in the lower left corner of its canvas.
void HelpAndBack(Node canvas, std::function<void()> help, std::function<void()> back);

}  // namespace orvanta::kit
