#pragma once

#include "holo/inference/base_image_predictor.h"

namespace orvanta::holo {

struct RectTransformationCalculator {
    struct Options {
        /// Normalised, with y downward.
        Rect rect;
        float rotationDegree = 0;
        Vec2 shift{0, 0};
        Vec2 scale{1, 1};
        float cameraRotationDegree = 0;
        bool mirrorHorizontal = false;
        bool mirrorVertical = false;
    };

    /// Leads from the picture to the crop, both with y upward. Without a rotation the crop is upside down.
    static Mat4 CalcMatrix(const Options& options);
};

/// A model that places points on a turned square cut out of the picture.
class LandmarkPredictor : public BaseImagePredictor {
public:
    Vec2 FaceShift{0, 0};
    Vec2 FaceScale{1, 1};

    const Mat4& CropMatrix() const { return cropMatrix_; }

protected:
    using BaseImagePredictor::BaseImagePredictor;

    void RunOnCrop(const Texture& picture, const Rect& rect, float rotationDegree);
    /// Maps an output's points back into the picture, with y upward.
    void ReadPoints(int output, std::span<Vec3> points, bool mirrored = false) const;

private:
    Mat4 cropMatrix_{1};
};

}  // namespace orvanta::holo
