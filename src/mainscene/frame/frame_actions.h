#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "mainscene/frame/play_result.h"

namespace orvanta {

/// The icon of a top-left slot. Where the title names what the slot counts ("生命：", "最高分:", "步数：", "目标："),
/// the slot shows that one's icon instead.
enum class SlotIcon { Time = 0, Score = 1, Level = 2, Lives = 3, Best = 4, Steps = 5, Target = 6 };

/// What games do with the one in-game frame. `UIFrame` and its two facades all offer these by deriving from it.
///
/// Titles and panel texts are given in Chinese and shown in the user's language; slot values are shown as they are.
struct FrameActions {
    /// Each shows its slot. A score that is a whole number becomes the game's result.
    static void SetTimeText(std::string_view text);
    static void SetScoreText(std::string_view score);
    static void SetScoreText(int score) { SetScoreText(std::to_string(score)); }
    static void SetGuanKaText(std::string_view level);
    /// The time, the score and the level slot under another title. Under "分数" a whole number is the game's result.
    static void SetTitleAndValue1(std::string_view title, std::string_view value, SlotIcon icon);
    static void SetTitleAndValue2(std::string_view title, std::string_view value, SlotIcon icon);
    static void SetTitleAndValue3(std::string_view title, std::string_view value, SlotIcon icon);

    /// Extra items line up after the frame's own, and are destroyed when the game is left or replayed.
    static void AddToLeftTop(Node item);
    /// A further slot: its child 0 is the title text and its child 1 the value text. Its icon follows the title.
    static Node CreateLeftTopUI();
    /// Shows a title, a value and an icon in such a slot.
    static void FillLeftTopUI(Node slot, std::string_view title, std::string_view value, SlotIcon icon);
    static void AddTopRightTop(Node item);

    /// Stops the game's time and the training clock. The card shows the score that the game has reported, through a
    /// slot or as its result, with stars against the player's best in this game, and keeps a new best.
    static void OpenGameoverPanel(std::string_view title = "游戏结束") { OpenGameoverPanel(Outcome::Ended, title); }
    /// The same, for a round that was won or lost: the card says so, and celebrates only a win or a good result.
    static void OpenGameoverPanel(Outcome outcome, std::string_view title = "游戏结束");
    /// Moves the open game-over card, or else the open level-complete card, aside, to leave room for a game's own
    /// account of the play, and returns that room in the frame's canvas units from the middle of the screen. The
    /// card's buttons act for both. The card is back in the middle when the game is left or replayed, and the
    /// level-complete card also when it opens again.
    static Rect MakeRoomBesideGameover();
    /// Only hides the panel: time stays stopped.
    static void CloseGameoverPanel();
    /// Time goes on. The panel's button hides it and then calls `onLevelComplete`, which may be empty.
    static void OpenLevelCompletePanel(std::function<void()> onLevelComplete, std::string_view btnText,
                                       std::string_view content, bool result);
    /// Each opens its panel, or closes it when it is open. The game is paused meanwhile.
    static void OpenHelpTips();
    static void OpenRankPanel();

    /// Leaves for the game list.
    static void BackMainGame();
    /// Uploads the record as it stands now and loads the game anew, never before this frame's handlers have returned.
    static void ReplayGame();

    /// The user's music and effects volumes.
    static float sound_music();
    static float sound_sound();

    /// A whole number becomes the game's result, which the slots of the score report by themselves.
    static void ReportScore(std::string_view text);
};

}  // namespace orvanta
