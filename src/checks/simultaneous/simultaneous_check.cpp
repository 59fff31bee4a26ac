/*
 * Runs a two-part eye check as coroutines: the patient counts balls that are split between the
 * eyes, then brings a cross into a circle. A count of 2 or 3 means that one eye was left out, and
 * the mole game then measures that suppression. The first part keeps its findings in `result_` and
 * `details_`, which the second reports again next to the deviation. Either part repeats for as
 * long as the patient chooses to go again.
 */
#include "simultaneous_check.h"

#include "checks/common/all_check.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/eye_tracer.h"
#include "core/startup/loading.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "stereo/stereo_color.h"
#include "treatment/scene_manager.h"

namespace orvanta::simultaneous {
namespace {

constexpr const char* kCountBalls = "你能看到几个小球？";
constexpr const char* kHitMoles = "请用锤子敲打从洞里弹出的小地鼠";
constexpr const char* kDragCross = "请将十字拖动到圆圈中并对齐";
constexpr const char* kBeginEyePosition = "现在开始知觉眼位检测，请将十字拖动到圆圈中并对齐";

constexpr float kDistanceCm = 40, kDioptresPerDegree = 1.75f;
/// Canvas units a second at full deflection, and the seconds that the gaze has.
constexpr float kAimSpeed = 200, kGazeSeconds = 5;

/// Both eyes at full contrast.
void ApplyStereo(Canvas& canvas) {
    SteroColor::UserAlpha = false;
    SteroController::steroType = stereo_type::kOnGround;
    SteroController::GameCanvas = canvas;
    SteroController::ApplyChange();
}

}  // namespace

Routine Simutaneousvisioncheck::Procedure() {
    bool eyePosition = true;
    // That scene starts straight with the cross, so `result_` and `details_` are still empty when
    // reported.
    if (SceneManager::currentSceneInfo.sceneName != "eyepositioncheck") eyePosition = co_await SimultaneousPart();
    if (eyePosition) co_await EyePositionPart();
    Leave();
}

void Simutaneousvisioncheck::OnDestroyed() {
    Screen::cursorVisible = true;
    SteroColor::UserAlpha = false;
}

Task<bool> Simutaneousvisioncheck::SimultaneousPart() {
    for (;;) {
        const int balls = co_await CountBalls();
        // The right eye has two balls of its own, the left eye one, and both share the fourth. So
        // 2 means that the right eye is suppressed, 3 the left, 4 that the shared ball was seen as
        // one, and 5 that it was seen twice.
        const bool bothSee = balls >= 4;
        result_ = balls == 5 ? "斜视" : "正常";
        // Preset for every count, since `MeasureSuppression` overwrites both only for a contrast
        // other than 1.
        details_ = "对比度:1";
        std::string text = Tr(result_);
        if (!bothSee) text = co_await MeasureSuppression(balls == 2 ? SteroSide::Right : SteroSide::Left);
        TreatManager::SetChackResult(result_, details_, "");

        const bool goesOn = bothSee && !AllCheck::enableAllCheck && Loading::softWareType != SoftwareType::CheckOnly;
        Countdown countdown = ToNextOrLobby();
        if (goesOn) countdown.text = "{0}秒后开始知觉眼位检测";
        const Choice choice = co_await ShowResult(text, countdown);
        if (choice == Choice::Leave) TipsController::Play("检测完毕");
        // The cross follows only if the countdown ran out; any choice but Again and TimeUp returns
        // false, and `Procedure` leaves.
        if (choice != Choice::Again) co_return goesOn&& choice == Choice::TimeUp;
    }
}

Task<int> Simutaneousvisioncheck::CountBalls() {
    std::array sides{SteroSide::Right, SteroSide::Right, SteroSide::Left, SteroSide::Both};
    Random().Shuffle(sides);
    for (int i = 0; i < std::ssize(sides); ++i) step4Circle.ChildAt(i).Get<SteroUI>().steroSide = sides[i];
    ApplyStereo(*Canvas2D);
    SetStatus(Tr(kCountBalls));
    SetHelp(GlassesHint() + "\n" + Tr(kCountBalls), kCountBalls);
    TipsController::Play(kCountBalls);

    for (Node part : {step4Circle, step4CircleUI}) part.Show();
    const int index = co_await AwaitButton(answers, 4);
    for (Node part : {step4Circle, step4CircleUI}) part.Hide();
    co_return index + 2;
}

Task<std::string> Simutaneousvisioncheck::MeasureSuppression(SteroSide suppressed) {
    SetStatus(Tr(kHitMoles));
    TipsController::Play(kHitMoles);
    QZController::StartTime();
    controls().Find("Help").Hide();  // any press is a strike
    const float contrast = co_await moles->Play(suppressed);
    controls().Find("Help").Show();
    if (contrast == 1) co_return Tr("正常");

    const bool right = suppressed == SteroSide::Right;
    // Rounded before both uses, so that the stored ratio and the shown per cent agree: 0.347
    // becomes 35 and 0.35.
    const int percent = RoundToInt(contrast * 100);
    result_ = right ? "右眼被抑制" : "左眼被抑制";
    details_ = "对比度:" + ToText(percent / 100.f);
    co_return Tr(result_ + ",") + Tr(right ? "左眼" : "右眼") + (TipsController::IsEnglish() ? " " : "") +
        Tr("对比度") + (TipsController::IsEnglish() ? " " : "") + ToText(percent) + Tr("%可脱抑制");
}

Routine Simutaneousvisioncheck::EyePositionPart() {
    ApplyStereo(*Canvas2D);
    SetStatus(Tr(kDragCross));
    SetHelp(Tr(kDragCross), kDragCross);
    Countdown countdown;
    if (AllCheck::enableAllCheck) countdown.text = "{0}秒后进行下一项检测...";

    for (Choice choice = Choice::Again; choice == Choice::Again;) {
        TipsController::Play(kBeginEyePosition);
        const bool gaze = QZEyeTracer::IsUseEyeTracering;
        const std::string text =
            Tr(gaze ? "现在开始知觉眼位检测，请在6秒钟内将十字拖动到圆圈中并对齐" : kBeginEyePosition);
        co_await Instruct(GlassesHint() + "\n" + text, "aim");
        co_await PlaceCross();

        const std::string deviation = Deviation();
        TreatManager::SetChackResult(result_, details_, deviation);
        TipsController::Play("检测完毕");
        choice = co_await ShowResult(deviation, countdown);
    }
}

Routine Simutaneousvisioncheck::PlaceCross() {
    const auto away = [](int most) { return Random().Range(150, most) * (Random().Chance(0.5f) ? 1.f : -1.f); };
    // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
    // Each axis starts at least 150 units off the centre.
    const float x = away(500);
    cross.At(x, away(300));
    for (Node part : {stepEyePosition, stepEyePositionUI}) part.Show();
    // A confirmation left over from the last round would end this one at once.
    confirmed = dragging = false;
    JoystickWatcher::OnADown = [this] { confirmed = true; };
    const bool gaze = QZEyeTracer::IsUseEyeTracering;
    QZEyeTracer::IsShowRing = false;

    // Gaze ends the round by itself after `kGazeSeconds`; otherwise it waits for a confirmation,
    // however long.
    for (float seconds = 0; !confirmed && (!gaze || seconds < kGazeSeconds); seconds += Time::delta()) {
        if (JoystickWatcher::IsUseJoySticks)
            cross.At(cross.anchoredPosition() + StickMove() * kAimSpeed);
        else if (gaze || dragging)
            cross.At(ScreenToLocal(stepEyePosition, PointerOrGaze()));
        co_await NextFrame();
    }
    QZEyeTracer::IsShowRing = gaze;
    for (Node part : {stepEyePosition, stepEyePositionUI}) part.Hide();
}

// Turns each offset from the centre into an angle at `kDistanceCm`: canvas units become pixels by
// the scale factor, then centimetres by the screen's dots per inch. A cross 5 cm off gives atan(5
// / 40), about 7.13 degrees, and times 1.75 about 12.47. The sign survives only in the word before
// the number.
std::string Simutaneousvisioncheck::Deviation() const {
    const Vec2 at = cross.anchoredPosition();
    const auto dioptres = [this](float units) {
        const float centimetres = std::abs(units) * Canvas2D->scaleFactor() / (Screen::dpi / 2.54f);
        return ToText(std::atan2(centimetres, kDistanceCm) * kRadToDeg * kDioptresPerDegree, 2);
    };
    return fmt::format("{} {}△,{} {}△", at.x < 0 ? "Eso" : "Exo", dioptres(at.x), at.y > 0 ? "Hyper" : "Hypo",
                       dioptres(at.y));
}

}  // namespace orvanta::simultaneous
