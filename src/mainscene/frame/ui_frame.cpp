/*
 * Runs the frame's life around a game. SetState() notes the score at load, applies the scene's
 * sound switches and gives the gamepad to the game. While a panel is open, Pause() and Resume()
 * hold the time scale between them. Once the game-over card is up, SettlePlayResult() judges the
 * play from the reported score and the stored best, fills the card and plays its sound. Replay()
 * uploads the record, then clears everything through ResetValue() and loads the same scene again.
 */
#include "mainscene/frame/ui_frame.h"

#include "core/dialogs/message_box.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/eye_tracer.h"
#include "core/localisation/tips_controller.h"
#include "core/panels/rank_list.h"
#include "core/server/account_info.h"
#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "mainscene/frame/frame_ring.h"
#include "mainscene/frame/parameter_boxes.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

// The two values of a sound switch. Any other stored value is neither applied nor flipped.
constexpr char kOpen[] = "open", kStop[] = "stop";

/// Where the message stands under the score, and alone in its place.
constexpr float kMessageY = -78, kLoneMessageY = 60;

// Built from the current scene at each call, so the switches are kept per scene and the scene's
// name has to be set before they are read.
std::string VoiceKey() { return "tips." + SceneManager::currentSceneInfo.sceneName; }
std::string MusicKey() { return "bg_sound." + SceneManager::currentSceneInfo.sceneName; }

void Flip(const std::string& key) {
    // A switch that was never stored reads as open, so its first flip stores "stop".
    const std::string value = Edata::GetData(key, kOpen);
    if (value == kOpen || value == kStop) Edata::SetData(key, value == kOpen ? kStop : kOpen);
}

/// Each player's best of each game, on this device.
std::string BestScoreKey() {
    return fmt::format("best_score.{}.{}", AccountInfo::Account, SceneManager::currentSceneInfo.sceneName);
}

// The text is in Chinese and still has to go through Tr(), as ShowPlayResult() does.
const char* MessageOf(const PlayResult& result) {
    using Kind = PlayResult::Kind;
    switch (result.outcome) {
        case Outcome::Won: return result.kind == Kind::Unscored ? "你赢了！" : "你真棒！";
        case Outcome::Lost: return result.kind == Kind::Scored ? "差一点点，下次一定行！" : "没关系，再试一次吧！";
        case Outcome::Ended: break;
    }
    switch (result.kind) {
        case Kind::Unscored: return "训练完成！";
        case Kind::Zero: return "没关系，再试一次吧！";
        case Kind::Scored: break;
    }
    // Indexed by stars. A round that ran out with points has 1 to 3 of them by PlayResult::Of(),
    // so the first entry is a mere filler.
    constexpr const char* kByStars[] = {"", "继续加油！", "真不错！", "你真棒！"};
    return kByStars[result.stars];
}

/// Applause only for a win or a result worth it; after a loss or at 0 a gentle tune that says "never mind".
Asset<AudioClip> SoundOf(const PlayResult& result) {
    if (result.outcome == Outcome::Won) return "sfx/applause";
    if (result.outcome == Outcome::Lost) return "sfx/game_over";
    switch (result.kind) {
        case PlayResult::Kind::Unscored: return "sfx/ding";
        case PlayResult::Kind::Zero: return "sfx/game_over";
        case PlayResult::Kind::Scored: break;
    }
    return result.great() ? "sfx/applause" : result.stars == 2 ? "sfx/win" : "sfx/sparkle";
}

}  // namespace

void UIFrame::OnCreated() {
    QZController::UI = this;
    node().Hide();
}

void UIFrame::SetAllEnables(bool isEnable) {
    for (FrameSwitch* part : {&EnableTimeText, &EnableScoreText, &EnableGuanKaText, &EnableCloseBtn, &EnableBgSound})
        *part = isEnable;
    // The timed plan goes without help, ranking and voice, so these three stay hidden there even
    // when all is switched on.
    for (FrameSwitch* part : {&EnableTipsPanel, &EnableRankPanel, &EnableStopTips})
        *part = isEnable && Loading::softWareType != SoftwareType::TimedPlan;
}

// Lasts until ParameterBoxes::ShowFor() runs again, which shows the controls anew.
void UIFrame::CloseTTSParamRect() { parameters->contrast.ShowControls(false); }
void UIFrame::CloseLTSParamRect() { parameters->disparity.ShowControls(false); }

void UIFrame::SetState() {
    // Without a scene there are no keys to read the switches by, and the state of the last play is
    // left as it is.
    if (SceneManager::currentSceneInfo.sceneName.empty()) return;
    scoreReported_ = false;
    outcome_ = Outcome::Ended;
    // The mark that PlayedScore() measures against, so it has to be taken before the new game
    // reports anything.
    scoreAtLoad_ = TreatManager::LastGameScore;
    ApplyVoiceSwitch();
    ApplyMusicSwitch();
    HandGamepadToGame();
}

// Sound switches

void UIFrame::ApplyVoiceSwitch() {
    const std::string value = Edata::GetData(VoiceKey(), kOpen);
    if (value != kOpen && value != kStop) return;
    value == kOpen ? PlayHelpTips() : StopPlayHelpTips();
    stopSoundImage.SetActive(value == kStop);
}

void UIFrame::ApplyMusicSwitch() {
    const std::string value = Edata::GetData(MusicKey(), kOpen);
    if (value != kOpen && value != kStop) return;
    SetMusicMuted(value == kStop);
    stopBgSoundImage.SetActive(value == kStop);
}

void UIFrame::SetMusicMuted(bool muted) {
    // Muting leaves Real_Sound_BG alone, so the volume to go back to survives there.
    Edata::SetData("Sound_BG", muted ? "0" : Edata::GetData("Real_Sound_BG", "0"));
    Edata::_VolBGM = -1;
}

void UIFrame::StopTips() {
    Flip(VoiceKey());
    ApplyVoiceSwitch();
}

void UIFrame::StopBgSound() {
    Flip(MusicKey());
    ApplyMusicSwitch();
    // Sent after the switch has been applied, so listeners find the new volume already stored.
    stopBgSoundAction(Edata::GetData(MusicKey(), kOpen) == kOpen);
}

void UIFrame::PlayHelpTips() { TipsController::TipsAudio(); }
void UIFrame::StopPlayHelpTips() { TipsController::StopPlay(); }

// Panels

void UIFrame::Pause() {
    // Only the first pause keeps the scale. With help open at 0.5 and the ranking opened over it,
    // a second store would keep 0 and the game would never run again.
    if (!scaleBeforePause_) scaleBeforePause_ = Time::scale;
    Time::scale = 0;
}

/// Runs after the game's own hook, which may have set the time scale without knowing that the game is over.
void UIFrame::Resume() {
    // Callers hide their panel first, or it would still count as open here. Under gaze input an
    // open help panel does not hold the game.
    const bool stillPaused = RankPanel.activeSelf() || (TipsPanel.activeSelf() && !QZEyeTracer::IsUseEyeTracering);
    // Taking the value out lets the next Pause() store a fresh one.
    if (!stillPaused && scaleBeforePause_) Time::scale = *std::exchange(scaleBeforePause_, std::nullopt);
    // Comes last so that it overrules both the scale just restored and one set by the game's hook.
    if (stillPaused || GameOverPanel.activeSelf()) Time::scale = 0;
}

void UIFrame::CloseHelpTips() {
    ShowTipPanelAction(false);
    TipsPanel.Hide();
    Resume();
    StopPlayHelpTips();
}

void UIFrame::CloseRankPanel() {
    ShowRankPanelAction(false);
    RankPanel.Hide();
    Resume();
}

void UIFrame::OnLevelButtonClick() {
    levelCompletePanel.Hide();
    // Taken out before it runs: a second click finds nothing to call, and a follow-up that the
    // callback itself stores is not wiped.
    if (const auto next = std::exchange(onLevelComplete_, nullptr)) next();
}

void UIFrame::OnBtnQuitDown() {
    if (QZEyeTracer::IsUseEyeTracering) BackMainGame();
}

// The game-over card

std::optional<int> UIFrame::PlayedScore() const {
    const int score = TreatManager::LastGameScore;
    // An unchanged score counts only if it was reported: loaded at 12 and still at 12 without a
    // report means that the game keeps no score, while a reported 0 is a real result.
    if (scoreReported_ || score != scoreAtLoad_) return score;
    return std::nullopt;
}

PlayResult UIFrame::JudgePlay() const {
    const std::string key = BestScoreKey();
    // The key is tested first, since a missing best and a stored number are judged differently: 6
    // points earn two stars with no best, and one against a best of 13.
    return PlayResult::Of(outcome_, PlayedScore(),
                          Preferences::HasKey(key) ? std::optional(Preferences::GetInt(key)) : std::nullopt);
}

void UIFrame::ShowPlayResult(const PlayResult& result) {
    using Kind = PlayResult::Kind;
    const Node card = GameOverPanel.Find("Panel");
    const bool scored = result.kind == Kind::Scored;
    const bool ended = result.outcome == Outcome::Ended;
    card.Find("Glow").SetActive(result.outcome == Outcome::Won ||
                                (ended && (result.kind == Kind::Unscored || result.stars >= 2)));
    // At 0 points the row still shows, with no star in gold; without a score it goes altogether.
    card.Find("Stars").SetActive(result.kind != Kind::Unscored);
    // Two stars turn children 0 and 1 to gold and leave child 2 plain.
    for (int star = 0; star < PlayResult::kMostStars; ++star)
        card.Find("Stars").ChildAt(star).Find("Gold").SetActive(star < result.stars);
    card.Find("Score").SetActive(result.kind != Kind::Unscored);
    card.Find("Score").Get<Text>().text = Tr("得分：{0}", result.score);
    card.Find("Record").SetActive(scored && result.newBest);
    Node message = card.Find("Message");
    message.Get<Text>().text = Tr(MessageOf(result));
    // Moves up or down only; without score and stars above it, the message takes their place.
    message.At(message.anchoredPosition().x, result.kind == Kind::Unscored ? kLoneMessageY : kMessageY);
}

void UIFrame::SettlePlayResult() {
    // The card may have closed again before the frame ended; then nothing is judged, stored or
    // played.
    if (!GameOverPanel.activeSelf()) return;
    const PlayResult result = JudgePlay();
    ShowPlayResult(result);
    // Stored after judging, or the score would be measured against itself and never be a new best.
    if (result.keep) Preferences::SetInt(BestScoreKey(), result.score);
    auto& source = GameOverPanel.Get<AudioSource>();
    source.volume = Edata::VolSound();
    source.Play(SoundOf(result));
}

// Gamepad

void UIFrame::HandGamepadToGame() {
    IsActiveJoyStick = false;
    JoystickWatcher::owner = JoystickWatcher::Owner::Game;
    JoystickWatcher::On7Down = [this] { ActiveJoyStick(); };
    JoystickWatcher::OnXDown = [this] {
        // Leaving now would upload the same play a second time.
        if (!replayPending_) BackMainGame();
    };
}

void UIFrame::ActiveJoyStick() {
    if (!IsActiveJoyStick) {
        // The game's hook runs before the ring binds the pad, so that what it does to its own
        // actions cannot undo the ring's.
        if (EnterUIJoyStick) EnterUIJoyStick();
        IsActiveJoyStick = true;
        JoystickWatcher::owner = JoystickWatcher::Owner::Frame;
        ring->Enter();
        return;
    }
    JoystickMapAction::LoseFocus();
    // Clears the frame's own keys too, so HandGamepadToGame() must follow to bind them again. The
    // game's hook comes last and adds its actions to a clean set.
    JoystickWatcher::RemovAllAction();
    HandGamepadToGame();
    if (BackGameJoyStick) BackGameJoyStick();
}

// Leaving and replaying

Routine UIFrame::Replay() {
    replayPending_ = true;
    MessageBox::ShowLoadingAni();
    try {
        co_await TreatManager::UpgameRecordLogInGame();
    } catch (const std::exception& error) {
        // A failed upload is logged and the replay goes on.
        Log::Fault(error.what());
    }
    // Gives the code that asked for the replay the rest of its frame, even if the upload is done
    // at once, before its objects are destroyed.
    co_await EndOfFrame();
    MessageBox::CloseLoadingAni();
    // The module's time may have run out meanwhile, and the game been left.
    if (!replayPending_) co_return;

    ResetValue();
    SceneManager::LoadScene(SceneManager::currentSceneInfo.sceneName);
    // Both are cleared together: with 12 left in scoreAtLoad_, a score of 0 would differ from it
    // and pass for a result.
    TreatManager::LastGameScore = scoreAtLoad_ = 0;
}

void UIFrame::ResetValue() {
    // Also stops a Replay() that is still waiting, which checks this flag once its upload is over.
    replayPending_ = false;
    ReleaseGamepad();
    ClosePanels();
    Clear();
    // ClosePanels() drops the stored scale without restoring it, so a game left during a pause
    // needs its time started here.
    Time::scale = 1;
    Screen::cursorVisible = true;
    QZEyeTracer::IsShowRing = true;

    QZController::StopTime();
    QZController::treat2n = QZController::treat2d = 0;
    QZController::Instance->move->Reset();
    AlphaManager::Reset();
    SteroController::bandAlpha = GameParam::colorIntensity;
    SteroController::ResetCamera();
    SteroController::ShowCanvasOverLay(false);
    node().Hide();
}

void UIFrame::ReleaseGamepad() {
    JoystickMapAction::LoseFocus();
    JoystickWatcher::RemovAllAction();
    JoystickWatcher::owner = JoystickWatcher::Owner::Screen;
    // The hooks belong to the game that is going and must not be called after it.
    EnterUIJoyStick = BackGameJoyStick = nullptr;
    IsActiveJoyStick = false;
}

void UIFrame::ClosePanels() {
    RankPanel.Get<RankList>().ResetValue();
    // Listeners hear that the help has closed before they are dropped.
    ShowTipPanelAction(false);
    ShowTipPanelAction.Clear();
    ShowRankPanelAction.Clear();
    for (Node panel : {RankPanel, TipsPanel, GameOverPanel, levelCompletePanel}) panel.Hide();
    const Node card = GameOverPanel.Find("Panel");
    card.At(0, card.anchoredPosition().y);
    onLevelComplete_ = nullptr;
    scaleBeforePause_.reset();
}

void UIFrame::Clear() {
    // Each list is emptied before its nodes are destroyed, so none is destroyed again at the next
    // clean-up.
    for (Node item : std::exchange(extras_, {})) item.Destroy();
    for (Node object : std::exchange(dirtyObjects, {})) object.Destroy();
    SetAllEnables(false);
    EnableArrowPad = false;
    for (Node slot : {TimeText, ScoreText, GuanKaText}) slot.Find("Value").Get<Text>().text.clear();
}

}  // namespace orvanta
