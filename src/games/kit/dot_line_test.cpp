/*
 * Tests the judging of a traced figure by plain numbers, and the drawing of a DotLine through a
 * real camera. FigureTrace sums the moves it is given, so the expectations within a test build on
 * the earlier ones. The drawing tests share a fixture that sets the static camera which DotLine
 * reads.
 */
#include "games/kit/dot_line.h"

#include "engine/render/camera.h"
#include "games/kit/figure_trace.h"
#include "stereo/stereo_controller.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

TEST(FigureTrace, AQuarterMayStray) {
    FigureTrace judge;
    judge.pointList = {{0, 0}};
    judge.minDistance = 400;
    // A move is judged by where it starts: 59 from the figure's point is near enough, though the
    // end is far off.
    judge.Follow({59, 0}, {359, 0});
    EXPECT_FALSE(judge.wins()) << "too short";
    // Starts too far away, so 100 of 400 have strayed: exactly a quarter, which still wins.
    judge.Follow({60, 0}, {160, 0});
    EXPECT_TRUE(judge.wins());
    // Now 101 of 401 have strayed, just over a quarter.
    judge.Follow({160, 0}, {161, 0});
    EXPECT_FALSE(judge.wins());
}

TEST(FigureTrace, AimsAtAShareOfTheFiguresLengthWithinItsReach) {
    FigureTrace judge;
    judge.reach = 10;
    // The figure is 50 + 60 = 110 long, and half of that is 55.
    judge.Aim({{0, 0}, {30, 40}, {30, 100}}, 0.5f);
    EXPECT_EQ(judge.minDistance, 55);
    EXPECT_FALSE(judge.wins()) << "nothing traced";
    // Starts 9 from the first point, within the reach of 10, and is 56 long.
    judge.Follow({0, 9}, {0, 65});
    EXPECT_TRUE(judge.wins());
    judge.Follow({0, 11}, {0, 40});
    EXPECT_FALSE(judge.wins()) << "29 of 85 strayed";
}

class DrawnDotLine : public WorldTest {
protected:
    DrawnDotLine() {
        camera_ = Node::Create("Camera").With<Camera>().Get<Camera>();
        SteroController::CurrentCamera = camera_;
    }
    // The camera pointer is static and would otherwise outlast this test's world.
    ~DrawnDotLine() override { SteroController::CurrentCamera = {}; }

    static DotLine& NewLine(float step) {
        // The LineRenderer must be there, as DotLine draws through the one on its own node.
        auto& line = Node::Create("Line").With<LineRenderer>().Add<DotLine>();
        line.step = step;
        return line;
    }
    Vec3 OnPlane(Vec2 screen) const { return {camera_->ScreenToPlane(screen), 0}; }

    Ref<Camera> camera_;
};

TEST_F(DrawnDotLine, FollowsThePointerOnThePlaneInStepsOfItsOwn) {
    // At the camera's size, 108 pixels make one unit.
    DotLine& coarse = NewLine(0.5f);
    DotLine& fine = NewLine(0);
    for (DotLine* line : {&coarse, &fine}) {
        line->Begin({960, 540});
        for (float x = 970; x <= 1080; x += 10) line->To({x, 540});
    }
    // A step of 0.5 is 54 pixels: 1010 is 50 from the start and is skipped, 1020 is 60 away and is
    // kept, and so on to 1080.
    EXPECT_THAT(coarse.points(), testing::ElementsAre(OnPlane({960, 540}), OnPlane({1020, 540}), OnPlane({1080, 540})));
    EXPECT_EQ(fine.points().size(), 13u);
    EXPECT_EQ(fine.points().back(), OnPlane({1080, 540}));

    fine.Begin({0, 0});
    EXPECT_THAT(fine.points(), testing::ElementsAre(OnPlane({0, 0}))) << "begun anew";
    fine.Join({{1, 2, 0}, {3, 4, 0}});
    EXPECT_EQ(fine.points().size(), 2u);
    fine.Clear();
    // After Clear a line can go on without Begin.
    fine.To({10, 10});
    EXPECT_THAT(fine.points(), testing::ElementsAre(OnPlane({10, 10})));
}

}  // namespace
}  // namespace orvanta::kit
