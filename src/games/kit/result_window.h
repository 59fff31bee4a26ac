#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace orvanta::kit {

/// A game's own window "ResultWindow" that says whether a level was won, with the buttons "Restart", which replays the
/// scene, and "NextLevel". It starts hidden; the game shows it.
class ResultWindow : public Component {
public:
    /// How play goes on after `SetState`.
    enum class Sequel {
        OwnButtons,          ///< by the window's buttons alone
        LevelCompletePanel,  ///< a win also opens that panel of the frame, whose button acts as "NextLevel"
        GameOverPanel,       ///< there is no next level: the frame's game-over panel opens, won or lost
    };

    static ResultWindow& Add(Node canvas, Sequel sequel = Sequel::OwnButtons);

    /// The preference that keeps the level to play next; none when empty.
    std::string progressKey;
    /// The game shows that level: the following one, or after the last the first.
    Event<int> onNextLevel;

    /// Levels count from 0.
    void Init(int level, int lastLevel = 4);
    /// Says how the level went. Where the frame's game-over or level-complete card is then open, the window stands
    /// beside it, whole, and the card's buttons act for both: replay for "Restart", its own button for "NextLevel".
    void SetState(bool isWin);
    void SetMsgTxt(std::string_view text);

private:
    void NextLevelBtnClick();
    void StandBesideFrameCard();

    Sequel sequel_{};
    Ref<Text> message_;
    Node reStartBtn_, nextLevelBtn_;
    int level_ = 0;
    bool isEndLevel_ = false;
};

}  // namespace orvanta::kit
