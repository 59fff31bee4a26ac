#pragma once

#include "holo/tracking/face_mesh.h"

namespace orvanta::holo {

/// Places landmarks on one eye of a face mesh.
class IrisDetect : public LandmarkPredictor {
public:
    static constexpr char kModelFile[] = "Vexlo/FastEyeModel/iris_landmark.tflite";
    static constexpr int EYE_KEYPOINT_COUNT = 71, IRIS_KEYPOINT_COUNT = 5;

    enum class Side { Left = 1, Right = -1 };

    /// Normalised to the picture, with y upward.
    struct Result {
        std::array<Vec3, EYE_KEYPOINT_COUNT> eyelandmark;
        std::array<Vec3, IRIS_KEYPOINT_COUNT> irislandmark;

        Vec2 centre() const { return irislandmark[0]; }
    };

    explicit IrisDetect(Side side, const std::filesystem::path& modelPath = kModelFile);

    void Invoke(const Texture& picture, const FaceDetect::Result& face, const FaceMesh::Result& mesh);
    Result GetResult() const;

    /// The square between an eye's corners, with y downward.
    static Rect CalcEyeRoi(Vec2 corner, Vec2 otherCorner);

private:
    Side side_;
};

}  // namespace orvanta::holo
