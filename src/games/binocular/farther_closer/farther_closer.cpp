/*
 * Runs trials in which the lower picture moves with the trainer while the upper one waits at the
 * limit. StartTrial resets the movement and words the question, SpaceKey judges the report, and a
 * pause leads to the next trial. isStart_ is true while a report counts, and the trainer's model
 * decides both the direction asked for and the side of the limit that is right.
 */
#include "farther_closer.h"

#include "core/gamepad/joystick_watcher.h"
#include "core/look/filter_safe.h"
#include "games/kit/countdown.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::farther_closer {
namespace {

constexpr int kSeconds = 180, kPoints = 5;
// The pause between a report and the next trial, in which the verdict can be seen.
constexpr float kPauseSeconds = 2;
/// The lower picture goes this far beyond the limit, which leaves time to report.
constexpr float kOvershoot = 1.4f;
constexpr const char* kPictures[] = {"emoji/butterfly", "emoji/honeybee", "emoji/dove",
                                     "emoji/owl",       "emoji/parrot",   "emoji/baby-chick"};

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/orchard");
    auto& game = root.Add<HuDie>();

    const Node canvas = ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    Image& garden = Backdrop(canvas, "garden");
    kit::AsBackground(garden.node());
    // The backdrop takes clicks so that one beside the controls reaches OnPointerClick, which
    // answers it between trials.
    garden.raycastTarget = true;
    garden.node().Add<PointerEvents>().onClick.Add([&game](const PointerEvent&) { game.OnPointerClick(); });
    const char* picture = Random().Pick(kPictures);
    game.upSteroUI = Picture(canvas, "Upper", picture, {0, 140, 300, 300}).node().Add<SteroUI>();
    // The upper picture leaves the trainer's movement and keeps the offset that StartTrial gives
    // it.
    game.upSteroUI->UseMoveManager = false;
    game.downSteroUI = Picture(canvas, "Lower", picture, {0, -190, 300, 300}).node().Add<SteroUI>();

    const Node controls = ScreenCanvas(root, "Controls", 10);
    game.instruction = Pill(controls, "Tip", {0, -115, 900, 96, anchor::kTop}, palette::kPaper).node();
    Label(game.instruction, "Text", "当下面的图比上面的图", {-140, 0, 540, 80}, {.align = Align::Right});
    // The word stays empty until StartTrial knows which direction is asked for.
    game.tipsTop = Label(game.instruction, "Kind", "", {285, 0, 270, 90}, {.size = 60, .align = Align::Left});
    const Button& report =
        IconButton(controls, "Report", "icons/arrow_down", {440, -220, 190, 190}, [&game] { game.SpaceKey(); });
    game.inValidClick = FilterSafe(report.node(), palette::kGreen).Add<InValidClick>();
    kit::SmileyButton(controls, [&game] { game.OnBtnSmileClick(); });
    game.verdict = kit::VerdictSign::Add(controls);
}

const RegisterScene kScene("rhs_dongtaishicharonghe", Scene);

}  // namespace

void HuDie::OnStarted() {
    kit::BeginTraining(canvas);
    QZController::UI->RHSButtons.Hide();
    // The pad's handlers are bound again on the return to the game. The handler sits in the shared
    // UI and can be called after this component has gone, so it tests its reference first.
    QZController::UI->BackGameJoyStick = [self = Ref<HuDie>(this)] {
        if (self) self->BindGamepad();
    };
    BindGamepad();
    score_.Show();
    RunClock();

    move_ = QZController::Instance->move;
    move_->scale = kOvershoot;
    // The kind must be chosen before StartTrial, which takes the limit and the key word from the
    // model.
    kinds_.EnterTrainModel(*move_);
    StartTrial();
}

void HuDie::RunClock() {
    const std::optional<int> planSeconds = kit::TimedPlanSecondsLeft();
    auto& clock = node().Add<kit::Countdown>();
    // Under a timed plan the clock runs for the seconds left and opens no panel from here; without
    // one it runs for kSeconds and ends the game.
    if (!planSeconds) clock.onEnd.Add([] { FrameActions::OpenGameoverPanel(Outcome::Ended); });
    clock.Run(planSeconds.value_or(kSeconds));
}

void HuDie::BindGamepad() {
    const Ref<HuDie> self = this;
    JoystickWatcher::OnADown = [self] {
        if (self) self->SpaceKey();
    };
    JoystickWatcher::OnBDown = [self] {
        if (self) self->OnBtnSmileClick();
    };
}

void HuDie::StartTrial() {
    QZController::StartTime();
    isStart_ = true;
    move_->offset = move_->stopTime = 0;
    move_->StartQueue();
    // The limit is read anew for each trial, as an answer or the smiley can have changed it.
    upSteroUI->offset = kit::LimitOffset(*move_);
    if (TipsController::IsEnglish())
        tipsTop->text = asksFarther() ? "farther" : "closer";
    else
        tipsTop->text = asksFarther() ? "更远" : "更近";
}

void HuDie::OnFrame() {
    if (Input().KeyDown(Key::Space) || Input().KeyDown(Key::Down)) SpaceKey();
    // The key word pulses from red to blue, or to green. At half brightness it stays dark on its light card for both
    // eyes: at full, its red would vanish behind the red glass and its blue behind the blue one.
    constexpr float kDepth = 0.5f;
    // Maps the sine from -1..1 to 0..1; after the halving below no channel exceeds 0.5.
    const float pulse = 0.5f * std::sin(2 * Time::elapsed()) + 0.5f;
    const Color hue = asksFarther() ? Color{1 - pulse, 0, pulse} : Color{1 - pulse, pulse, 0};
    tipsTop->color = Color{hue.r * kDepth, hue.g * kDepth, hue.b * kDepth};
}

void HuDie::SpaceKey() {
    // During the pause a report is marked as invalid and changes neither the score nor the limits.
    if (!isStart_) return inValidClick->InValid();
    const float limit = kit::LimitOffset(*move_);
    // The limit is positive for farther and negative for closer, so the comparison turns round.
    // With limits of 10 and -10, an offset of 12 is right for farther and -12 for closer; reaching
    // the limit exactly counts.
    const bool right = asksFarther() ? move_->offset >= limit : move_->offset <= limit;
    if (right) {
        move_->Right();
        score_.Add(kPoints);
        kit::Pulse(downSteroUI->node());
    } else {
        move_->Wrong();
        // A new kind is dealt after a wrong answer only, so a right one keeps the patient on the
        // same side.
        kinds_.EnterTrainModel(*move_);
    }
    verdict->Show(right);
    isStart_ = false;
    instruction.Hide();
    After(kPauseSeconds, [this] {
        // The trial starts before the instruction returns, so that the old key word never shows
        // with the new trial.
        StartTrial();
        instruction.Show();
    });
}

void HuDie::OnBtnSmileClick() {
    // The reset comes first, because StartTrial places the upper picture at the limit it finds.
    move_->ButtonReset();
    StartTrial();
}

void HuDie::OnPointerClick() const {
    if (!isStart_) inValidClick->InValid();
}

}  // namespace orvanta::farther_closer
