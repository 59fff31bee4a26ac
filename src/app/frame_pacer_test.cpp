/*
 * Feeds FramePacer invented clock readings, so the frame rate, the catch-up limit and the drawing
 * rate are checked without waiting for real time.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
    for (int hertz : {7, 30, 60, 144}) {
        FramePacer pacer(0);
        int frames = 0;
        for (int drawing = 0; drawing <= 10 * hertz; ++drawing) frames += pacer.TakeDueFrames(1.0 * drawing / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
}

TEST(FramePacer, CatchesUpOnlySoFarAndNeverOnDroppedTime) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.TakeDueFrames(5), 20);
    // The long gap moved the next frame to 5, not to 20 frames after 0, so one frame is due here
    // and the one after at about 5.017.
    EXPECT_EQ(pacer.TakeDueFrames(5.001), 1);
    pacer.Drop(3);
    EXPECT_EQ(pacer.TakeDueFrames(8.02), 1);
}

TEST(FramePacer, DrawsAtTheTargetRateAndNoFaster) {
    for (const auto& [perSecond, drawings] : {std::pair{60, 600}, {30, 300}, {0, 600}}) {
        FramePacer pacer(0);
        int drawn = 0;
        for (int loop = 0; loop < 600; ++loop)
            drawn += pacer.TakeDrawing(loop / 60.0 + (loop % 3 - 1) * 0.002, perSecond);
        EXPECT_NEAR(drawn, drawings, 1) << perSecond;
    }
}

}  // namespace
}  // namespace orvanta
