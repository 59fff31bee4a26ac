/*
 * Queues raw events, runs whole frames and checks what games then read from `Input`, with
 * `RawInput` as the unfiltered counterpart. The number passed to `RunFrames` matters, since a down
 * or up edge is expected in one particular frame.
 */
#include "engine/scene/input.h"

#include "tests/support/world_test.h"

namespace orvanta {

using namespace input_event;
using InputTest = WorldTest;

TEST_F(InputTest, APressWithinOneFrameGivesBothEdgesWhereTheyHappened) {
    PostInput(MouseButton{0, true, {10, 10}});
    PostInput(MouseButton{0, false, {20, 10}});
    RunFrames(1);
    EXPECT_TRUE(Input().PointerDown());
    EXPECT_EQ(Input().pointer(), Vec2(10, 10));
    EXPECT_EQ(Input().touches().at(0).phase, TouchPhase::Began);
    // The release was queued together with the press but is expected one frame later, so a fast
    // click still shows both edges.
    RunFrames(1);
    EXPECT_TRUE(Input().PointerUp() && !Input().PointerDown());
    RunFrames(1);
    EXPECT_FALSE(Input().PointerUp());
    EXPECT_TRUE(Input().touches().empty());
    EXPECT_EQ(Input().pointer(), Vec2(20, 10));
}

TEST_F(InputTest, ASecondFingerIsButtonOne) {
    PostInput(Finger{Finger::Down, 4, {1, 1}});
    PostInput(Finger{Finger::Down, 9, {2, 2}});
    // Ids 4 and 9 become buttons 0 and 1 in order of arrival. The second press is expected in the
    // second frame, when the first is already held.
    RunFrames(2);
    EXPECT_TRUE(Input().PointerHeld(0) && Input().PointerDown(1));
    EXPECT_EQ(Input().pointer(), Vec2(1, 1));
}

TEST_F(InputTest, GamesSeeNothingOfAPressOnTheShellOrUnderAModal) {
    SetShellHitTest([](Vec2 point) { return point.x > 100; });
    PostInput(MouseButton{0, true, {150, 0}});
    // The press began on the shell (150 > 100), so the move and release at x = 50 must stay hidden
    // too.
    PostInput(MouseMove{{50, 0}});
    PostInput(MouseButton{0, false, {50, 0}});
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        EXPECT_FALSE(Input().PointerDown() || Input().PointerHeld() || Input().PointerUp());
        EXPECT_TRUE(Input().touches().empty());
        EXPECT_EQ(Input().pointer(), Vec2(0, 0));
    }

    const Node panel = Node::Create("panel").With<Modal>();
    PostInput(KeyChange{Key::Space, true});
    RunFrames(1);
    EXPECT_TRUE(RawInput().KeyDown(Key::Space));
    EXPECT_FALSE(Input().KeyDown(Key::Space));
    // The key was never released, yet hiding the modal must not turn it into a held key for the
    // game.
    panel.Hide();
    RunFrames(1);
    EXPECT_FALSE(Input().KeyHeld(Key::Space));

    PostInput(MouseButton{0, true, {50, 5}});
    RunFrames(1);
    EXPECT_TRUE(Input().PointerDown());
    EXPECT_EQ(Input().pointer(), Vec2(50, 5));
}

}  // namespace orvanta
