/*
 * Plays a tune on a keyboard, then judges the player's attempt to repeat it, or lets the keys be
 * played freely. AutoplayMusic sounds one note per call and schedules the next. Its notes and the
 * player's presses share WhiteKey, BlackKey and OnPointDown, and two flags tell them apart:
 * isStartOnClick_ opens the keys to the player, and isLianXiModel_ turns judging off. After the
 * last press, GameOver gives a verdict whose button leads back to StartGame.
 */
#include "piano_game.h"

#include "engine/base/log.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/treat_manager.h"

namespace orvanta::piano_tunes {
namespace {

constexpr float kNoteSeconds = 0.8f, kLitSeconds = 0.2f, kHintSeconds = 1, kVerdictSeconds = 1;
constexpr Color kWhiteColor{1, 1, 1, 1}, kGrayColor{0.5f, 0.5f, 0.5f, 1};
/// A red, B orange, C yellow, D green, E cyan, F blue, G magenta.
constexpr std::array<Color, 7> kColors{Color{1, 0, 0, 1}, Color{1, 0.65f, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1},
                                       Color{0, 1, 0, 1}, Color{0, 1, 1, 1},     Color{0, 0, 1, 1},
                                       Color{1, 0, 1, 1}};
constexpr auto kBestKey = "PianoJiYiXunLian_HighScore";
/// The title of the slot that shows how many notes the tune has.
constexpr auto kTargetTitle = "目标：";

}  // namespace

void PianoTouchScript::OnStarted() {
    CurrentVol = Vol1;
    // Two voices a slot, so that a note rings on while the same key sounds again. They are the game's own and go
    // with it, however it ends.
    voices_ = node().Child("Voices").Add<kit::PianoVoices>();
    voices_->instrument = Instrument1;
    voices_->Build();
    colors_ = kColors;
    hardLevel_ = 1;
    isStartOnClick_ = isLianXiModel_ = true;
    startBtnText->text = Tr("自由模式");
    play_.Begin(node(), canvas);
    play_.Show(kit::Slot::Level, "", kTargetTitle);
    StartGame();
    if (TreatManager::currentStage == 0) {
        SteroController::steroType = 1;
        SteroController::ApplyChange();
        if (SteroController::deviceType == 0) colors_.fill(Color{0, 0, 0, 1});
    }
}

void PianoTouchScript::StartGame() {
    trial_ = {};
    isStartOnClick_ = isLianXiModel_ = false;
    startBtnText->text = Tr("闯关模式");
    ShowScore();
    // A demonstration still running would otherwise carry on beside the new one, as two chains of
    // calls stepping through the same notes.
    CancelCalls("demo");
    AutoplayMusic(0);
}

void PianoTouchScript::AutoplayMusic(int next) {
    // Every start draws a tune, so a retry after a loss stays on the level but need not repeat the
    // notes.
    if (next == 0) {
        isStartOnClick_ = false;
        const Tune tune = Tune::ForLevel(hardLevel_, Random());
        randomKey_ = tune.melody;
        trial_.noteKeys = tune.notes;
    }
    // Reached one call after the last note, so a tune of 3 notes opens the keys 3 * 0.8 = 2.4
    // seconds after it began.
    if (next == std::ssize(trial_.noteKeys)) {
        play_.Show(kit::Slot::Level, std::to_string(trial_.noteKeys.size()), kTargetTitle);
        isStartOnClick_ = true;
        hintGameObj.Show();
        After(
            kHintSeconds, [this] { hintGameObj.Hide(); }, "hint");
        return;
    }
    const std::string& key = trial_.noteKeys[next];
    key.find('+') != std::string::npos ? BlackKey(key) : WhiteKey(key);
    After(
        kNoteSeconds, [this, next] { AutoplayMusic(next + 1); }, "demo");
}

void PianoTouchScript::OnPointWhiteDown(const std::string& key) {
    if (isStartOnClick_) WhiteKey(key);
}

void PianoTouchScript::OnPointDownBlack(const std::string& key) {
    if (isStartOnClick_) BlackKey(key);
}

void PianoTouchScript::Light(Node key, Color color) {
    key.Get<Image>().color = color;
    key.Get<Stero2D>().UpdateOriginColor();
}

void PianoTouchScript::WhiteKey(const std::string& key) {
    const int i = KeyIndex(key);
    const Node shown = whiteKeys.at(i);
    Light(shown, colors_[i]);
    // Left unnamed, so that cancelling the demonstration does not also cancel this and leave the
    // key lit.
    After(kLitSeconds, [this, shown] { Light(shown, kWhiteColor); });
    OnPointDown(i, key);
}

void PianoTouchScript::BlackKey(const std::string& key) {
    // KeyIndex counts the upper keys after the seven white ones: A+ is 7 there and 0 in blackKeys.
    // The full index goes on to OnPointDown, which picks the slot by it.
    const int i = KeyIndex(key) - std::ssize(keysSortStr);
    const Node shown = blackKeys.at(i);
    Light(shown, kGrayColor);
    After(kLitSeconds, [this, shown] { Light(shown, kWhiteColor); });
    OnPointDown(i + std::ssize(keysSortStr), key);
}

void PianoTouchScript::OnPointDown(int index, const std::string& keyYinFu) {
    // False throughout the demonstration, whose notes therefore sound without being judged.
    if (isStartOnClick_ && !isLianXiModel_) {
        const Trial::Press press = trial_.Judge(keyYinFu);
        if (press.wrong) {
            Log::Info("播放错误音效");
            kit::PlayEffect("wrong");
        }
        ShowScore();
        if (press.last) {
            isStartOnClick_ = false;
            After(
                kVerdictSeconds, [this] { GameOver(); }, "verdict");
        }
        // Comes after the check for the last press, so a wrong final key still ends the trial. A
        // wrong key gives the error sound in place of its note.
        if (press.wrong) return;
    }
    Voices().Press(SlotOf(index));
}

// Not gated like the presses: the last press of a trial closes the keys, and its release must
// still get through.
void PianoTouchScript::OnPointUp() { Voices().Release(); }

kit::PianoVoices& PianoTouchScript::Voices() {
    // Copied at each use, so a change to the public settings takes effect from the next press or
    // release.
    voices_->sustain = sustain;
    voices_->offset = OctaveOffset + TransposeOffset;
    voices_->currentVol = CurrentVol;
    voices_->noteOffVol = NoteOffVol;
    return *voices_;
}

void PianoTouchScript::ShowScore() { play_.SetScore(trial_.score); }

void PianoTouchScript::ChangeModelGame() {
    // A verdict on its way, or the hint of the turn, belongs to the trial that the change ends.
    CancelCalls("verdict");
    CancelCalls("hint");
    hintGameObj.Hide();
    const bool wasFree = isLianXiModel_;
    // The level is left alone, so coming back from free play resumes the challenge where it stood.
    trial_.cuoWuCount = trial_.clickIndex = trial_.score = 0;
    if (wasFree) return StartGame();
    CancelCalls("demo");
    isStartOnClick_ = isLianXiModel_ = true;
    startBtnText->text = Tr("自由模式");
}

void PianoTouchScript::GameOver() {
    // Kept before the branch, so a failed trial can set the best score too, though only the
    // winning message shows it.
    const int best = kit::Play::KeepBest(kBestKey, trial_.score);
    if (trial_.passed()) {
        // Raised before the panel opens, because StartGame, run from its button, draws the next
        // tune by this level.
        ++hardLevel_;
        return play_.LevelWon([this] { StartGame(); }, "下一关",
                              Tr("恭喜过关 \n 本次分数：{} \n最高分数：{}", trial_.score, best));
    }
    play_.LevelLost([this] { StartGame(); }, "再试一次",
                    Tr("闯关失败 \n 本次分数：{} \n目标分数：{}", trial_.score, trial_.noteKeys.size()));
}

}  // namespace orvanta::piano_tunes
