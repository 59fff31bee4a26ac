/*
 * Checks the tracking's arithmetic on small values worked out by hand, from anchors and crops to
 * camera frames and filters. The cases call the static helpers with made-up grids and boxes, so no
 * picture has to go through a model.
 */
#include <gmock/gmock.h>

#include "engine/platform/video_for_linux.h"
#include "holo/inference/filters.h"
#include "holo/tracking/fast_eye_tracker.h"
#include "holo/tracking/iris_detect.h"
#include "holo/tracking/web_cam_util.h"

namespace orvanta::holo {
namespace {

// The actual value is converted to the expected type first, so a Vec4 from a matrix can be
// compared with a Vec2 by its x and y.
MATCHER_P(IsAt, expected, "") { return glm::distance(decltype(expected)(arg), expected) < 1e-4f; }

TEST(HoloTracking, AnchorsOfOneStrideShareAGrid) {
    const auto& anchors = FaceDetect::Anchors();
    ASSERT_EQ(anchors.size(), 896u);
    EXPECT_EQ(anchors[0].centre, Vec2(0.03125f));
    EXPECT_EQ(anchors[0].size, Vec2(1));
    // The 16 x 16 grid with two anchors a cell ends at 511. The three layers of stride 16 then put
    // six on each cell, so 517 is still in the first one and 518 starts the next, at 1.5 / 8 =
    // 0.1875.
    EXPECT_EQ(anchors[512].centre, Vec2(0.0625f));
    EXPECT_EQ(anchors[517].centre, Vec2(0.0625f));
    EXPECT_EQ(anchors[518].centre, Vec2(0.1875f, 0.0625f));
}

TEST(HoloTracking, OfOverlappingFacesTheBestOrTheFirstStays) {
    // The second box shares 2 of a union of 4 with the first, exactly the threshold of 0.5, and is
    // dropped. The flat one lies on the first but has no area, so it stays.
    const Rect first{{0, 0}, {3, 1}}, halfShared{{1, 0}, {3, 1}}, flat{{0, 0}, {3, 0}}, apart{{9, 9}, {1, 1}};
    const auto kept =
        FaceDetect::NonMaxSuppression({{0.8f, first}, {0.8f, halfShared}, {0.7f, flat}, {0.9f, apart}}, 0.5f);
    using testing::Field;
    const auto rect = &FaceDetect::Result::rect;
    EXPECT_THAT(kept, testing::ElementsAre(Field(rect, apart), Field(rect, first), Field(rect, flat)));
}

TEST(HoloTracking, TheEyeCropIsTwiceTheEyeAndUpsideDown) {
    const Rect eye = IrisDetect::CalcEyeRoi({0.40f, 0.50f}, {0.46f, 0.52f});
    EXPECT_THAT(Vec4(eye.min, eye.size), IsAt(Vec4(0.40f, 0.46f, 0.06f, 0.06f)));
    const Mat4 crop = RectTransformationCalculator::CalcMatrix({.rect = eye, .scale = {2, 2}});
    EXPECT_THAT(crop * Vec4(0.43f, 0.51f, 0, 1), IsAt(Vec2(0.5f, 0.5f)));
    // The point is 0.06 right of the eye's centre and 0.06 above it, half of the crop's 0.12. It
    // lands on the right edge at y = 0, because the crop is upside down.
    EXPECT_THAT(crop * Vec4(0.49f, 0.57f, 0, 1), IsAt(Vec2(1, 0)));
}

TEST(HoloTracking, TheFastTrackerReadsItsGrid) {
    EXPECT_EQ(FastEyeTracker::BoxSize(100), Int2(44, 36));
    std::vector<float> scores(16, 0.74f), offsets(32);
    EXPECT_FALSE(FastEyeTracker::analyseResult(scores, offsets, {40, 30}));

    // Cells 9 and 10 tie at the least accepted score, and only cell 9 has an offset, so the result
    // shows which one was taken.
    scores[9] = scores[10] = 0.75f;
    offsets[18] = 0.5f;
    offsets[19] = -0.5f;
    EXPECT_EQ(FastEyeTracker::analyseResult(scores, offsets, {40, 30}), Int2(20, 15));
    // An offset of -3 puts x at 0.2 * 2 - 0.2 * 3 = -0.2 of the box, to the left of it.
    for (const float beyondTheBox : {-3.f, NAN}) {
        offsets[18] = beyondTheBox;
        EXPECT_FALSE(FastEyeTracker::analyseResult(scores, offsets, {40, 30}));
    }
}

TEST(HoloTracking, ResizingKeepsTheAspectAndUndoesTheCamerasTurn) {
    // The last two numbers centre the picture: (1 - 1.7777778) / 2 = -0.3888889 for Fit and (1 -
    // 0.5625) / 2 = 0.21875 for Fill.
    EXPECT_THAT(TextureResizer::GetTextureST(16.f / 9, 1, AspectMode::Fit), IsAt(Vec4(1, 1.7777778f, 0, -0.3888889f)));
    EXPECT_THAT(TextureResizer::GetTextureST(16.f / 9, 1, AspectMode::Fill), IsAt(Vec4(0.5625f, 1, 0.21875f, 0)));
    const auto turned = ResizeOptions{.mirrorHorizontal = true}.GetModifedForWebcam(90, false);
    EXPECT_EQ(turned.rotationDegree, 270);
    // A quarter turn swaps the axes, so the mirroring moves from horizontal to vertical.
    EXPECT_TRUE(turned.mirrorVertical && !turned.mirrorHorizontal);
}

TEST(HoloTracking, AHandheldPrefersItsFirstFrontCameraAndADesktopItsLast) {
    const WebCamDevice devices[] = {{.name = "back", .isFrontFacing = false}, {.name = "front"}, {.name = "plugged"}};
    EXPECT_EQ(WebCamUtil::Find(devices, {}, true)->name, "front");
    EXPECT_EQ(WebCamUtil::Find(devices, {}, false)->name, "plugged");
    EXPECT_EQ(WebCamUtil::Find({}, {}, true), nullptr);
}

TEST(HoloTracking, CameraFramesAreTurnedIntoRowsFromTheBottom) {
    // Four bytes hold two pixels as Y, U, Y, V. The first row is white and black with neutral
    // colour, the second two reds, and the first in memory is the top one, y = 1.
    const std::vector<uint8_t> bytes{235, 128, 16, 128, 81, 90, 81, 240};
    const auto frame = video_for_linux::DecodeYuyv(bytes, {2, 2}, 4);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 1).color(), colors::kWhite);
    EXPECT_EQ(frame->At(1, 1).color(), colors::kBlack);
    EXPECT_EQ(frame->At(1, 0).color(), colors::kRed);
    // Three rows of 4 bytes need 12, and only 8 are there.
    EXPECT_FALSE(video_for_linux::DecodeYuyv(bytes, {2, 3}, 4));
}

TEST(HoloTracking, TheVelocityFilterFollowsTheFasterTheValueMoves) {
    RelativeVelocityFilter2D filter(5, 0.1f, RelativeVelocityFilter::DistanceMode::ForceCurrentScale);
    EXPECT_EQ(filter.Apply(0, 1, {0, 0}), Vec2(0, 0));
    // Each axis has its own weight: moves of 1 and 9 in 0.1 seconds pass by 0.5 and 0.9. The next
    // call repeats the time stamp, and its value comes back unfiltered.
    EXPECT_THAT(filter.Apply(0.1, 1, {1, 9}), IsAt(Vec2(0.5f, 8.1f)));
    EXPECT_EQ(filter.Apply(0.1, 1, {7, 7}), Vec2(7, 7));
}

}  // namespace
}  // namespace orvanta::holo
