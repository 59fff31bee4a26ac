/*
 * Posts raw input events and runs frames, so that the watcher reads them as it would in play.
 * Actions append letters to `heard`, which records what ran and in what order. The cases cover
 * idle readings, repeating directions, queued actions, modal panels and the focus.
 */
#include "core/gamepad/joystick_map_action.h"
#include "core/gamepad/joystick_watcher.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using Pad = JoystickWatcher;

class Gamepad : public WorldTest {
protected:
    void SetUp() override {
        Node::Create("Gamepad").Add<JoystickWatcher>();
        RunFrames(1);
    }

    // An axis keeps its value until the next event, so one event with 30 frames makes a held push.
    static void Tilt(PadAxis axis, float value, int frames = 1) {
        PostInput(input_event::PadMove{axis, value});
        RunFrames(frames);
    }
    // Gives the press and the release a frame each, so that the watcher sees both.
    static void Press(int button) {
        for (const bool down : {true, false}) {
            PostInput(input_event::PadButton{button, down});
            RunFrames(1);
        }
    }
    Pad::Action Notes(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(Gamepad, TheStickRestsAtZeroAndAtItsIdleReading) {
    // 0.01084 is 0.00004 from the idle reading and counts as rest; 0.0109 is 0.0001 away, beyond
    // the tolerance, and passes unchanged.
    for (const auto& [reading, value] : {std::pair{0.f, 0.f}, {-0.0108f, 0}, {0.01084f, 0}, {0.0109f, 0.0109f}}) {
        Tilt(PadAxis::X, reading);
        EXPECT_EQ(Pad::XValue, value);
        EXPECT_EQ(Pad::IsHandingX, value != 0);
    }
}

TEST_F(Gamepad, EveryShortPressStepsAndAHeldOneRepeatsEvenWhilePaused) {
    Time::scale = 0;
    Pad::OnLeft = Notes('L');
    for (int press = 0; press < 3; ++press) {
        Tilt(PadAxis::Fifth, -1);
        EXPECT_TRUE(Pad::isLeft);
        // The frame at rest charges the repeat counter again, which is why the next short press
        // steps at once.
        Tilt(PadAxis::Fifth, 0);
        EXPECT_FALSE(Pad::isLeft);
    }
    Tilt(PadAxis::Fifth, -1, 30);
    // Three short presses give three letters, and the held push gives three more: one at once and
    // two repeats.
    EXPECT_EQ(heard, "LLLLLL");

    Tilt(PadAxis::Fifth, 0);
    Tilt(PadAxis::X, -1);
    EXPECT_TRUE(Pad::isLeft);
    EXPECT_EQ(heard.size(), 6u) << "the stick only sets the flag";
}

TEST_F(Gamepad, QueuedActionsTakeAPressBeforeTheSlot) {
    Pad::OnADown = Notes('A');
    Pad::OnYDown = Notes('Y');
    Pad::On7Down = Notes('7');
    Pad::OnADownQueue.push(Notes('1'));
    // This action queues another while the queue is being emptied, and the same press runs that
    // one too. The second press therefore finds the queue empty and reaches the slot. Y then runs
    // its own slot followed by `On7Down`.
    Pad::OnADownQueue.push([this] { Pad::OnADownQueue.push(Notes('2')); });
    for (const int button : {0, 0, 3}) Press(button);
    EXPECT_EQ(heard, "12AY7");

    EXPECT_TRUE(Pad::IsUseJoySticks);
    PostInput(input_event::MouseButton{0, true, {}});
    RunFrames(1);
    EXPECT_FALSE(Pad::IsUseJoySticks);
}

TEST_F(Gamepad, AModalKeepsEverythingButTheFramesKeysFromAGame) {
    Pad::owner = Pad::Owner::Game;
    // Each of these slots must stay silent under the panel, so a single g in the result would fail
    // the test.
    Pad::OnADown = Pad::OnAUp = Pad::OnBDown = Pad::OnYDown = Pad::OnRight = Pad::OnL2Press = Notes('g');
    Pad::OnXDown = Notes('X');
    Node::Create("Panel").Add<Modal>();

    for (const int button : {0, 1, 2, 3}) Press(button);
    Tilt(PadAxis::Ninth, 1);
    Tilt(PadAxis::Fifth, 1);
    EXPECT_EQ(heard, "X");
    EXPECT_FALSE(Pad::isRight);
    EXPECT_EQ(Pad::HValue, 0);
}

TEST_F(Gamepad, TheFocusFollowsItsLinksAndTakesButtonAWithIt) {
    auto first = JoystickMapAction::Init(Notes('<'), Notes('x'), Notes('1'));
    auto second = JoystickMapAction::Init(Notes('>'), {}, Notes('2'));
    first->right = second;
    second->left = first;
    JoystickMapAction::BindMoves();
    JoystickMapAction::Focus(first);

    // The first push leaves `first` ("x") and selects `second` (">"). The second push finds no
    // neighbour on the right and changes nothing.
    for (int press = 0; press < 2; ++press) {
        Tilt(PadAxis::Fifth, 1);
        Tilt(PadAxis::Fifth, 0);
    }
    Press(0);
    EXPECT_EQ(heard, "<x>2");
    EXPECT_EQ(JoystickMapAction::prevNode, first);
}

}  // namespace
}  // namespace orvanta
