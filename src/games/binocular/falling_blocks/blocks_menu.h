#pragma once

#include "blocks_game.h"

namespace orvanta::falling_blocks {

/// Switches between play and the game's own pause menu, and zooms the camera with it.
class BlocksMenu : public Component {
public:
    /// Builds the controls of play and the menu on a canvas.
    static BlocksMenu& Add(Node canvas, BlocksGame& game);

    /// The best score and the count of games have been cleared.
    Event<> onDataReset;

private:
    void OnStarted() override;
    void OnFrame() override;
    void BuildGamePanel(Node canvas);
    void BuildMenu(Node canvas);

    void EnterPlay();
    void EnterMenu();
    void ZoomTo(float size);

    Ref<BlocksGame> game_;
    Node gameUI_, menuUI_;
    Ref<Text> best_, records_;
    Tween zoom_;
};

}  // namespace orvanta::falling_blocks
