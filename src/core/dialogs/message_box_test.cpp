/*
 * Drives message boxes by touch and gamepad in a booted app. The actions append their names to
 * `ran`, so one string shows which answers ran and in what order.
 */
#include "core/dialogs/message_box.h"

#include "core/gamepad/joystick_watcher.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

class Boxes : public AppTest {
protected:
    // The values 0 and 1 are the button numbers that the watcher reads as A and B.
    enum PadButton { kA, kB };

    void SetUp() override {
        Boot();
        // Stands for the screen behind the boxes: "screen;" in the result means that a press found
        // no queued answer.
        JoystickWatcher::OnADown = Note("screen");
    }

    std::function<void()> Note(std::string what) {
        return [this, what] { ran += what + ";"; };
    }

    void Ask(const std::string& name) {
        MessageBox::ShowMessageBox(name, Note(name + " ok"), Note(name + " close"), MessageBox::Style::OKAndClose);
        Step(0.3f);
    }

    std::string ran;
};

TEST_F(Boxes, OnlyTheNewestTakesPresses) {
    Ask("first");
    Ask("second");
    Tap("Close");
    EXPECT_FALSE(FindControl("SignIn"));
    Tap("OK");
    EXPECT_EQ(ran, "second close;first ok;");
    EXPECT_TRUE(FindControl("SignIn"));
}

TEST_F(Boxes, AClosedBoxNeitherAnswersNorSwallowsALaterPress) {
    Ask("touched");
    Tap("Close");
    // Closing by touch has also removed the box's A answer, so this press reaches the screen.
    Pad(kA);
    Ask("declined");
    Pad(kB);
    Pad(kA);
    EXPECT_EQ(ran, "touched close;screen;declined close;screen;");
}

TEST_F(Boxes, OnePressOfAAnswersAllOpenBoxesOldestFirst) {
    Ask("first");
    Ask("second");
    // A single press empties the whole queue, first in, first out.
    Pad(kA);
    EXPECT_EQ(ran, "first ok;second ok;");
    EXPECT_FALSE(Modal::AnyShown());
}

TEST_F(Boxes, ABoxOutlastsTheLoadingAnimation) {
    MessageBox::ShowLoadingAni();
    // Index 9 lies beyond the layouts, so this also covers the fall back to the common box.
    const auto box = MessageBox::Show0({.boxUnit = 9, .msg = "upload failed"});
    MessageBox::CloseLoadingAni();
    Step(0.3f);
    EXPECT_TRUE(ShowsText("upload failed"));
    EXPECT_TRUE(Modal::AnyShown());

    MessageBox::Close(box);
    MessageBox::Close(box);
    EXPECT_FALSE(Modal::AnyShown());
}

}  // namespace
}  // namespace orvanta
