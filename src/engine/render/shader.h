#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orvanta {

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A named input of a shader. Its snippets see it under that name as a `float`, `vec4` or `sampler2D`.
struct ShaderProperty {
    enum class Type { Float, Vector, Texture };
    enum class Scope { Material, Batched, Global };

    std::string_view name;
    Type type = Type::Float;
    Vec4 initial{0};
    Scope scope = Scope::Material;
    bool fades = false;
    bool byChannel = false;

    static ShaderProperty Float(std::string_view name, float initial = 0) { return {name, Type::Float, Vec4{initial}}; }
    static ShaderProperty Vector(std::string_view name, Vec4 initial = Vec4{0}) {
        return {name, Type::Vector, initial};
    }
    static ShaderProperty Colour(std::string_view name, Color initial = {}) { return Vector(name, ToVec4(initial)); }
    /// White until it is set.
    static ShaderProperty Sampler(std::string_view name) { return {name, Type::Texture}; }

    /// Travels with the vertices, so that materials that differ in it are still drawn in one call.
    ShaderProperty Batched() const { return {name, type, initial, Scope::Batched, fades, byChannel}; }
    /// Has one value for all materials: see `Shader::SetGlobal`.
    ShaderProperty Global() const { return {name, type, initial, Scope::Global, fades, byChannel}; }
    /// While this number, or this colour's alpha, is 0, nothing shows and nothing is drawn.
    ShaderProperty Fades() const { return {name, type, initial, scope, true, byChannel}; }
    /// Each of the red, green and blue that the shader gives depends on the same one of this colour's and on neither
    /// of its other two: shapes that differ only in those can be drawn as one, each into its own channels.
    ShaderProperty ByChannel() const { return {name, type, initial, scope, fades, true}; }
};

/// GLSL ES 3.00 snippets, compiled when first drawn. Define one as a constant beside the code that uses it:
///
///     const Shader kGrey{.name = "grey",
///                        .properties = {ShaderProperty::Float("_Gain", 1).Batched()},
///                        .fragment = "vec4 Shade() { vec4 c = Texel(); return vec4(c.ggg * _Gain, c.a); }"};
///
/// Both snippets see the properties, `uTime` (game seconds), `uTargetSize` (pixels) and `uViewProjection`.
struct Shader {
    static constexpr int kMaxBatched = 8;

    std::string_view name;
    std::vector<ShaderProperty> properties;
    /// Defines `vec4 Shade()`, the pixel's colour with straight alpha. Besides `gl_FragCoord` it sees:
    /// - `vUv`; `vColor`, the vertex colour; `vLocal`, 0..1 across the quad wherever its sprite lies in an atlas;
    /// - `vDepth`, the distance ahead of the camera; `Fogged(rgb)`;
    /// - `_MainTex`: the texture of the sprite, image or glyph (white, with alpha), else the material's;
    /// - `Sample(sampler, uv)`, with straight alpha, and `Texel()`, which is `Sample(_MainTex, vUv)`.
    ///   Plain `texture()` is cheaper and gives premultiplied colours.
    std::string fragment;
    /// Optional. Defines `vec4 Place(vec3 world)`, the position in clip space: `uViewProjection * vec4(world, 1)`
    /// by default.
    std::string vertex;
    /// With `vertex`: the batched float by which it moves a shape sideways, in pixels, if that is all that it does.
    std::string_view shiftedBy;
    /// `Shade` returns a colour that is already multiplied by its alpha.
    bool premultiplied = false;
    /// Where the main texture is transparent, so is `Shade`: a drawing may leave out the clear middle of a frame.
    bool clearWhereTextureIs = false;
    /// Reads the main texture only at `vUv`, so that where its texels fall on pixels one to one it needs no filtering.
    bool readsAtUv = false;
    /// Where the main texture is opaque, so is `Shade`, while the vertex colour and the `Fades()` values are: a
    /// drawing may leave out what such a shape hides.
    bool opaqueWhereTextureIs = false;
    /// Optional, with `shiftedBy`, for a shader that is opaque wherever its texels, vertex colour and `Fades()` values
    /// are. Draws two copies of one shape that lie apart by their shifts, each into the channels of its own eye, in
    /// one call, where both are opaque over the whole target: its properties are this shader's, followed by the
    /// batched "_ColorOther" and "_OffSetOther" of the second copy, which it reads where that copy would lie.
    const Shader* pair = nullptr;

    /// The texture times the vertex colour times "_Color".
    static const Shader& Default();
    static void SetGlobal(std::string_view name, Vec4 value);
    static Vec4 Global(const ShaderProperty& property);
};

}  // namespace orvanta
