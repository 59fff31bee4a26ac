#include "figures.h"

#include "animal_frames.h"
#include "core/gamepad/joystick_watcher.h"

namespace orvanta::tss_002 {

void AnimalChose::OnStarted() { Random().Pick(node().children()).Show(); }

void AinmalControlelr::OnFrame() {
    constexpr float kXMin = -960, kXMax = -954;
    if (node().position().x <= kXMin) direction_ = 1;
    if (node().position().x >= kXMax) direction_ = -1;
    node().MoveBy(Vec2{direction_ * ktdw::Instance->speed * Time::delta(), 0});
}

void MoveController::OnStarted() {
    const auto check = TreatManager::AdjustSetting("simultaneousvisioncheck");
    const bool dimmed = check.mainEye == "右眼为主导眼" || check.mainEye == "右眼被抑制";
    // Where the frame is drawn through eye copies, the contrast trainer dims the left eye's copy already; the frame's
    // own opacity would dim it a second time, to the square of the contrast.
    const bool dimmedByTheEye = stereo_type::HasTwoEyes(SteroController::steroType);
    node().Get<SpriteRenderer>().color.a = dimmed && !dimmedByTheEye ? check.Alpha : 1;
}

void MoveController::OnFrame() {
    using Pad = JoystickWatcher;
    const ktdw& game = *ktdw::Instance;
    const bool left = game.isBtnLeftPress || Input().KeyHeld(Key::A) || Input().KeyHeld(Key::Left) || Pad::XValue < 0 ||
                      Pad::HValue < 0;
    const bool right = game.isBtnRightPress || Input().KeyHeld(Key::D) || Input().KeyHeld(Key::Right) ||
                       Pad::XValue > 0 || Pad::HValue > 0;
    node().MoveBy(Vec2{(right - left) * speed * Time::delta(), 0});
}

void TriggerDecide::OnTriggerStay(const Contact&) { ktdw::Instance->isTrigger = true; }

void TriggerDecide::OnTriggerExit(const Contact&) { ktdw::Instance->isTrigger = false; }

}  // namespace orvanta::tss_002
