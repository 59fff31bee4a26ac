/*
 * Follows both eyes from one frame to the next with two small models instead of a search of the
 * whole picture. FastEyeTracking sizes a box from the last distance between the eyes, and FindEye
 * cuts that box around each last place and runs both models on it. analyseResult picks the best
 * cell of the score grid and refines it by that cell's offset, and FindEye maps the place back to
 * the square.
 */
#include "holo/tracking/fast_eye_tracker.h"

#include "holo/inference/texture_to_tensor.h"

namespace orvanta::holo {
namespace {

constexpr int kInputSide = 32;
constexpr int kGridSide = 4, kCells = kGridSide * kGridSide;
/// The cells' reference points are the inner points of a division of the box into 5 x 5.
constexpr float kStride = 1.f / (kGridSide + 1);
/// The box, as shares of the distance between the eyes.
constexpr float kRegionWidth = 0.45f, kRegionHeight = 0.35f;
constexpr float kLeastScore = 0.75f;

}  // namespace

FastEyeTracker::FastEyeTracker()
    : anchorModel_("Vexlo/FastEyeModel/anchor.tflite", {{1, kInputSide, kInputSide, 3}}),
      regModel_("Vexlo/FastEyeModel/reg.tflite", {{1, kInputSide, kInputSide, 3}, {1, kGridSide, kGridSide, 2}}) {
    anchorModel_.RequireOutputs({kCells});
    regModel_.RequireOutputs({2 * kCells});
}

std::optional<Eyes> FastEyeTracker::FastEyeTracking(const Texture& square, const Eyes& last) {
    const float side = square.width();
    const Int2 lastLeft = last.left * side, lastRight = last.right * side;
    const Int2 box = BoxSize(glm::length(Vec2(lastLeft - lastRight)));
    // Eyes less than about 2.9 pixels apart round to a height of 0, by which FindEye would divide.
    if (box.x == 0 || box.y == 0) return std::nullopt;

    const auto left = FindEye(square, lastLeft, box);
    const auto right = left ? FindEye(square, lastRight, box) : std::nullopt;
    if (!right) return std::nullopt;
    return Eyes{*left, *right};
}

Int2 FastEyeTracker::BoxSize(float eyeDistance) {
    // Rounding the half and doubling it keeps both sides even, so box / 2 is exact. For 100 pixels
    // the halves 22.5 and 17.5 become 22 and 18, which gives 44 x 36.
    return 2 * Int2{RoundToInt(kRegionWidth * eyeDistance / 2), RoundToInt(kRegionHeight * eyeDistance / 2)};
}

std::optional<Vec2> FastEyeTracker::FindEye(const Texture& square, Int2 around, Int2 box) {
    const Vec2 corner = around - box / 2, side = square.size();
    // Takes the square's 0 to 1 range to the box's: the box's bottom left corner lands on 0 and
    // its top right on 1.
    const Mat4 toBox = Trs(-corner / Vec2(box), 0, side / Vec2(box));
    texture_to_tensor::ToTensor(resizer_.Resize(square, Int2{kInputSide}, toBox), input_);

    // The offset model multiplies its grid by a mask; every cell is wanted.
    static const std::vector<float> kAllCells(2 * kCells, 1.f);
    anchorModel_.SetInput(0, input_);
    anchorModel_.Invoke();
    regModel_.SetInput(0, input_);
    regModel_.SetInput(1, kAllCells);
    regModel_.Invoke();

    const auto inBox = analyseResult(anchorModel_.Output(0), regModel_.Output(0), box);
    if (!inBox) return std::nullopt;
    return (corner + Vec2(*inBox)) / side;
}

std::optional<Int2> FastEyeTracker::analyseResult(std::span<const float> scores, std::span<const float> offsets,
                                                  Int2 box) {
    // Cells run row by row from the top, so index 9 is column 1 of row 2. Among equal scores the
    // first wins.
    const int best = std::ranges::max_element(scores) - scores.begin();
    const Vec2 cell(best % kGridSide, best / kGridSide), offset{offsets[2 * best], offsets[2 * best + 1]};
    // The negated comparison also turns away a NaN score, and the sum is not finite if either
    // offset isn't.
    if (!(scores[best] >= kLeastScore) || !std::isfinite(offset.x + offset.y)) return std::nullopt;

    // For cell (1, 2) and offset (0.5, -0.5) this gives 0.2 * (2, 3) + (0.1, -0.1) = (0.5, 0.5),
    // the middle of the box. The next line flips y, since places count from the bottom.
    const Vec2 fromTopLeft = kStride * (cell + 1.f) + kStride * offset;
    const Int2 place{RoundToInt(fromTopLeft.x * box.x), RoundToInt((1 - fromTopLeft.y) * box.y)};
    return place.x < 0 ? std::nullopt : std::optional(place);
}

}  // namespace orvanta::holo
