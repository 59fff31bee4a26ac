/*
 * Redraws a texture at another size, turned, mirrored and fitted to an aspect, in one shader pass.
 * The options are first corrected for a camera's rotation, then become a matrix and a scale with
 * offset. The shader works backwards: for each target pixel it applies the inverse matrix, then
 * the scale and offset, to find where to read. The target is kept between calls, so a later
 * `Resize` to the same size overwrites the earlier picture.
 */
#include "holo/inference/texture_resizer.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/platform/web_cam.h"
#include "engine/render/graphics.h"

namespace orvanta::holo {
namespace {

/// "_SourceX" and "_SourceY" are the rows of the inverse transform: they lead from a target pixel to its source.
const Shader kResize{
    .name = "resize",
    .properties = {ShaderProperty::Vector("_SourceX", {1, 0, 0, 0}), ShaderProperty::Vector("_SourceY", {0, 1, 0, 0}),
                   ShaderProperty::Vector("_UVRect", TextureResizer::kWholeTexture)},
    .fragment = R"(
    bool Inside(vec2 point) { return point == clamp(point, 0.0, 1.0); }
    vec4 Shade() {
        vec4 here = vec4(vUv, 0, 1);
        vec2 source = vec2(dot(_SourceX, here), dot(_SourceY, here));
        vec2 uv = source * _UVRect.xy + _UVRect.zw;
        return vec4(Inside(source) && Inside(uv) ? textureLod(_MainTex, uv, 0.0).rgb : vec3(0), 1);
    })"};

// The cast avoids integer division, which would turn 4:3 into 1.
float AspectOf(Int2 size) { return static_cast<float>(size.x) / size.y; }

}  // namespace

ResizeOptions ResizeOptions::CorrectedFor(const Texture& source) const {
    const auto* camera = dynamic_cast<const WebCamTexture*>(&source);
    return camera ? GetModifedForWebcam(camera->rotationAngle, camera->verticallyMirrored) : *this;
}

ResizeOptions ResizeOptions::GetModifedForWebcam(int rotationAngle, bool verticallyMirrored) const {
    ResizeOptions options = *this;
    // Mirroring happens before turning, so it acts on the camera's own axes, which a quarter turn
    // exchanges.
    if (rotationAngle == 90 || rotationAngle == 270) std::swap(options.mirrorHorizontal, options.mirrorVertical);
    // With no rotation wanted, a camera angle of 90 gives -90 and so 270.
    options.rotationDegree -= rotationAngle;
    if (options.rotationDegree < 0) options.rotationDegree += 360;
    if (verticallyMirrored) options.mirrorVertical = !options.mirrorVertical;
    return options;
}

TextureResizer::TextureResizer() : material_(Material::Create(kResize, Blend::Opaque)) {}

const RenderTexture& TextureResizer::Resize(const Texture& source, const ResizeOptions& wanted) {
    const ResizeOptions options = wanted.CorrectedFor(source);
    const Mat4 transform = GetVertTransform(options.rotationDegree, options.mirrorHorizontal, options.mirrorVertical);
    return Resize(source, options.size, transform, GetTextureST(source, options));
}

const RenderTexture& TextureResizer::Resize(const Texture& source, Int2 size, const Mat4& transform, Vec4 uvRect) {
    if (!target_ || target_->size() != size) target_ = std::make_shared<RenderTexture>(size.x, size.y);
    // The transform must be invertible, so no scale in it may be zero.
    const Mat4 inverse = glm::inverse(transform);
    material_->Set("_SourceX", glm::row(inverse, 0)).Set("_SourceY", glm::row(inverse, 1)).Set("_UVRect", uvRect);
    Graphics::Blit(&source, target_.get(), material_.get());
    return *target_;
}

// If the source's aspect is twice the target's, `ratio` is 2. Fit then reads v = 2y - 0.5, so the
// picture fills y from 0.25 to 0.75 between black bands. Fill reads u = 0.5x + 0.25, which cuts a
// quarter off either side.
Vec4 TextureResizer::GetTextureST(float sourceAspect, float targetAspect, AspectMode mode) {
    const float ratio = sourceAspect / targetAspect;
    const Vec4 scaledInY{1, ratio, 0, (1 - ratio) / 2};
    const Vec4 scaledInX{1 / ratio, 1, (1 - 1 / ratio) / 2, 0};
    switch (mode) {
        case AspectMode::None: return kWholeTexture;
        case AspectMode::Fit: return ratio > 1 ? scaledInY : scaledInX;
        case AspectMode::Fill: return ratio > 1 ? scaledInX : scaledInY;
    }
    throw std::invalid_argument("Unknown aspect mode");
}

Vec4 TextureResizer::GetTextureST(const Texture& source, const ResizeOptions& options) {
    return GetTextureST(AspectOf(source.size()), AspectOf(options.size), options.aspectMode);
}

Mat4 TextureResizer::GetVertTransform(float rotation, bool mirrorHorizontal, bool mirrorVertical) {
    return AboutCentre(Trs({0, 0}, rotation, {mirrorHorizontal ? -1 : 1, mirrorVertical ? -1 : 1}));
}

// glm multiplies each step on the right, so the one applied last in the code acts first on a
// point.
Mat4 Trs(Vec2 translation, float degrees, Vec2 scale) {
    const Mat4 moved = glm::translate(Mat4{1}, Vec3{translation, 0});
    return glm::scale(glm::rotate(moved, degrees * kDegToRad, Vec3{0, 0, 1}), Vec3{scale, 1});
}

// Moves the centre to the origin, applies the change and moves back: a turn by 90 degrees takes
// (1, 0.5) to (0.5, 1).
Mat4 AboutCentre(const Mat4& change) {
    const Vec3 centre{0.5f, 0.5f, 0};
    return glm::translate(glm::translate(Mat4{1}, centre) * change, -centre);
}

}  // namespace orvanta::holo
