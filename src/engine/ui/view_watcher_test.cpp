/*
 * Moves objects in and out of view, runs a frame after each move, and counts the events. The
 * counts are running totals per node name, so an unchanged number means that no further event
 * came.
 */
#include "engine/ui/view_watcher.h"

#include "engine/render/camera.h"
#include "tests/support/ui_test.h"

namespace orvanta {
namespace {

class ViewWatcherTest : public UiTest {
protected:
    int Lefts(Node node) {
        RunFrames(1);
        return lefts_[node.name()];
    }
    Node Watched(Node node) {
        node.Add<ViewWatcher>().onLeftView.Add([this, name = node.name()] { ++lefts_[name]; });
        return node;
    }

private:
    std::map<std::string, int> lefts_;
};

TEST_F(ViewWatcherTest, TellsOnceWhenTheBoundsLeaveEveryCamera) {
    Node::Create("Left").At(0, 0, -10).Add<Camera>();  // sees x from -8.9 to 8.9
    auto& right = Node::Create("Right").At(20, 0, -10).Add<Camera>();
    const Node fish = Watched(Node::Create("Fish").At(40, 0).Size(2, 2));
    EXPECT_EQ(Lefts(fish), 0) << "it was never seen";
    // The right camera sees x from about 11.1 to 28.9. At 9.5 the fish spans 8.5 to 10.5 and still
    // reaches into the left view.
    for (float x : {0.f, 15.f, 9.5f}) EXPECT_EQ(Lefts(fish.At(x, 0)), 0) << x;
    EXPECT_EQ(Lefts(fish.At(40, 0)), 1);
    EXPECT_EQ(Lefts(fish), 1);

    EXPECT_EQ(Lefts(fish.At(15, 0)), 1);
    // The fish stays put, but the only camera that showed it stops drawing its layer.
    right.cullingMask = MaskOf(5);
    EXPECT_EQ(Lefts(fish), 2);
    // No frame runs while it is at the origin.
    fish.Hide().At(0, 0);
    fish.Show().At(0, 40);
    EXPECT_EQ(Lefts(fish), 2) << "it was not seen since it was shown";
}

TEST_F(ViewWatcherTest, AUIObjectLeavesItsCanvasScreen) {
    const Node ball = Watched(Box(canvas, "Ball"));
    EXPECT_EQ(Lefts(ball.At(1000, 0)), 0);
    EXPECT_EQ(Lefts(ball.At(1100, 0)), 1);
    EXPECT_EQ(Lefts(ball.At(0, -500)), 1);
    EXPECT_EQ(Lefts(ball.At(0, -600)), 2);
}

}  // namespace
}  // namespace orvanta
