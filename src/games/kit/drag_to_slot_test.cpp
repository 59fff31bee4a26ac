/*
 * Drives DragToSlot with simulated pointer input inside a running scene. Each item gets a canvas
 * of its own, with one slot that takes it and one that refuses it, and its events raise the
 * fixture's counters. The tests compare those counters and the item's resting position after drops
 * on, near and off the slots, during a pause, and while hidden.
 */
#include "games/kit/drag_to_slot.h"

#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {
namespace {

// The slots and the home lie 300 or more apart, far beyond the snap distance of 80, so no drop is
// near two of them.
const Vec2 kHome{-300, 0}, kTarget{300, 0}, kWrongSlot{0, 300};

class DraggedToSlots : public AppTest {
protected:
    /// Any scene in the frame will do as the host, and this one is in every build.
    void SetUp() override { Enter("video_simultaneous"); }

    DragToSlot& NewItem(float lift = 0) {
        const Node canvas = widgets::ScreenCanvas(SceneManager::game_curr, "Own", 100);
        Image& box = widgets::Box(canvas, "Item", {kHome.x, kHome.y, 100, 100}, palette::kRed);
        box.raycastTarget = true;
        auto& item = box.node().Add<DragToSlot>();
        item.target = kTarget;
        item.wrongSlots = {kWrongSlot};
        item.snapDistance = 80;
        item.lift = lift;
        item.onPlaced.Add([this] { ++placed; });
        item.onRefused.Add([this] { ++refused; });
        StepFrames(2);
        return item;
    }
    Vec2 ScreenOf(const DragToSlot& item, Vec2 local) const { return LocalToScreen(item.node().parent(), local); }
    // Grabs the item at its own screen point, so that `local` is where its anchored position
    // lands.
    void DropAt(const DragToSlot& item, Vec2 local) { Drag(ScreenPointOf(item.node()), ScreenOf(item, local), 0.05f); }

    int placed = 0, refused = 0;
};

TEST_F(DraggedToSlots, StaysOnlyOnItsOwnSlotAndGoesBackFromAnyOtherDrop) {
    const struct {
        float lift;
        Vec2 drop;
        bool placed, refused;
    } cases[] = {
        {0, kTarget + Vec2{79, 0}, true, false},
        {0, kTarget + Vec2{0, -81}, false, false},
        {60, kTarget + Vec2{52, 0}, true, false},  // 52 and 60 make 79
        {60, kTarget + Vec2{56, 0}, false, false},
        {0, kWrongSlot + Vec2{20, 20}, false, true},
        {0, {0, 0}, false, false},
    };
    // Without lift, 79 is within 80 and 81 is not. With a lift of 60, 56 sideways makes about 82
    // and misses. The drop by the wrong slot is about 28 from it, and the one at the centre is 300
    // from both slots, so it goes back without being refused.
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.drop.x << ", " << test.drop.y << " lifted " << test.lift);
        placed = refused = 0;
        DragToSlot& item = NewItem(test.lift);
        DropAt(item, test.drop);
        EXPECT_EQ(item.node().anchoredPosition(), test.placed ? kTarget : kHome);
        EXPECT_EQ(item.placed(), test.placed);
        // The counter is an int, so an event raised twice would fail here too.
        EXPECT_EQ(placed, test.placed);
        EXPECT_EQ(refused, test.refused);
        EXPECT_FALSE(item.held());
        // Removes the whole canvas, so that the next case's item does not share the spot with this
        // one.
        item.node().parent().DestroyNow();
    }
}

TEST_F(DraggedToSlots, IsHeldByThePointWhereItWasTakenAndAPlacedOneStays) {
    DragToSlot& item = NewItem();
    // Taken 30 right of and 20 above its anchored position, a gap that must last through the drag:
    // with the pointer at (0, -200) the item is at (-30, -220).
    PointerDown(ScreenOf(item, kHome + Vec2{30, 20}));
    PointerMove(ScreenOf(item, {0, -200}));
    StepFrames(1);
    EXPECT_TRUE(item.held());
    EXPECT_LT(glm::distance(item.node().anchoredPosition(), Vec2{-30, -220}), 0.5f);
    // The same gap again, so the item itself comes down exactly on the target.
    PointerUp(ScreenOf(item, kTarget + Vec2{30, 20}));
    EXPECT_EQ(item.node().anchoredPosition(), kTarget);

    // A placed item ignores the press, so this drag neither moves it nor counts again.
    DropAt(item, kHome);
    EXPECT_EQ(item.node().anchoredPosition(), kTarget);
    EXPECT_EQ(placed, 1);
}

TEST_F(DraggedToSlots, GoesBackWhenDroppedWhileTheGameIsPausedOrWhenHiddenWhileHeld) {
    DragToSlot& item = NewItem();
    // With time stopped even a drop right on the target is no move.
    Time::scale = 0;
    DropAt(item, kTarget);
    Time::scale = 1;
    EXPECT_EQ(item.node().anchoredPosition(), kHome);
    EXPECT_FALSE(item.placed());

    PointerDown(ScreenPointOf(item.node()));
    PointerMove(ScreenOf(item, kTarget));
    // Hiding a held item sends it home and ends the grip, so the release that follows finds
    // nothing to drop, although it is over the target.
    item.node().Hide();
    PointerUp(ScreenOf(item, kTarget));
    item.node().Show();
    StepFrames(2);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(item.node().anchoredPosition(), kHome);
}

TEST_F(DraggedToSlots, CanMissAtItsReachCallEveryMissWrongAndBeSentBackFromItsSlot) {
    DragToSlot& item = NewItem();
    item.snapAtEdge = false;
    item.everyMissIsWrong = true;
    // 90 is beyond the reach and far from the wrong slot, so it is `everyMissIsWrong` that makes
    // this a refusal.
    DropAt(item, kTarget + Vec2{0, 90});
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(item.node().anchoredPosition(), kHome);
    // 79 is still under 80, so the strict comparison accepts it.
    DropAt(item, kTarget + Vec2{0, 79});
    EXPECT_TRUE(item.placed());
    EXPECT_EQ(refused, 1);
    // Goes to the position given here, not to the one it was dragged from.
    item.SendBack(kHome + Vec2{10, 0});
    EXPECT_FALSE(item.placed());
    EXPECT_EQ(item.node().anchoredPosition(), (kHome + Vec2{10, 0}));
    // Sending it back cleared the placed state, so it can be dragged and placed a second time.
    DropAt(item, kTarget);
    EXPECT_EQ(placed, 2);
}

}  // namespace
}  // namespace orvanta::kit
