/*
 * Runs the colouring game from the level panel to the celebration and back. OnClickLevel loads a
 * clean sheet and starts the clock, BeginStroke and OnFrame turn presses into fills, lines and
 * stamps, and NextButtonClickEvent has the picture judged. The stored level number decides what is
 * open, and ShowLevelPanel reads it afresh each time. Fills live in the part images while lines
 * and stamps live in the drawing layer, and history_ keeps the order of both for undo.
 */
#include "colouring_game.h"

#include "engine/anim/tween.h"
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"

namespace orvanta::colouring {
namespace {

constexpr float kFadeSeconds = 0.25f, kNoNextSeconds = 2, kZoomLeast = 1, kZoomMost = 2;
constexpr int kCelebrationSeconds = 3;

int OpenLevels() { return OpenUpTo(Preferences::GetInt(kLevelKey)); }

}  // namespace

void ColouringGame::OnStarted() {
    play_.Begin(node(), canvas);
    drawingCanvas->SetCamera(SteroController::CurrentCamera);
    istime = false;
    timeCount = kPictureSeconds;
    ShowTime();
    play_.SetScore(0);
    Start(Timer());
    ShowLevelPanel();
}

// Loops for the whole game, and while istime is false it wakes each second without counting. A
// count set to 0 elsewhere therefore ends the game at the next wake, not at once. The test is <= 0
// because such a count is lowered once more before it is looked at.
Routine ColouringGame::Timer() {
    while (true) {
        if (timeCount <= 0) {
            kit::PlayEffect("sfx/game_over");
            play_.GameOver(kit::Outcome::Ended, "游戏结束");
            co_return;
        }
        co_await Seconds(1);
        if (!istime) continue;
        --timeCount;
        ShowTime();
    }
}

void ColouringGame::ShowTime() {
    const std::string text = std::to_string(timeCount);
    timeText->text = text;
    play_.Show(kit::Slot::Time, text);
}

void ColouringGame::ShowLevelPanel() {
    if (Preferences::GetInt(kLevelKey) < 1) Preferences::SetInt(kLevelKey, 1);
    const int open = OpenLevels();
    for (int i = 0; i < std::ssize(levelButtons); ++i) {
        const Node button = levelButtons[i];
        // Buttons count from 0 and levels from 1, hence i + 1 here and in OnClickLevel.
        const bool locked = Locked(i + 1, open);
        const float alpha = locked ? 0.2f : 1;
        const Node picture = button.ChildAt(0);
        picture.Get<Image>().color = colors::kWhite.WithAlpha(alpha);
        // The thumbnail's parts lie on the level picture and dim with it.
        for (int part = 0; part < picture.ChildAt(0).childCount(); ++part) {
            Image& image = picture.ChildAt(0).ChildAt(part).Get<Image>();
            // Only the alpha changes, so the thumbnail keeps its colours and gets its full
            // strength back once the level opens.
            image.color = image.color.WithAlpha(alpha);
        }
        button.Find("lockImg").SetActive(locked);
    }
    levelImg.Show();
}

void ColouringGame::OnClickLevel(int index) {
    if (Locked(index + 1, OpenLevels())) return ClickLockBtn();
    kit::PlayEffect("sfx/select");
    levelImg.Hide();
    LoadShapoe(index);
    currentLevel = index + 1;
    timeCount = kPictureSeconds;
    ShowTime();
    istime = true;
}

void ColouringGame::ClickLockBtn() { kit::PlayEffect("sfx/wrong"); }

void ColouringGame::LoadShapoe(int index) {
    // Just one sheet may stay active, since ButtonFUN judges whichever sheets are active.
    for (Sheet& sheet : pictures) sheet.node.Hide();
    shown_ = index;
    // Each visit colours the picture afresh.
    const Node parts = pictures[index].node.Show();
    for (int i = 0; i < parts.childCount(); ++i) {
        // A tint still running from the last visit would otherwise colour the part again after it
        // was made white.
        Tween::KillAll(parts.ChildAt(i));
        parts.ChildAt(i).Get<Image>().color = colors::kWhite;
    }
    drawing->ClearCanvas();
    history_.Clear();
    ResetZoom();
}

Vec2 ColouringGame::ScreenPoint(Vec2 pictureUnits) const { return LocalToScreen(pictures[shown_].node, pictureUnits); }

void ColouringGame::BeginStroke() {
    // last_ is set from the press until OnFrame sees the release, for fills too, so a second press
    // in between starts nothing.
    if (last_ || !shown() || levelImg.active()) return;
    last_ = Input().pointer();
    if (tool == Tool::Fill) {
        const auto part = PartAt(shown()->picture.parts, ScreenToLocal(shown()->node, *last_));
        if (!part) return;
        history_.Add({part, PartImage(*part).color, fillColor});
        Fill(*part, fillColor, true);
        kit::PlayEffect("fill");
        return;
    }
    drawing->Press(*last_);
    // A step without a part stands for a line or stamp; Undo meets it in its turn and passes it on
    // to the drawing layer.
    history_.Add({});
    if (tool == Tool::Stamp) kit::PlayEffect("stamp");
}

void ColouringGame::OnFrame() {
    if (!last_) return;
    const Vec2 at = Input().pointer();
    // Drawn before the release is looked at, so the last stretch of a line is not lost when the
    // pointer moves and lifts in one frame.
    if (tool == Tool::Brush && at != *last_) drawing->Drag(*last_, at);
    last_ = at;
    if (!Input().PointerHeld()) last_.reset();
}

void ColouringGame::Fill(int part, Color to, bool fade) {
    const Node node = shown()->node.ChildAt(part);
    Tween::KillAll(node);
    if (fade)
        Tween(node).Tint(to, kFadeSeconds);
    else
        node.Get<Image>().color = to;
}

void ColouringGame::Undo() {
    const auto step = history_.Undo();
    if (!step) return;
    if (step->part)
        Fill(*step->part, step->from, false);
    else
        drawing->Undo();
}

void ColouringGame::Redo() {
    // The part is read without a check, which relies on History never handing back a line or stamp
    // to redo.
    if (const auto step = history_.Redo()) Fill(*step->part, step->to, false);
}

void ColouringGame::ClearPicture() {
    trashDialog.Hide();
    if (!shown()) return;
    for (int i = 0; i < std::ssize(shown()->picture.parts); ++i) Fill(i, colors::kWhite, false);
    drawing->ClearCanvas();
    history_.Clear();
}

// The step is added to the present zoom and clamped to 1 to 2. Both layers get the same scale, or
// lines would drift off the picture. ResetZoom passes the difference, so at 1.5 the step is -0.5.
void ColouringGame::Zoom(float step) {
    zoom_ = std::clamp(zoom_ + step, kZoomLeast, kZoomMost);
    stage.SetScale(zoom_);
    drawing->node().SetScale(zoom_);
}

void ColouringGame::ResetZoom() { Zoom(kZoomLeast - zoom_); }

void ColouringGame::NextButtonClickEvent() {
    // A press during the celebration would score the same picture again.
    if (celebrating_ || levelImg.active() || play_.over()) return;
    // Pressed() counts the press, so the early return above must come first to keep ignored
    // presses out of the count.
    switch (checkButton.Pressed()) {
        case CheckButton::Press::Check: return ButtonFUN();
        case CheckButton::Press::Nothing: return;
        // Only empties the clock; Timer then ends the game.
        case CheckButton::Press::EndGame: timeCount = 0; return;
    }
}

// Looks at the colours of the part images alone, so a brush line over a white part doesn't make it
// count as coloured.
void ColouringGame::ButtonFUN() {
    for (const Sheet& sheet : pictures) {
        if (!sheet.node.active()) continue;
        currentFinal = true;
        for (int i = 0; i < sheet.node.childCount(); ++i)
            if (IsWhite(sheet.node.ChildAt(i).Get<Image>().color)) currentFinal = false;
    }
    if (!currentFinal) {
        kit::PlayEffect("sfx/wrong");
        noNextImg.Show();
        // Without this, the timer of an earlier failed check would hide the message too soon.
        CancelCalls("noNext");
        After(
            kNoNextSeconds, [this] { noNextImg.Hide(); }, "noNext");
        return;
    }
    currentNext.Show();
    scoreCount += kPointsPerPicture;
    scoreText->text = std::to_string(scoreCount);
    play_.SetScore(scoreCount);
    Start(Celebrate());
}

// The clock is not stopped here, so it runs on through the celebration and the level panel until
// the next pick resets it.
Routine ColouringGame::Celebrate() {
    celebrating_ = true;
    kit::PlayEffect("sfx/win");
    for (int i = 0; i < kCelebrationSeconds; ++i) co_await Seconds(1);
    currentNext.Hide();
    const int open = OpenLevels();
    // Only the highest open picture moves progress on: finishing 3 with 3 open stores 4, while
    // finishing 1 stores nothing. It is stored before ShowLevelPanel, which reads it to unlock the
    // buttons.
    if (currentLevel == open) {
        Preferences::SetInt(kLevelKey, OpenAfterDone(currentLevel, open));
        currentLevel = OpenAfterDone(currentLevel, open);
    }
    celebrating_ = false;
    ShowLevelPanel();
}

}  // namespace orvanta::colouring
