#pragma once

#include "holo/tracking/face_detect.h"
#include "holo/tracking/landmark_predictor.h"

namespace orvanta::holo {

/// Places 468 landmarks on a detected face.
class FaceMesh : public LandmarkPredictor {
public:
    static constexpr char kModelFile[] = "Vexlo/FastEyeModel/face_landmark.tflite";
    static constexpr int KEYPOINT_COUNT = 468;

    /// Normalised to the picture, with y upward.
    struct Result {
        float score = 0;
        std::array<Vec3, KEYPOINT_COUNT> keypoints;

        bool isFace() const { return score >= 0.5f; }
    };

    explicit FaceMesh(const std::filesystem::path& modelPath = kModelFile);

    void Invoke(const Texture& picture, const FaceDetect::Result& face);
    Result GetResult() const;

    /// A face that can stand in for the detector's in the next frame.
    static FaceDetect::Result LandmarkToDetection(const Result& mesh);
};

}  // namespace orvanta::holo
