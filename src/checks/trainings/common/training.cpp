#include "training.h"

#include "core/look/filter_safe.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "games/kit/feedback.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

constexpr const char* kTimeOut = "time-out";
/// The bottom of the controls on the right, clear of the frame's time card, which is tall in English.
constexpr float kAboveTimeCard = 186;

void AddSheetButtons(Node sheet, Place replay, Place leave) {
    FilterSafe(TextButton(sheet, "Replay", "重玩", replay, FrameActions::ReplayGame).node(), palette::kGreen);
    FilterSafe(TextButton(sheet, "Return", "返回", leave, FrameActions::BackMainGame).node(), palette::kBlue);
}

/// A dialog of its own, in the middle of the screen.
void FillDialog(Node sheet, const std::string& text) {
    FilterSafe(Title(sheet, "训练结果").node().parent(), palette::kOrange);
    Label(sheet, "Result", "", {0, 40, 1140, 440}, {.size = 44}).text = text;
    AddSheetButtons(sheet, {200, 44, 320, 110, anchor::kBottom}, {-200, 44, 320, 110, anchor::kBottom});
}

// The strip's text, in canvas units: its size, the least that it may shrink to and still be read at 4:3, and the
// room that a line of it takes at that size.
constexpr int kResultTextSize = 32;
constexpr float kLeastResultTextSize = 26, kLeastResultLine = 1.3f * kLeastResultTextSize;
constexpr float kStripHeight = 196, kStripMargin = 24;

int LinesOf(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '\n')) + (!text.empty() && !text.ends_with('\n'));
}

/// A long result, as that of the flipper lenses after a good run, makes the strip taller rather than its text too small
/// to read.
float StripHeightFor(std::string_view text) {
    return std::max(kStripHeight, static_cast<float>(LinesOf(text)) * kLeastResultLine + kStripMargin);
}

/// A strip along the bottom, below the frame's panel: a heading, the text, and the two buttons in the frame's order.
/// There the lines of a result have the room that they need, and a Chinese word is not broken.
void FillStrip(Node sheet, const std::string& text) {
    const Node heading = Box(sheet, "Heading", {20, 0, 210, 156, anchor::kLeft}, Pastel(palette::kOrange)).node();
    Label(heading, "Text", "训练结果", {0, 0, 186, 140}, {.size = 38});
    const Place place{254, 0, 650, sheet.sizeDelta().y - kStripMargin, anchor::kLeft};
    Text& result = Label(sheet, "Result", "", place, {.size = kResultTextSize, .align = Align::Left});
    result.minFontSize = kLeastResultTextSize;
    result.text = text;
    AddSheetButtons(sheet, {-24, 0, 210, 100, anchor::kRight}, {-250, 0, 210, 100, anchor::kRight});
}

}  // namespace

void Training::Build() {
    clock_ = node().Add<kit::Countdown>();
    clock_->onEnd.Add([this] { Finish(); });
    canvas_ = ScreenCanvas(node());
    controls_ = ScreenCanvas(node(), "Controls", 10);
    const Node plate = Box(controls_, "Status", {30, 108, 1460, 104, anchor::kBottomLeft}, palette::kNight).node();
    status_ = Label(plate, "Text", "", {0, 0, 1410, 98}, {.size = 36, .color = palette::kWhite});
    Lay(canvas_);
}

void Training::OnStarted() {
    ApplyStereo(canvas_.Get<Canvas>());
    QZController::InitUI();
    QZController::StartTime();
    InitGame();
}

void Training::ApplyStage(Canvas& canvas) {
    canvas.node().SetLayerOfTree(layers::kCanvas2d);
    SteroController::gameType = 0;
    SteroController::GameCanvas = canvas;
    QZController::ChangeTreatToCurrent();
}

void Training::InitGame() {
    CancelCalls();
    StopRoutines();
    clock_->SetEnabled(true);
    clock_->Run(kRunSeconds);
    BeginRun();
}

void Training::SetPauseStatus(bool isPause) {
    clock_->SetEnabled(!isPause);
    isPause ? Suspend() : Resume();
}

void Training::Finish() {
    clock_->Stop();
    CancelCalls();
    StopRoutines();
    GameResult();
}

void Training::TimeOutIn(float seconds, std::function<void()> call) {
    CancelTimeOut();
    After(seconds, std::move(call), kTimeOut);
}

void Training::CancelTimeOut() { CancelCalls(kTimeOut); }

Routine Training::CountDown(Ref<Text> label, int seconds) {
    label->node().Show();
    for (; seconds > 0; --seconds) {
        label->text = Tr("倒计时：{0}", seconds);
        co_await Seconds(1);
    }
    label->node().Hide();
}

void Training::AddChoice(const std::vector<std::string>& options) {
    choice_ = Choice(controls_, "Choice", options, {320, -10, 440, 92, anchor::kTopLeft});
    choice_->onValueChanged.Add([this](int) { InitGame(); });
}

void Training::AddArrowPad(std::function<void(kit::Direction)> answer) {
    const auto press = [this, answer](kit::Direction direction) {
        if (running()) answer(direction);
    };
    pad_ = kit::ArrowPad(controls_, press, {-40, kAboveTimeCard, 340, 340, anchor::kBottomRight});
}

void Training::AddConfirmButton(std::string_view text, std::function<void()> press) {
    const auto guarded = [this, press] {
        if (running()) press();
    };
    const Place place{-40, kAboveTimeCard, 350, 170, anchor::kBottomRight};
    FilterSafe(TextButton(controls_, "Confirm", text, place, guarded).node(), palette::kGreen);
}

void Training::ShowStatus(const std::vector<std::string>& items) const {
    constexpr size_t kItemsPerLine = 4;
    status_->text.clear();
    for (size_t i = 0; i < items.size(); ++i)
        status_->text += (i == 0 ? "" : i % kItemsPerLine == 0 ? "\n" : "      ") + items[i];
}

void Training::ShowVerdict(bool right) const { kit::ShowVerdict(pad_, right); }

void Training::ShowResult(const std::string& text, ResultPlace place) {
    TipsController::StopPlay();
    kit::PlayEffect("sfx/game_over");
    if (choice_) choice_->Close();  // an open list would lie over the end panel
    if (place == ResultPlace::Alone) {
        music_->Stop();
        QZController::StopTime();
        // Narrow enough to leave the frame's time card free.
        FillDialog(Dialog(controls_, "ResultPanel", "", {1280, 720}), text);
        return;
    }

    FrameActions::OpenGameoverPanel("游戏结束");
    // Above the shade of the frame's panel, and out of the way of the frame's wider ones. It ends before the frame's
    // time card, whose Chinese form is the wider.
    const Node canvas = ShellCanvas(node(), "ResultPanel", order::kFrame + 1);
    FillStrip(Panel(canvas, "Panel", {14, 14, 1376, StripHeightFor(text), anchor::kBottomLeft}), text);
    status_->node().parent().Hide();  // the strip covers it, all but an end
    const auto giveWay = [canvas](bool) {
        World::AtEndOfFrame([canvas] {
            if (canvas)
                canvas.SetActive(!QZController::UI->RankPanel.active() && !QZController::UI->TipsPanel.active());
        });
    };
    QZController::UI->ShowRankPanelAction.Add(*this, giveWay);
    QZController::UI->ShowTipPanelAction.Add(*this, giveWay);
}

}  // namespace orvanta::trainings
