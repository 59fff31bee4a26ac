/*
 * Runs the landmark model on a crop around a detected face and reads the points back in the
 * picture's coordinates. GetResult relies on the crop of the last Invoke, so it has to follow it.
 */
#include "holo/tracking/face_mesh.h"

namespace orvanta::holo {
namespace {

constexpr int kInputSide = 192;
constexpr int kOuterCornerOfLeftEye = 33, kOuterCornerOfRightEye = 263;

Vec2 Downward(Vec3 point) { return {point.x, 1 - point.y}; }

}  // namespace

FaceMesh::FaceMesh(const std::filesystem::path& modelPath)
    : LandmarkPredictor(modelPath, kInputSide, {3 * KEYPOINT_COUNT, 1}) {
    // The crop is 1.6 times the detected box on each side, which leaves room around the face.
    FaceScale = {1.6f, 1.6f};
}

void FaceMesh::Invoke(const Texture& picture, const FaceDetect::Result& face) {
    RunOnCrop(picture, face.rect, face.CalcFaceRotation());
}

FaceMesh::Result FaceMesh::GetResult() const {
    Result result{.score = interpreter_.Output(1)[0]};
    ReadPoints(0, result.keypoints);
    return result;
}

FaceDetect::Result FaceMesh::LandmarkToDetection(const Result& mesh) {
    Vec2 min = Downward(mesh.keypoints[0]), max = min;
    for (const Vec3& point : mesh.keypoints) {
        min = glm::min(min, Downward(point));
        max = glm::max(max, Downward(point));
    }
    // The shorter side makes the square: landmarks spanning 0.3 x 0.4 give a side of 0.3, which
    // Invoke widens to 0.48.
    const float side = std::min(max.x - min.x, max.y - min.y);
    // The two corners must stay in the order of KeyPoint, right before left, because
    // CalcFaceRotation subtracts them by index.
    return {.score = mesh.score,
            .rect = Rect::Around((min + max) / 2.f, Vec2{side}),
            .keypoints = {Downward(mesh.keypoints[kOuterCornerOfRightEye]),
                          Downward(mesh.keypoints[kOuterCornerOfLeftEye])}};
}

}  // namespace orvanta::holo
