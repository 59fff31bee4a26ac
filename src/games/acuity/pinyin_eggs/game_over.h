#pragma once

namespace orvanta::pinyin_eggs {

/// The buttons of an end panel that a template of the game may carry. The game itself ends a run with the frame's
/// game-over panel, so nothing shows such a panel yet.
struct GameOver {
    /// Hands in the game's record and starts afresh from the application's first screen.
    static void OnClickBtnRestart();
    static void OnClickBtnExit();
};

}  // namespace orvanta::pinyin_eggs
