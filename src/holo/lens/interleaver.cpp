/*
 * Shows two views at once on a lens screen by choosing the left or the right picture for each
 * colour channel of a pixel, in slanted stripes. The material holds all the state: `SetLens` gives
 * it the screen's values, `SetRaster` the stripes and `SetViews` the pictures. They set separate
 * properties, so their order does not matter.
 */
#include "holo/lens/interleaver.h"

namespace orvanta::holo {
namespace {

using Property = ShaderProperty;

const Shader kInterleave{
    .name = "interleave",
    .properties = {Property::Sampler("LeftTex"), Property::Sampler("RightTex"), Property::Float("pitch"),
                   Property::Float("tan_theta"), Property::Float("start_x"), Property::Vector("_EvenX"),
                   Property::Vector("_EvenY"), Property::Vector("_OddX"), Property::Vector("_OddY"),
                   Property::Vector("_Gain", Vec4{1}), Property::Vector("_CompP"), Property::Vector("_CompN")},
    .fragment = R"(
    vec4 Shade() {
        vec3 left = texture(LeftTex, vLocal).rgb;
        if (pitch == 0.0) return vec4(left, 1);
        vec3 right = texture(RightTex, vLocal).rgb;

        vec2 pixel = floor(gl_FragCoord.xy);
        bool odd = mod(pixel.y, 2.0) == 1.0;
        vec3 x = pixel.x + (odd ? _OddX : _EvenX).rgb;
        vec3 y = pixel.y + (odd ? _OddY : _EvenY).rgb;
        vec3 isRight = step(0.5, fract((x + y * tan_theta - start_x) / pitch));
        vec3 own = mix(left, right, isRight);

        // Some of the other view leaks through a lens; leaning away from it cancels that.
        vec3 lead = own - mix(right, left, isRight);
        own += lead * mix(_CompN.rgb, _CompP.rgb, step(0.0, lead));
        return vec4(clamp(own, 0.0, 1.0) * _Gain.rgb, 1);
    })"};

/// The values of red, green and blue, `step` apart in a list.
Vec4 Channels(std::span<const float> values, int first, int step = 1) {
    return {values[first], values[first + step], values[first + 2 * step], 0};
}

}  // namespace

Interleaver::Interleaver() : material_(Material::Create(kInterleave, Blend::Opaque)) {}

void Interleaver::SetLens(const CaliData& lens) {
    constexpr int kSecondSet = 6, kCompP = 3, kCompN = 6;
    // For any value but 1, odd rows use the first set too and so match the even rows.
    const int oddSet = lens.isOled == 1 ? kSecondSet : 0;
    // x and y alternate in the list, hence the step of 2: x lies at 0, 2 and 4, y at 1, 3 and 5.
    material_->Set("_EvenX", Channels(lens.pgdArray, 0, 2)).Set("_EvenY", Channels(lens.pgdArray, 1, 2));
    material_->Set("_OddX", Channels(lens.pgdArray, oddSet, 2)).Set("_OddY", Channels(lens.pgdArray, oddSet + 1, 2));
    material_->Set("_Gain", Channels(lens.gainArray, 0));
    material_->Set("_CompP", Channels(lens.wanaValues, kCompP)).Set("_CompN", Channels(lens.wanaValues, kCompN));
}

void Interleaver::SetRaster(const Raster& raster) {
    material_->Set("pitch", raster.pitch()).Set("tan_theta", raster.tanTheta()).Set("start_x", raster.Offset);
}

void Interleaver::SetViews(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right) {
    material_->SetTexture("LeftTex", std::move(left)).SetTexture("RightTex", std::move(right));
}

}  // namespace orvanta::holo
