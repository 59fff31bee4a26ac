#include "games/kit/feedback.h"

#include "core/look/widgets.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

using KitJolt = WorldTest;

/// Out to the right and home again; quick repeats neither walk it away nor lengthen the jolt.
TEST_F(KitJolt, GoesOutAndBackFromWhereItStands) {
    const Node canvas = widgets::ScreenCanvas(Node::Create("Root"));
    const Node item = widgets::Box(canvas, "Item", {-300, 40, 100, 100}, palette::kRed).node();
    Tween jolt;
    Jolt(item, jolt);
    RunSeconds(0.1f);
    EXPECT_NEAR(item.anchoredPosition().x, -290, 0.5f);
    Jolt(item, jolt);
    RunSeconds(0.12f);
    EXPECT_EQ(item.anchoredPosition(), (Vec2{-300, 40}));
    EXPECT_FALSE(jolt.running());
    Jolt(item, jolt);
    EXPECT_TRUE(jolt.running());
}

using KitPulse = GameWorldTest;

/// A button that pulses when pressed comes back to its own size after every press, slow or quick, however many.
TEST_F(KitPulse, APressedButtonEndsAtItsOwnSize) {
    const Node canvas = widgets::ScreenCanvas(Node::Create("Root"));
    for (const float own : {1.f, 1.5f}) {
        Node button;
        button = widgets::IconButton(canvas, "Button", "icons/arrow_down", {0, 0, 250, 250}, [&button] {
                     Pulse(button);
                 }).node();
        button.SetScale(own);
        for (int press = 0; press < 25; ++press) {
            Tap(button);
            RunSeconds(press < 20 ? 0.4f : 0.05f);
        }
        RunSeconds(0.5f);
        EXPECT_NEAR(button.localScale().x, own, 1e-4f);
        button.DestroyNow();
    }
}

}  // namespace
}  // namespace orvanta::kit
