/*
 * Polls the gamepad once a frame and turns it into shared values, flags and calls to action slots.
 * `OnFrame` first works out whether a modal covers the game, then reads directions, triggers and
 * buttons in that order. While the slots are guarded, directions and the A and B buttons go to the
 * top `PadMenu` instead. Queued answers for A and B come before both the slot and the menu.
 */
#include "core/gamepad/joystick_watcher.h"

#include "core/gamepad/pad_menu.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr int kButtonA = 0, kButtonB = 1, kButtonX = 2, kButtonY = 3, kButtonSelect = 6, kButtonStart = 7;

/// Some gamepads rest at this reading instead of 0.
constexpr float kRestReading = 0.0108f, kRestTolerance = 0.00005f;
/// A released direction waits this close to its next step, so that a new push steps at once.
constexpr float kPrecharge = 0.01f;

float Deflection(PadAxis axis) {
    const float reading = RawInput().Axis(axis);
    // Filters one idle value of either sign, not a dead zone: 0.0108 and -0.0108 become 0, while
    // 0.005 passes as it is.
    return std::abs(std::abs(reading) - kRestReading) > kRestTolerance ? reading : 0;
}

/// Takes a copy, because an action may replace its own slot.
void Run(JoystickWatcher::Action action) {
    if (action) Guarded({}, action);
}

/// False when nothing was waiting.
bool Drain(std::queue<JoystickWatcher::Action>& queue) {
    if (queue.empty()) return false;
    while (!queue.empty()) {
        // Takes the action out before running it, since an answer may change this queue, as
        // closing a box does. Actions queued meanwhile run in the same press.
        JoystickWatcher::Action action = std::move(queue.front());
        queue.pop();
        Run(std::move(action));
    }
    return true;
}

}  // namespace

void JoystickWatcher::RemovAllAction() {
    for (Action* slot : {&OnADown, &OnBDown, &OnXDown, &OnYDown, &On6Down, &On7Down, &OnAUp, &OnBUp, &OnLeft, &OnRight,
                         &OnUp, &OnDown})
        *slot = nullptr;
    OnADownQueue = {};
    OnBDownQueue = {};
}

void JoystickWatcher::OnCreated() { IsUseJoySticks = false; }

void JoystickWatcher::OnFrame() {
    // Checked ahead of the buttons, so a frame with both a pointer press and a gamepad press ends
    // with the gamepad in use.
    for (int button = 0; button < kPointerButtons; ++button)
        if (RawInput().PointerDown(button)) IsUseJoySticks = false;

    const bool gameCovered = owner != Owner::Screen && Modal::AnyShown();
    // An owner other than Screen and Game would lose its values and flags under a modal, but keep
    // its slots.
    const bool slotsGuarded = gameCovered && owner == Owner::Game;
    // Runs even when the game is covered, because a menu needs the steps. The values and flags are
    // cleared after it, so code that polls them sees a gamepad at rest.
    ReadDirections(slotsGuarded);
    if (gameCovered) {
        XValue = YValue = HValue = VValue = 0;
        IsHandingX = IsHandingY = isLeft = isRight = isUp = isDown = false;
    } else {
        // Runs on every frame in which the trigger is off zero, not once per press.
        if (RawInput().Axis(PadAxis::Ninth) != 0) Run(OnL2Press);
        if (RawInput().Axis(PadAxis::Tenth) != 0) Run(OnR2Press);
    }
    ReadButtons(slotsGuarded);
}

/// Counts real time: menus are worked while the game is paused.
bool JoystickWatcher::Repeats(Direction direction) {
    repeat_[direction] += Time::unscaledDelta();
    if (repeat_[direction] < SticksDelta) return false;
    repeat_[direction] = 0;
    return true;
}

void JoystickWatcher::ReadDirections(bool guarded) {
    XValue = Deflection(PadAxis::X);
    YValue = Deflection(PadAxis::Y);
    HValue = RawInput().Axis(PadAxis::Fifth);
    // Negated so that up is positive, unlike `YValue`, where up is negative.
    VValue = -RawInput().Axis(PadAxis::Sixth);
    IsHandingX = XValue != 0;
    IsHandingY = YValue != 0;

    // The larger deflection wins, so 0.4 across and 1 along steps only along. An exact tie keeps
    // both, and a full diagonal steps both ways.
    const bool padAcross = std::abs(HValue) >= std::abs(VValue), padAlong = std::abs(VValue) >= std::abs(HValue);
    // The flags and slots are held by reference, so writing to an entry changes the shared members
    // themselves.
    const struct {
        Direction direction;
        bool stick, pad;
        bool& flag;
        Action& slot;
        int menuStep;
    } pushes[] = {
        {kLeft, XValue < 0, padAcross && HValue < 0, isLeft, OnLeft, -1},
        {kRight, XValue > 0, padAcross && HValue > 0, isRight, OnRight, 1},
        {kUp, YValue < 0, padAlong && VValue > 0, isUp, OnUp, 0},
        {kDown, YValue > 0, padAlong && VValue < 0, isDown, OnDown, 0},
    };
    for (const auto& push : pushes) {
        // Stick and pad share one counter per direction, which grows only while one of them is
        // pushed. The flag is true just on frames that step. The stick sets the flag alone; the
        // pad also runs the slot or moves the menu.
        push.flag = push.stick && Repeats(push.direction);
        if (!push.pad || !Repeats(push.direction)) continue;
        push.flag = true;
        if (!guarded) {
            Run(push.slot);
        } else if (PadMenu* menu = PadMenu::Top()) {
            menu->Move(push.menuStep);
        }
    }

    // Charges again only when stick and pad both rest on this axis. The counter then lacks 0.01
    // seconds, so a push steps in its first frame if that lasts longer, as at 60 frames a second,
    // and otherwise a frame or so later.
    if (!IsHandingX && HValue == 0) repeat_[kLeft] = repeat_[kRight] = SticksDelta - kPrecharge;
    if (!IsHandingY && VValue == 0) repeat_[kUp] = repeat_[kDown] = SticksDelta - kPrecharge;
}

void JoystickWatcher::ReadButtons(bool guarded) {
    const InputState& raw = RawInput();
    for (int button = 0; button < kPadButtons; ++button)
        if (raw.PadDown(button)) IsUseJoySticks = true;

    // A game hears the release of just those presses that it has heard.
    const InputState& released = owner == Owner::Game ? Input() : raw;
    // Stays null when the slots are live, so a press reaches either the slot or the menu, not
    // both.
    const Ref<PadMenu> menu = guarded ? PadMenu::Top() : nullptr;

    // The queue is tried even while guarded, because the boxes that fill it are modal themselves.
    // If anything was waiting, the slot and the menu do not get this press.
    if (raw.PadDown(kButtonA) && !Drain(OnADownQueue)) {
        if (!guarded) Run(OnADown);
        if (menu) menu->Press();
    }
    if (released.PadUp(kButtonA)) Run(OnAUp);
    if (raw.PadDown(kButtonB) && !Drain(OnBDownQueue)) {
        if (!guarded) Run(OnBDown);
        if (menu) Run(menu->dismiss);
    }
    if (released.PadUp(kButtonB)) Run(OnBUp);

    // Over a game, `OnXDown` and `On7Down` are the frame's keys, which stay live beside its panels.
    if (raw.PadDown(kButtonX)) Run(OnXDown);
    // Y runs its own slot first and then the one it shares with Start, so a single press can
    // trigger two actions.
    if (raw.PadDown(kButtonY)) {
        if (!guarded) Run(OnYDown);
        Run(On7Down);
    }
    if (raw.PadDown(kButtonSelect) && !guarded) Run(On6Down);
    if (raw.PadDown(kButtonStart)) Run(On7Down);
}

}  // namespace orvanta
