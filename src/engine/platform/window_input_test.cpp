/*
 * Feeds handmade SDL events to `PostWindowInput` and checks what a frame then sees: keys by name,
 * pointer and touch positions, gamepad values and changes of background. Most cases go through
 * `After`, which runs a frame, because posted input is read from the frame that follows. The
 * background test posts directly instead, to look at the state before a frame has run.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

class WindowInputTest : public WorldTest {
protected:
    static const InputState& After(SDL_Event event) {
        // Two pixels per point, so that a missing conversion shows up in the mouse positions.
        PostWindowInput(event, 2);
        RunFrames(1);
        return RawInput();
    }
};

TEST_F(WindowInputTest, KeysAreFoundByTheirNames) {
    // Covers the ends of runs, keys listed singly, two physical keys that share a `Key`, and an
    // unknown name.
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"Left", Key::Left}, {"Z", Key::Z},    {"7", Key::Digit7},         {"Keypad 9", Key::Digit9},
        {"F12", Key::F12},   {"Nonsense", {}}, {"Right Shift", Key::Shift}};
    for (const auto& [name, key] : cases) EXPECT_EQ(Window::KeyNamed(name), key) << name;
}

TEST_F(WindowInputTest, PositionsAreScreenPixelsFromTheBottom) {
    Window::Resize({400, 300});
    const SDL_Event press{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 10, .y = 20}};
    EXPECT_TRUE(After(press).PointerDown(1));
    // x is (10 + 0.5) * 2 = 21, and y is 300 - (20 + 0.5) * 2 = 259.
    EXPECT_EQ(RawInput().pointer(), (Vec2{21, 259}));

    After({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4711, .x = 0.25f, .y = 0.25f}});
    ASSERT_EQ(RawInput().touches().size(), 1u);
    // A touch is a fraction of the screen: 0.25 * 400 = 100 across, and (1 - 0.25) * 300 = 225 up.
    // The scale of 2 has no part in it.
    EXPECT_EQ(RawInput().touches()[0].position, (Vec2{100, 225}));
}

TEST_F(WindowInputTest, TheGamepadHasItsLayoutAndADeadZone) {
    const auto press = [](Uint8 button) {
        return SDL_Event{.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = button, .state = SDL_PRESSED}};
    };
    const auto move = [](Uint8 axis, Sint16 value) {
        return SDL_Event{.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = axis, .value = value}};
    };
    EXPECT_TRUE(After(press(SDL_CONTROLLER_BUTTON_START)).PadDown(7));
    EXPECT_EQ(After(press(SDL_CONTROLLER_BUTTON_DPAD_UP)).Axis(PadAxis::Sixth), -1);
    // This reading lies one step beyond the positive maximum, so it also checks the clamp.
    EXPECT_EQ(After(move(SDL_CONTROLLER_AXIS_LEFTX, -32768)).Axis(PadAxis::X), -1);
    // 3000 is about 0.09 of the full range, inside the dead zone of 0.2.
    EXPECT_EQ(After(move(SDL_CONTROLLER_AXIS_LEFTX, 3000)).Axis(PadAxis::X), 0);
    EXPECT_EQ(After(move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)).Axis(PadAxis::Tenth), 1);
}

TEST_F(WindowInputTest, GoingToTheBackgroundAndBackIsToldOnceEachBetweenFrames) {
    std::vector<bool> told;
    Application::backgroundChanged.Add([&](bool background) { told.push_back(background); });
    const auto window = [](Uint8 change) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}}; };
    // Three reports of the same change in a row: the flag is set from the first on, and the
    // listener must still be told once.
    for (const SDL_Event& event : {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN),
                                   SDL_Event{.type = SDL_APP_DIDENTERBACKGROUND}}) {
        PostWindowInput(event, 1);
        EXPECT_TRUE(Application::inBackground);
    }
    // Nothing has been told yet, because listeners are called at the end of a frame.
    EXPECT_THAT(told, testing::IsEmpty());
    RunFrames(1);
    PostWindowInput(window(SDL_WINDOWEVENT_RESTORED), 1);
    PostWindowInput(window(SDL_WINDOWEVENT_SHOWN), 1);
    RunFrames(1);
    EXPECT_THAT(told, testing::ElementsAre(true, false));
    EXPECT_FALSE(Application::inBackground);
}

}  // namespace
}  // namespace orvanta
