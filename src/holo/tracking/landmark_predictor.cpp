/*
 * Cuts a turned and scaled crop out of a picture, runs a model on it and maps the resulting points
 * back. RunOnCrop keeps the matrix that led into the crop, and ReadPoints applies its inverse.
 * Points must therefore be read before the next RunOnCrop replaces both the matrix and the
 * outputs.
 */
#include "holo/tracking/landmark_predictor.h"

namespace orvanta::holo {

Mat4 RectTransformationCalculator::CalcMatrix(const Options& options) {
    const Vec2 size = options.rect.size * options.scale;
    // The translation below acts after the turn, so the rectangle's centre has to be turned as
    // well before it is subtracted. It is taken from 0.5 because the turn is about the picture's
    // middle.
    const Vec2 turnedCentre = Trs({0, 0}, options.rotationDegree, {1, 1}) * Vec4{options.rect.center() - 0.5f, 0, 1};
    // The scale of -1 in y takes the upward picture into the downward coordinates of the
    // rectangle.
    const Mat4 crop = Trs(-options.shift - turnedCentre / size, options.rotationDegree, Vec2{1, -1} / size);
    return AboutCentre(crop) * TextureResizer::GetVertTransform(-options.cameraRotationDegree, options.mirrorHorizontal,
                                                                options.mirrorVertical);
}

void LandmarkPredictor::RunOnCrop(const Texture& picture, const Rect& rect, float rotationDegree) {
    const ResizeOptions options = resizeOptions.CorrectedFor(picture);
    cropMatrix_ = RectTransformationCalculator::CalcMatrix({.rect = rect,
                                                            .rotationDegree = rotationDegree,
                                                            .shift = FaceShift,
                                                            .scale = FaceScale,
                                                            .cameraRotationDegree = -options.rotationDegree,
                                                            .mirrorHorizontal = options.mirrorHorizontal,
                                                            .mirrorVertical = options.mirrorVertical});
    resizer_.Resize(picture, options.size, cropMatrix_, TextureResizer::GetTextureST(picture, options));
    Run();
}

void LandmarkPredictor::ReadPoints(int output, std::span<Vec3> points, bool mirrored) const {
    const auto values = interpreter_.Output(output);
    const Mat4 toPicture = glm::inverse(cropMatrix_);
    const float side = resizeOptions.size.x;
    for (size_t i = 0; i < points.size(); ++i) {
        // The model gives pixels of its input, so 48 in a crop 64 wide becomes 0.75. Its y counts
        // downward and is flipped before the way back.
        const Vec3 inCrop = Vec3{values[3 * i], values[3 * i + 1], values[3 * i + 2]} / side;
        points[i] = toPicture * Vec4{mirrored ? 1 - inCrop.x : inCrop.x, 1 - inCrop.y, inCrop.z, 1};
    }
}

}  // namespace orvanta::holo
