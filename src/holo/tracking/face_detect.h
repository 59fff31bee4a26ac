#pragma once

#include <array>

#include "holo/inference/base_image_predictor.h"
#include "holo/tracking/ssd_anchors.h"

namespace orvanta::holo {

/// Finds the faces in a picture.
class FaceDetect : public BaseImagePredictor {
public:
    static constexpr char kModelFile[] = "Vexlo/FastEyeModel/face_detection_back.tflite";
    static constexpr int KEY_POINT_SIZE = 6;
    static constexpr size_t MAX_FACE_NUM = 100;

    enum KeyPoint { RightEye, LeftEye, Nose, Mouth, RightEar, LeftEar };

    /// Normalised to the picture, with y downward.
    struct Result {
        float score = 0;
        Rect rect;
        std::array<Vec2, KEY_POINT_SIZE> keypoints;

        /// In degrees: the turn that levels the eyes.
        float CalcFaceRotation() const { return -AngleOf(keypoints[RightEye] - keypoints[LeftEye]); }
    };

    explicit FaceDetect(const std::filesystem::path& modelPath = kModelFile);

    void Invoke(const Texture& picture);
    /// The best first.
    std::vector<Result> GetResults(float scoreThreshold = 0.7f, float iouThreshold = 0.3f) const;
    /// Looks at a picture and gives its best face.
    std::optional<Result> FindBest(const Texture& picture);

    static const std::vector<SsdAnchor>& Anchors();
    /// Keeps of overlapping faces the best, or among equals the first.
    static std::vector<Result> NonMaxSuppression(std::vector<Result> candidates, float iouThreshold);
};

float IntersectionOverUnion(const Rect& a, const Rect& b);

}  // namespace orvanta::holo
