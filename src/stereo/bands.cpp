/*
 * Generates shaders for moving bar patterns and shows the resulting materials in turn.
 * `BandShader` puts a pattern's expression and a finish into one common fragment and keeps the
 * result for reuse. `BandCycle` counts the time, and at each change gives the next material a
 * random colour and variant before handing it to the subclass. The subclasses decide which list is
 * used and where the material is drawn; widths, times and lists come from the shared
 * `SteroController`.
 */
#include "stereo/bands.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "stereo/stereo_controller.h"

namespace orvanta {
namespace {

using MaterialPtr = std::shared_ptr<Material>;

struct Pattern {
    /// GLSL for 0..1 at `p`, pixels from the middle of the screen. `way` is 1 or -1 by the variant, and `drift` moves
    /// the bars on by a pair in two seconds, in whole pixels.
    const char* value;
    // Speed of the patterns that use `_Delta`: 0.02 turns a second make a full turn in 50 s.
    float delta = 0;
};

// Indexed by the value of `BandPattern`, so the order has to match it.
constexpr Pattern kPatterns[] = {
    {"step(1.0, mod(uTime * (1.0 + _Type), 2.0))"},  // at most one flash a second
    {"abs(Bars(p.x + drift) - Bars(p.y))"},
    {"Bars(p.x + drift)"},
    {"Bars(p.y + drift)"},
    {"Bars(dot(p, vec2(cos(way * uTime * _Delta * 6.2832), sin(way * uTime * _Delta * 6.2832))))", 0.02f},
    {"Bars(length(p) + way * uTime * _Delta * 60.0 * Width())", 0.03f},
    {"Bars((abs(p.x) + abs(p.y)) * 0.70711 + drift)"},
    {"Bars(max(abs(p.x), abs(p.y)) + drift)"},
};

// Indexed by the value of `BandUse`. The first brings its own colours, the second mixes into the
// image, the third is see-through.
constexpr const char* kFinishes[] = {
    "vec4(mix(mix(vec3(0.06, 0.08, 0.16), vec3(0.08, 0.2, 0.62), _Type), mix(vec3(0.96), vec3(1.0, 0.91, 0.4), _Type), "
    "value), 1.0)",
    "vec4(mix(texture(_MainTex, vUv).rgb, _Color1.rgb, value * _BandAlpha), 1.0)",
    "vec4(_Color1.rgb, 0.3 * value * _BandAlpha)",
};

// Doubled braces are literal ones for `fmt`. With a width of 30, `Bars` is 0 between x = 0 and 30
// and 1 between 30 and 60, with an edge one pixel soft. The minimum width of 1 prevents a division
// by zero, and `_I` fades the pattern towards an even 0.5.
constexpr const char* kFragment = R"(
    float Width() {{ return max(_E, 1.0); }}
    float Bars(float x) {{
        float toEdge = (abs(mod(x / Width() + 0.5, 2.0) - 1.0) - 0.5) * Width();
        return clamp(toEdge + 0.5, 0.0, 1.0);
    }}
    vec4 Shade() {{
        vec2 p = gl_FragCoord.xy - floor(uTargetSize / 2.0);
        float way = 1.0 - 2.0 * _Type;
        float drift = way * floor(mod(uTime, 2.0) * Width());
        float value = mix(0.5, {}, _I);
        return {};
    }})";

const Shader& BandShader(BandPattern pattern, BandUse use) {
    static std::map<std::pair<BandPattern, BandUse>, Shader> made;
    const Pattern& chosen = kPatterns[static_cast<int>(pattern)];
    // Creates an empty entry on first use, which the empty fragment gives away. References into a
    // `std::map` stay valid as it grows, so the result may be returned by reference.
    Shader& shader = made[{pattern, use}];
    if (!shader.fragment.empty()) return shader;

    using Property = ShaderProperty;
    shader.name = "bands";
    shader.properties = {Property::Float("_E", 30), Property::Float("_Type"), Property::Float("_Delta", chosen.delta),
                         Property::Float("_I", 1)};
    // The underlay's finish reads neither of these.
    if (use != BandUse::Underlay) {
        shader.properties.push_back(Property::Colour("_Color1"));
        shader.properties.push_back(Property::Float("_BandAlpha", 0.5f));
    }
    shader.fragment = fmt::format(kFragment, chosen.value, kFinishes[static_cast<int>(use)]);
    return shader;
}

}  // namespace

MaterialPtr MakeBandMaterial(BandPattern pattern, BandUse use) {
    return Material::Create(BandShader(pattern, use), use == BandUse::Overlay ? Blend::Alpha : Blend::Opaque);
}

std::vector<MaterialPtr> MakeBandMaterials(BandUse use) {
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < static_cast<int>(BandPattern::Count); ++i)
        materials.push_back(MakeBandMaterial(BandPattern{i}, use));
    return materials;
}

void PrepareBandMaterial(Material& material) {
    material.Set("_Color1", SteroController::colorCamera[Random().Range(0, 2)]);
    material.Set("_Type", static_cast<float>(Random().Range(0, 2)));
    material.Set("_E", SteroController::bandWidth).Set("_BandAlpha", SteroController::bandAlpha);
}

void BandCycle::Restart(int index) {
    time_curr_ = 0;
    // Wraps round: with eight materials, index 8 shows the first. The list must not be empty, or
    // this divides by zero.
    mat_index = index % static_cast<int>(materials().size());
    PrepareBandMaterial(*materials()[mat_index]);
    Show(materials()[mat_index]);
}

void BandCycle::OnFrame() {
    time_curr_ += Time::delta();
    // The count restarts from zero, so time beyond the limit is not carried over.
    if (time_curr_ >= SteroController::bandTime) Restart(mat_index + 1);
}

const std::vector<MaterialPtr>& SteroUnderlayBG::materials() const { return SteroController::materialsBG; }
void SteroUnderlayBG::Show(const MaterialPtr& material) { node().Get<Image>().material = material; }

void CanvasOverLayBand::OnEnabled() { Restart(SteroController::MatStartIndex); }

void CameraBand::OnEnabled() { Restart(SteroController::MatStartIndex); }
const std::vector<MaterialPtr>& CameraBand::materials() const { return SteroController::materialsCamera; }
void CameraBand::Show(const MaterialPtr& material) { node().Get<Camera>().postPass = material; }

}  // namespace orvanta
