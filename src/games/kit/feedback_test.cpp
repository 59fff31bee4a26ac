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

}  // namespace
}  // namespace orvanta::kit
