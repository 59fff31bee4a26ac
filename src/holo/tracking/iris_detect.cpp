/*
 * Runs the iris model on a square around one eye, found from two corner points of the face mesh.
 * The face's turn is used for the crop, so the eye is levelled together with the face.
 */
#include "holo/tracking/iris_detect.h"

namespace orvanta::holo {
namespace {

constexpr int kInputSide = 64;
/// Points of the face mesh.
constexpr std::pair kLeftEyeCorners{33, 133}, kRightEyeCorners{362, 263};

}  // namespace

IrisDetect::IrisDetect(Side side, const std::filesystem::path& modelPath)
    : LandmarkPredictor(modelPath, kInputSide, {3 * EYE_KEYPOINT_COUNT, 3 * IRIS_KEYPOINT_COUNT}), side_(side) {
    // Twice the distance between the corners, so that the lids and some skin around them fit in.
    FaceScale = {2, 2};
}

void IrisDetect::Invoke(const Texture& picture, const FaceDetect::Result& face, const FaceMesh::Result& mesh) {
    const auto [first, second] = side_ == Side::Left ? kLeftEyeCorners : kRightEyeCorners;
    RunOnCrop(picture, CalcEyeRoi(mesh.keypoints[first], mesh.keypoints[second]), face.CalcFaceRotation());
}

IrisDetect::Result IrisDetect::GetResult() const {
    Result result;
    ReadPoints(0, result.eyelandmark, side_ == Side::Right);
    ReadPoints(1, result.irislandmark);
    return result;
}

Rect IrisDetect::CalcEyeRoi(Vec2 corner, Vec2 otherCorner) {
    // For corners (0.40, 0.50) and (0.46, 0.52) the side is 0.06, the longer span, and the
    // centre's y of 0.51 becomes 0.49 downward.
    const Vec2 span = glm::abs(otherCorner - corner), centre = (corner + otherCorner) / 2.f;
    return Rect::Around({centre.x, 1 - centre.y}, Vec2{std::max(span.x, span.y)});
}

}  // namespace orvanta::holo
