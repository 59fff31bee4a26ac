/*
 * Carries out what games ask of the in-game frame, which is reached through `QZController::UI` and
 * must exist before a call that uses it. Slot texts pass through `FillSlot`, and scores through
 * `ReportScore` into `TreatManager::LastGameScore`, where they wait for the end of the game. The
 * methods that open a panel call `PanelOpening` first, then fill the panel, move it in front of
 * its siblings and show it.
 */
#include "mainscene/frame/frame_actions.h"

#include "core/gaze/eye_tracer.h"
#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mainscene/frame/frame_look.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

/// A shorter help text is centred.
constexpr int kLongHelpCharacters = 25;

UIFrame& Frame() { return *QZController::UI; }

void Write(Node parent, std::string_view path, std::string text) {
    parent.Find(path).Get<Text>().text = std::move(text);
}

void FillSlot(Node slot, std::string_view title, std::string_view value, SlotIcon icon) {
    Write(slot.Show(), "Title", Tr(title));
    Write(slot, "Value", std::string(value));
    // An icon named by the title beats the caller's: "最高分:" passed with `SlotIcon::Score` still
    // shows the one for `Best`.
    frame_look::ShowSlotIcon(slot, frame_look::SlotIconOf(title).value_or(icon));
    // The match is exact and made on the untranslated title. "得分：" does not match, which is why
    // `SetScoreText` reports its score itself.
    if (title == "分数") FrameActions::ReportScore(value);
}

void PlayJingle(Node panel, Asset<AudioClip> clip) {
    auto& source = panel.Get<AudioSource>();
    // Read at each play, so a changed effects volume holds from the next jingle on.
    source.volume = Edata::VolSound();
    source.Play(std::move(clip));
}

}  // namespace

void FrameActions::FillLeftTopUI(Node slot, std::string_view title, std::string_view value, SlotIcon icon) {
    FillSlot(slot, title, value, icon);
}

void FrameActions::ReportScore(std::string_view text) {
    // Text that does not parse leaves both the earlier score and the flag as they were, so "--"
    // does not wipe out a reported 12.
    if (const auto score = ParseInt(text)) {
        TreatManager::LastGameScore = *score;
        Frame().scoreReported_ = true;
    }
}

void FrameActions::SetTimeText(std::string_view text) { SetTitleAndValue1("时间：", text, SlotIcon::Time); }

void FrameActions::SetScoreText(std::string_view score) {
    SetTitleAndValue2("得分：", score, SlotIcon::Score);
    ReportScore(score);
}

void FrameActions::SetGuanKaText(std::string_view level) { SetTitleAndValue3("关卡：", level, SlotIcon::Level); }

void FrameActions::SetTitleAndValue1(std::string_view title, std::string_view value, SlotIcon icon) {
    FillSlot(Frame().TimeText, title, value, icon);
}

void FrameActions::SetTitleAndValue2(std::string_view title, std::string_view value, SlotIcon icon) {
    FillSlot(Frame().ScoreText, title, value, icon);
}

void FrameActions::SetTitleAndValue3(std::string_view title, std::string_view value, SlotIcon icon) {
    FillSlot(Frame().GuanKaText, title, value, icon);
}

void FrameActions::AddToLeftTop(Node item) {
    Frame().extras_.push_back(item.SetParent(Frame().LeftTop, Keep::Local).SetScale(1));
}

Node FrameActions::CreateLeftTopUI() {
    const Node slot = Node::Instantiate({"Slot", frame_look::Slot}, Frame().LeftTop);
    // A game may write this slot's title directly, without `FillSlot`, so the slot has to watch
    // its own title.
    slot.Add<frame_look::SlotIconFollower>();
    return Frame().extras_.emplace_back(slot);
}

void FrameActions::AddTopRightTop(Node item) {
    // The row is filled from the right, so the newest comes first.
    Node slot = Frame().RightTop.Child("position").Size(100, 70).MoveToFirst();
    item.SetParent(slot, Keep::Local).Anchor(anchor::kCenter).At(0, 0, 0).SetScale(1);
    // The wrapping slot is kept, not the item: the item is its child and goes with it.
    Frame().extras_.push_back(slot);
}

void FrameActions::OpenGameoverPanel(Outcome outcome, std::string_view title) {
    UIFrame& frame = Frame();
    // Set before `JudgePlay` and `ShowPlayResult` run below.
    frame.outcome_ = outcome;
    frame.PanelOpening();
    Time::scale = 0;
    // With a pause in progress, the scale kept for its end becomes 0 too, or closing the help or
    // rank panel would set the finished game going again.
    if (frame.scaleBeforePause_) frame.scaleBeforePause_ = 0;
    QZController::StopTime();
    Write(frame.GameOverPanel, "Panel/Title/Text", Tr(title));
    frame.levelCompletePanel.Hide();
    // A second call while the card is open still updates the outcome and the title, but does not
    // keep the record again.
    if (frame.GameOverPanel.activeSelf()) return;
    TreatManager::KeepGameRecord();
    frame.GameOverPanel.MoveToLast().Show();
    frame.ShowPlayResult(frame.JudgePlay());
    // A game may add its last points after this call, in the same frame.
    World::AtEndOfFrame([&frame] { frame.SettlePlayResult(); });
}

Rect FrameActions::MakeRoomBesideGameover() {
    // Side by side, 45 units from either edge; the account stands clear of the time card and the parameter box.
    constexpr float kCardAsideX = -395;
    // The room runs from 155 to 915. The game-over card, 1040 wide and centred at -395, runs from
    // -915 to 125, so 30 units stay free between them.
    const Rect kRoom = Rect::Around({535, 0}, {760, 700});
    const UIFrame& frame = Frame();
    // The game-over card wins when both are open, and is also the one moved when neither is.
    const Node panel = frame.GameOverPanel.activeSelf() || !frame.levelCompletePanel.activeSelf()
                           ? frame.GameOverPanel
                           : frame.levelCompletePanel;
    const Node card = panel.Find("Panel");
    card.At(kCardAsideX, card.anchoredPosition().y);
    return kRoom;
}

void FrameActions::CloseGameoverPanel() { Frame().GameOverPanel.Hide(); }

void FrameActions::OpenLevelCompletePanel(std::function<void()> onLevelComplete, std::string_view btnText,
                                          std::string_view content, bool result) {
    Frame().PanelOpening();
    Frame().onLevelComplete_ = std::move(onLevelComplete);
    Node panel = Frame().levelCompletePanel;
    // In the middle, unless a game's own result asks for room beside it again.
    const Node card = panel.Find("Panel");
    card.At(0, card.anchoredPosition().y);
    // `result` decides four things together: true gives "恭喜过关", the stars and the winning jingle,
    // false "闯关失败", the owl and the losing one.
    Write(panel, "Panel/Title/Text", Tr(result ? "恭喜过关" : "闯关失败"));
    Write(panel, "Panel/Content", Tr(content));
    Write(panel, "Panel/Button/Text", Tr(btnText));
    panel.Find("Panel/Stars").SetActive(result);
    panel.Find("Panel/Owl").SetActive(!result);
    PlayJingle(panel.MoveToLast().Show(), result ? "sfx/win" : "sfx/lose");
}

void FrameActions::OpenHelpTips() {
    UIFrame& frame = Frame();
    if (frame.TipsPanel.activeSelf()) return frame.CloseHelpTips();

    frame.PanelOpening();
    Screen::cursorVisible = true;
    frame.TipsText->text = TipsController::TipsText();
    // Counted in characters, as a Chinese one takes three bytes in UTF-8. A text of 24 is centred,
    // one of 25 set to the left.
    const bool isShort = CharacterCount(frame.TipsText->text) < kLongHelpCharacters;
    frame.TipsText->alignment = isShort ? anchor::kCenter : anchor::kLeft;
    // With the eye tracer in use, the help opens over a running game.
    if (!QZEyeTracer::IsUseEyeTracering) frame.Pause();
    frame.ShowTipPanelAction(true);
    frame.TipsPanel.MoveToLast().Show();
    TipsController::TipsAudio();
}

void FrameActions::OpenRankPanel() {
    UIFrame& frame = Frame();
    if (frame.RankPanel.activeSelf()) return frame.CloseRankPanel();
    frame.PanelOpening();
    frame.Pause();
    frame.ShowRankPanelAction(true);
    frame.RankPanel.MoveToLast().Show();
}

void FrameActions::BackMainGame() {
    // The mute is not tied to one frame object, so it is lifted before leaving.
    UIFrame::SetMusicMuted(false);
    Frame().levelCompletePanel.Hide();
    SceneManager::BackToMain();
}

void FrameActions::ReplayGame() {
    // The frame itself may be hidden, which would end the routine.
    if (!Frame().replayPending_) QZController::Instance->Start(Frame().Replay());
}

float FrameActions::sound_music() { return Edata::VolBGM(); }
float FrameActions::sound_sound() { return Edata::VolSound(); }

}  // namespace orvanta
