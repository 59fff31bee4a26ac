#include "training.h"

#include "core/look/filter_safe.h"
#include "engine/ui/dropdown.h"
#include "games/kit/end_menu.h"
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

/// A card beside the frame's game-over card, whose buttons act for it: a heading and the text, with the room for a
/// long result.
void FillReport(Node sheet, const std::string& text) {
    FilterSafe(Title(sheet, "训练结果").node().parent(), palette::kOrange);
    Text& result = Label(sheet, "Result", "", {0, -40, 700, 580}, {.size = 32, .align = Align::Left});
    result.alignment = anchor::kTopLeft;
    result.text = text;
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

    // A run of a training is neither won nor lost: the card says it is done, with its own sound.
    FrameActions::OpenGameoverPanel(Outcome::Ended, "游戏结束");
    const Rect room = FrameActions::MakeRoomBesideGameover();
    // Above the shade of the frame's panel.
    const Node canvas = ShellCanvas(node(), "ResultPanel", order::kFrame + 1);
    FillReport(Panel(canvas, "Panel", {room.center().x, room.center().y, room.size.x, room.size.y}), text);
    status_->node().parent().Hide();  // the frame's shade would dim it
    kit::StepAsideForFramePanels(*this, canvas);
}

}  // namespace orvanta::trainings
