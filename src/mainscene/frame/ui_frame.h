#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/event.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/frame/frame_switch.h"
#include "mainscene/frame/play_result.h"

namespace orvanta {

class FrameRing;
class ParameterBoxes;
class Text;

/// The heads-up frame over every game, check and film, reached as `QZController::UI`. See `FrameActions` for the
/// slots, the end panels, leaving and replaying.
///
/// Its canvas is 1920 units wide on every screen (1080 high at 16:9). Keep a game's own controls out of:
///
///     top left       840 x 100   time, score and level, 270 for each slot shown; extra slots follow to the right
///     top right      520 x 110   quit, help, rank, music, voice; extra buttons follow to the left, 100 each
///     bottom left    680 x 100   the parameter box of simultaneous vision and stereopsis; 1080 x 100 in fusion
///     bottom right   560 x  70   the remaining training time; in English 280 x 190 while the clock stands still
///
/// So everything more than 110 from the top and 100 from the bottom is the game's. Only buttons take presses.
class UIFrame : public Component, public FrameActions {
public:
    FrameSwitch EnableTimeText, EnableScoreText, EnableGuanKaText;
    /// Quit, help, rank (never in the offline edition), music and voice.
    FrameSwitch EnableCloseBtn, EnableTipsPanel, EnableRankPanel, EnableBgSound, EnableStopTips;
    /// Its buttons "Left", "Right", "Up" and "Down" are wired by the game that shows it.
    FrameSwitch EnableArrowPad;
    /// The frame has no pad for fusion: what a game asks of it changes nothing, and it reads as hidden.
    FrameSwitch EnableFusionPad;

    /// The game's clean-up, called once when it is left; not on a replay.
    std::function<void()> OnQuiteGame;
    /// The music was switched on (true) or off.
    Event<bool> stopBgSoundAction;
    /// The panel opens (true) or closes.
    Event<bool> ShowRankPanelAction, ShowTipPanelAction;
    /// The help, rank, game-over or level-complete panel is about to open, before it stops or starts the game's time:
    /// what a game shows over the frame closes now.
    Event<> PanelOpening;
    /// The gamepad's focus moves to the frame, and back: the game then binds its own actions again.
    std::function<void()> EnterUIJoyStick, BackGameJoyStick;
    /// The gamepad steers the frame's buttons, so games ignore button A.
    bool IsActiveJoyStick = false;
    /// Objects outside the game's root that go when it is left or replayed.
    static inline std::vector<Node> dirtyObjects;

    // Set by the template.
    Node LeftTop, RightTop, TimeText, ScoreText, GuanKaText;
    Node TipsPanel, RankPanel, GameOverPanel, levelCompletePanel, ArrowPad;
    Node stopSoundImage, stopBgSoundImage;
    /// The fusion box's buttons, which a game may hide.
    Node RHSButtons;
    Ref<Text> TipsText;
    Ref<ParameterBoxes> parameters;
    Ref<FrameRing> ring;

    /// The three slots and the five buttons, as far as the edition has them.
    void SetAllEnables(bool isEnable);
    /// Leave only the measured value in the box of simultaneous vision, and of stereopsis.
    void CloseTTSParamRect();
    void CloseLTSParamRect();
    /// The parameter boxes keep the frame's own colour and text size, whatever a game asks.
    void SetParameterStyle(Color /*color*/, int /*fontSize*/) const {}

    /// A scene is about to be built: applies its two sound switches and binds the gamepad's frame keys.
    void SetState();
    /// Forgets the game, stops the training clock, puts the stereo rig and the trainers to rest, and hides the frame.
    void ResetValue();

    void CloseHelpTips();
    void CloseRankPanel();
    void PlayHelpTips();
    void StopPlayHelpTips();
    /// Flip the scene's voice and music switch.
    void StopTips();
    void StopBgSound();
    void OnLevelButtonClick();
    void OnBtnQuitClick() { BackMainGame(); }
    /// Under gaze input the press alone leaves.
    void OnBtnQuitDown();
    /// Hands the gamepad to the frame's buttons, or back to the game.
    void ActiveJoyStick();

private:
    friend struct FrameActions;

    void OnCreated() override;

    /// The play's score, where the game has reported one since it was loaded.
    std::optional<int> PlayedScore() const;
    PlayResult JudgePlay() const;
    /// Fills in the game-over card.
    void ShowPlayResult(const PlayResult& result);
    /// Once the frame in which the card opened has ended, when the game has also said its last: judges the play
    /// again, keeps a new best and plays the card's sound.
    void SettlePlayResult();

    void ApplyVoiceSwitch();
    void ApplyMusicSwitch();
    static void SetMusicMuted(bool muted);
    void Pause();
    void Resume();
    void HandGamepadToGame();
    void ReleaseGamepad();
    void ClosePanels();
    void Clear();
    Routine Replay();

    std::vector<Node> extras_;
    std::function<void()> onLevelComplete_;
    /// The time scale to go back to when the help and rank panels have closed.
    std::optional<float> scaleBeforePause_;
    bool replayPending_ = false;
    /// A whole score has come through a slot since the game was loaded; and the result that it found.
    bool scoreReported_ = false;
    int scoreAtLoad_ = 0;
    /// How the game said that the round ended.
    Outcome outcome_ = Outcome::Ended;
};

/// The frame with its canvas, for the persistent root.
void FrameTemplate(Node root);

}  // namespace orvanta
