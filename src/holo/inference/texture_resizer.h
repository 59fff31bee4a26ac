#pragma once

#include "engine/render/material.h"

namespace orvanta::holo {

enum class AspectMode { None, Fit, Fill };

struct ResizeOptions {
    Int2 size{0, 0};
    float rotationDegree = 0;
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    AspectMode aspectMode = AspectMode::None;

    /// Undoes the way a live camera's picture lies; any other texture leaves the options as they are.
    ResizeOptions CorrectedFor(const Texture& source) const;
    ResizeOptions GetModifedForWebcam(int rotationAngle, bool verticallyMirrored) const;
};

/// Draws a texture through a matrix into a target of its own, which is black wherever the source does not reach.
/// Matrices work on coordinates 0..1, with y upward.
class TextureResizer {
public:
    /// Scale x and y, then offset x and y.
    static constexpr Vec4 kWholeTexture{1, 1, 0, 0};

    TextureResizer();

    const RenderTexture& Resize(const Texture& source, const ResizeOptions& options);
    const RenderTexture& Resize(const Texture& source, Int2 size, const Mat4& transform, Vec4 uvRect = kWholeTexture);

    /// Null before the first `Resize`.
    const std::shared_ptr<RenderTexture>& texture() const { return target_; }
    const std::shared_ptr<Material>& material() const { return material_; }

    static Vec4 GetTextureST(float sourceAspect, float targetAspect, AspectMode mode);
    static Vec4 GetTextureST(const Texture& source, const ResizeOptions& options);
    /// Mirrors and then turns about the picture's centre.
    static Mat4 GetVertTransform(float rotation, bool mirrorHorizontal, bool mirrorVertical);

private:
    std::shared_ptr<RenderTexture> target_;
    std::shared_ptr<Material> material_;
};

/// Scales, then turns about z, then moves.
Mat4 Trs(Vec2 translation, float degrees, Vec2 scale);
/// The same change, made about the picture's centre.
Mat4 AboutCentre(const Mat4& change);

}  // namespace orvanta::holo
