/*
 * Translates SDL's events into the engine's input events and posts them, with positions in screen
 * pixels counted from the bottom. `PostWindowInput` picks a helper by the event's type. Fingers,
 * held gamepad buttons and the open gamepad are remembered between events, because one report
 * alone does not tell a finger's number or where the direction pad points. Changes to and from the
 * background take a path of their own: the flag in `Application` is set at once, and listeners
 * hear of it at the end of a frame.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

using namespace input_event;

// Keys

// clang-format off
constexpr std::pair<SDL_Keycode, Key> kSingleKeys[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_KP_0, Key::Digit0},
    {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals},
    {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt}, {SDLK_RALT, Key::Alt}};
// clang-format on

struct KeyRun {
    // Both ends belong to the run. Keys are matched by their distance from `first`, so the `Key`
    // values from `firstKey` on must stand in the same order without gaps.
    SDL_Keycode first, last;
    Key firstKey;
};
// The keypad's 0 is missing because SDL numbers it after the keypad's 9; it has its own entry in
// `kSingleKeys`.
constexpr KeyRun kKeyRuns[] = {{SDLK_a, SDLK_z, Key::A},
                               {SDLK_0, SDLK_9, Key::Digit0},
                               {SDLK_KP_1, SDLK_KP_9, Key::Digit1},
                               {SDLK_F1, SDLK_F12, Key::F1}};

// For `SDLK_c` the distance from `SDLK_a` is 2, which gives `Key::A` + 2. A code found in neither
// table gives an empty result.
std::optional<Key> KeyOf(SDL_Keycode code) {
    for (const KeyRun& run : kKeyRuns)
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(static_cast<int>(run.firstKey) + (code - run.first));
    for (const auto& [single, key] : kSingleKeys)
        if (code == single) return key;
    return std::nullopt;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    // While a key is held the system sends it again and again; those repeats are dropped, so a
    // press is posted once.
    if (key && !event.repeat) PostInput(KeyChange{*key, event.state == SDL_PRESSED});
}

// Mouse and fingers

/// The centre of the pixel, counted from the bottom.
Vec2 MousePosition(int x, int y, float pixelsPerPoint) {
    // Half a point is added before scaling. On a screen 100 high with one pixel per point, the top
    // row, y = 0, becomes 99.5 and the bottom one, y = 99, becomes 0.5.
    return {(x + 0.5f) * pixelsPerPoint, Screen::height - (y + 0.5f) * pixelsPerPoint};
}

void PostMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
    // The place in this list is the engine's number: 0 left, 1 right, 2 middle. SDL counts the
    // middle button before the right one. Further buttons match nothing and post nothing.
    constexpr Uint8 kButtons[kPointerButtons] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    for (int button = 0; button < kPointerButtons; ++button)
        if (event.button == kButtons[button])
            PostInput(MouseButton{button, event.state == SDL_PRESSED, MousePosition(event.x, event.y, pixelsPerPoint)});
}

/// A finger gets the lowest free number, and keeps it until it is lifted.
void PostFinger(const SDL_TouchFingerEvent& event, Finger::Action action) {
    // The index is the finger's number and the content SDL's id for it; an empty slot is free. If
    // finger 0 is lifted while 1 stays down, the next touch becomes 0 and 1 keeps its number.
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    // A slot is taken just on a press. An eleventh finger finds none, and its moves and lifting
    // are then ignored too.
    if (slot == fingers.end() && action == Finger::Down)
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end()) return;
    *slot = action == Finger::Up ? std::nullopt : std::optional(event.fingerId);
    // The slot may have been emptied just above, but its place still gives the number to report.
    // SDL gives positions as fractions of the window from the top, hence `1 - event.y` and no
    // `pixelsPerPoint`.
    PostInput(Finger{action, static_cast<int>(slot - fingers.begin()), Vec2{event.x, 1 - event.y} * Screen::size()});
}

// The gamepad

constexpr float kDeadZone = 0.2f;

// The place in this list is the number that is posted, so Start is 7. Reordering it would change
// which button the program sees.
constexpr SDL_GameControllerButton kButtonOrder[kPadButtons] = {SDL_CONTROLLER_BUTTON_A,
                                                                SDL_CONTROLLER_BUTTON_B,
                                                                SDL_CONTROLLER_BUTTON_X,
                                                                SDL_CONTROLLER_BUTTON_Y,
                                                                SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                SDL_CONTROLLER_BUTTON_BACK,
                                                                SDL_CONTROLLER_BUTTON_START,
                                                                SDL_CONTROLLER_BUTTON_LEFTSTICK};
/// By SDL's axis: the left stick, the right stick, the triggers. Down is positive, also on the direction pad.
constexpr PadAxis kAxisOrder[SDL_CONTROLLER_AXIS_MAX] = {PadAxis::X,      PadAxis::Y,     PadAxis::Third,
                                                         PadAxis::Fourth, PadAxis::Ninth, PadAxis::Tenth};

/// Only the open gamepad reports anything.
SDL_GameController* gamepad = nullptr;
// Lets `PostPadButton` drop reports that change nothing, and work out a direction from two
// opposite buttons.
std::bitset<SDL_CONTROLLER_BUTTON_MAX> heldButtons;

void PostPadButton(int button, bool down) {
    // The range check must come first, since it guards the index into `heldButtons`. Unchanged
    // buttons end here, so `UpdateGamepad` can release them all and post just those that were
    // held.
    if (button >= SDL_CONTROLLER_BUTTON_MAX || heldButtons[button] == down) return;
    heldButtons[button] = down;
    for (int number = 0; number < kPadButtons; ++number)
        if (button == kButtonOrder[number]) return PostInput(PadButton{number, down});

    // Each direction pad axis is the difference of its two buttons: up alone gives 0 - 1 = -1, and
    // both together give 0. A button without a number also gets this far, and merely repeats the
    // current directions.
    const auto between = [](int low, int high) { return static_cast<float>(heldButtons[high] - heldButtons[low]); };
    PostInput(PadMove{PadAxis::Fifth, between(SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
    PostInput(PadMove{PadAxis::Sixth, between(SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
}

void PostPadAxis(int axis, int reading) {
    if (axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // What lies beyond the dead zone is stretched to the full range, so that the value starts from
    // 0 without a jump: a stick at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The negative end, -32768,
    // comes out slightly above 1 and is clamped before it gets its sign back.
    const float beyond = (std::abs(reading) / float{SDL_JOYSTICK_AXIS_MAX} - kDeadZone) / (1 - kDeadZone);
    PostInput(PadMove{kAxisOrder[axis], beyond > 0 ? std::copysign(Clamp01(beyond), static_cast<float>(reading)) : 0});
}

/// Lets go of all that an unplugged gamepad held, and takes the first one that is connected.
void UpdateGamepad() {
    if (gamepad && !SDL_GameControllerGetAttached(gamepad)) {
        // Clearing the pointer here lets the loop below take another gamepad in the same call.
        SDL_GameControllerClose(std::exchange(gamepad, nullptr));
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) PostPadButton(button, false);
        // Axis values are not remembered, so each one is posted as 0, whether or not it was off
        // centre.
        for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) PostPadAxis(axis, 0);
    }
    // A gamepad that is still attached is kept, even when another is plugged in. Joysticks that
    // SDL has no layout for are passed over, and a failed open moves on to the next.
    for (int device = 0; !gamepad && device < SDL_NumJoysticks(); ++device)
        if (SDL_IsGameController(device)) gamepad = SDL_GameControllerOpen(device);
}

// The background

void SetInBackground(bool background) {
    // Minimising and hiding may both be reported for one change; the second finds the flag already
    // set and stops here.
    if (std::exchange(Application::inBackground, background) == background) return;
    // The value is captured because the flag may have changed again by the time the frame ends.
    World::AtEndOfFrame([background] { Application::backgroundChanged(background); });
}

void NoteWindowState(Uint8 change) {
    // Other changes of the window, such as moving or resizing, leave the flag alone.
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) SetInBackground(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN) SetInBackground(false);
}

}  // namespace

void PostWindowInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_APP_DIDENTERBACKGROUND: return SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
        case SDL_WINDOWEVENT: return NoteWindowState(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        // Text comes apart from the keys: `PostKey` reports which key went down, and this the
        // characters that resulted.
        case SDL_TEXTINPUT: return PostInput(Typed{event.text.text});
        case SDL_TEXTEDITING: return PostInput(Composing{event.edit.text});
        case SDL_MOUSEMOTION:
            return PostInput(MouseMove{MousePosition(event.motion.x, event.motion.y, pixelsPerPoint)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button, pixelsPerPoint);
        case SDL_MOUSEWHEEL: return PostInput(Wheel{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, Finger::Down);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, Finger::Move);
        case SDL_FINGERUP: return PostFinger(event.tfinger, Finger::Up);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PostPadButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION: return PostPadAxis(event.caxis.axis, event.caxis.value);
        case SDL_CONTROLLERDEVICEADDED:
        // Both events lead to the same function, which looks for itself at what is attached.
        case SDL_CONTROLLERDEVICEREMOVED: return UpdateGamepad();
    }
}

// For a name it does not know SDL returns code 0, which is in neither table, so the result is
// empty.
std::optional<Key> Window::KeyNamed(const std::string& name) { return KeyOf(SDL_GetKeyFromName(name.c_str())); }

}  // namespace orvanta
