#pragma once

#include <array>
#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orvanta {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Return, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Minus, Equals, Shift, Control, Alt, Count
};
// clang-format on

/// The first gamepad's axes, each -1..1 and exactly 0 at rest.
enum class PadAxis { X, Y, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth, Count };
inline constexpr int kPadButtons = 9;
inline constexpr int kPointerButtons = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its first button is down (id 0). Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
    bool finger = false;
};

/// The input of one frame. "Down" and "Up" are edges, true for exactly one frame.
class InputState {
public:
    bool KeyHeld(Key key) const { return keys_.held[static_cast<int>(key)]; }
    bool KeyDown(Key key) const { return keys_.down[static_cast<int>(key)]; }
    bool KeyUp(Key key) const { return keys_.up[static_cast<int>(key)]; }
    bool AnyKeyDown() const { return keys_.down.any(); }

    /// The first finger is also button 0, a second one button 1.
    bool PointerHeld(int button = 0) const { return buttons_.held[button]; }
    bool PointerDown(int button = 0) const { return buttons_.down[button]; }
    bool PointerUp(int button = 0) const { return buttons_.up[button]; }
    /// Stays where it was after a release.
    Vec2 pointer() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    float wheel() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool PadHeld(int button) const { return pad_.held[button]; }
    bool PadDown(int button) const { return pad_.down[button]; }
    bool PadUp(int button) const { return pad_.up[button]; }
    float Axis(PadAxis axis) const { return axes_[static_cast<int>(axis)]; }

    /// The text typed in this frame, and what an input method is still composing.
    const std::string& typed() const { return typed_; }
    const std::string& composition() const { return composition_; }

private:
    friend class InputPump;
    struct Switches {
        std::bitset<static_cast<int>(Key::Count)> held, down, up;
    };

    Switches keys_, buttons_, pad_;
    Vec2 pointer_, pointerDelta_;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::array<float, static_cast<int>(PadAxis::Count)> axes_{};
    std::string typed_, composition_;
};

/// What a game sees. A press that lands on the application's own interface (the in-game frame, a box, a panel), or
/// that comes while a `Modal` is shown, is not in it; nor is the rest of that press.
const InputState& Input();
/// Everything, for the application's own interface.
const InputState& RawInput();

/// While one of these is live, games get no new input.
class Modal : public Component {
public:
    static bool AnyShown();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// What the window, or a driver in its place, reports.
namespace input_event {
struct KeyChange {
    Key key;
    bool down;
};
struct MouseMove {
    Vec2 position;
};
struct MouseButton {
    int button;
    bool down;
    Vec2 position;
};
struct Wheel {
    float steps;
};
struct Finger {
    enum Action { Down, Move, Up } action;
    int id;
    Vec2 position;
};
struct PadButton {
    int button;
    bool down;
};
struct PadMove {
    PadAxis axis;
    float value;
};
struct Typed {
    std::string text;
};
struct Composing {
    std::string text;
};
}  // namespace input_event

using InputEvent = std::variant<input_event::KeyChange, input_event::MouseMove, input_event::MouseButton,
                                input_event::Wheel, input_event::Finger, input_event::PadButton, input_event::PadMove,
                                input_event::Typed, input_event::Composing>;

/// Queues an event for the next frame. Two edges of one key or button are spread over two frames, so none is lost.
void PostInput(InputEvent event);
/// Tells the guard how to find out whether a screen point lies on the application's own interface.
void SetShellHitTest(std::function<bool(Vec2)> test);

}  // namespace orvanta
