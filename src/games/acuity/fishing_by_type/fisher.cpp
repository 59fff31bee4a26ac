/*
 * Moves the boat while the hook rests, and runs the cast once a press starts it. The hook sinks,
 * turns at the sea bed or at a fish, and the cast ends when it is back above its rest. `casting_`
 * spans the whole trip, while a catch clears `armed_`.
 */
#include "fisher.h"

#include "core/gamepad/joystick_watcher.h"
#include "engine/ui/screen_space.h"

namespace orvanta::fishing_by_type {
namespace {

constexpr float kStickSpeed = 400;
constexpr float kSeaBed = 640;  // below the hook's rest
constexpr float kLineAtRest = 60;

}  // namespace

void Fisher::OnFrame() {
    if (!casting_) Steer();
    if (Input().PointerDown() || (Input().PadDown(0) && !QZController::UI->IsActiveJoyStick)) {
        kit::PlayEffect("sfx/whoosh");
        casting_ = armed_ = true;
    }
    if (casting_) MoveHook();
    if (armed_) TryCatch();
}

void Fisher::Steer() {
    Vec2 at = node().anchoredPosition();
    if (JoystickWatcher::IsUseJoySticks) {
        const float stick = JoystickWatcher::HValue != 0 ? JoystickWatcher::HValue : JoystickWatcher::XValue;
        at.x += stick * kStickSpeed * Time::delta();
    } else {
        at.x = ScreenToLocal(node().parent(), Input().pointer()).x;
    }
    node().At(at);
}

void Fisher::MoveHook() {
    // The hook's y is minus its depth: at y = -100, a step of 6 gives 106 going down and 94 coming
    // up.
    const float depth = hookSpeed_ * Time::delta() - hook.anchoredPosition().y;
    if (depth < 0) return TakeIn();
    if (depth >= kSeaBed) hookSpeed_ = -kHookSpeed;
    SetDepth(depth);
}

void Fisher::SetDepth(float depth) {
    hook.At(0, -depth);
    // The line grows with the depth, so its lower end keeps its distance from the hook.
    line.Size(line.size().x, kLineAtRest + depth);
}

void Fisher::TakeIn() {
    casting_ = armed_ = false;
    hookSpeed_ = kHookSpeed;
    SetDepth(0);
    bait.DestroyChildren();
}

void Fisher::CastAfresh() {
    TakeIn();
    casting_ = armed_ = true;
}

void Fisher::TryCatch() {
    for (Fish* fish : sea.FindAllInTree<Fish>()) {
        if (!ScreenRect(fish->node()).Overlaps(ScreenRect(hook))) continue;
        armed_ = false;
        hookSpeed_ = -kHookSpeed;
        // The fish must leave the sea before `onCatch`, since a finished level destroys everything
        // still in it. The list may be stale afterwards, hence the return.
        fish->HangOn(bait);
        return onCatch(fish->fishType);
    }
}

}  // namespace orvanta::fishing_by_type
