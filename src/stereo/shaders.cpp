/*
 * Draws objects as tinted copies for the left and right eye, and joins two eye pictures into one
 * by colour channel. The GLSL is put together from the string pieces, which must stand above the
 * shaders that use them, since they are initialised in the order of definition. Copy shaders
 * reduce an object to brightness or dots in the eye's colour and shift its quad; the join shaders
 * then fetch both pictures at the same pixel. Films and dotted sprites have shaders of their own
 * that need no copies.
 */
#include "stereo/shaders.h"

namespace orvanta::shaders {
namespace {

using Property = ShaderProperty;

// Half of it is the strongest channel, so that pure red or blue is about as plain as green.
const std::string kBrightness = R"(
    float Brightness(vec3 c) { return 0.5 * (dot(c, vec3(0.299, 0.587, 0.114)) + max(c.r, max(c.g, c.b))); }
)";

// Hash wraps in 32 bits and takes negative cells as their bit pattern. Chance keeps the upper 24
// bits, which a highp float holds exactly, so it is at least 0 and always below 1; the dot code
// relies on that to keep floor(Chance * size) below the size.
const std::string kHash = R"(
    highp uint Hash(highp ivec2 cell) {
        highp uint h = uint(cell.x) * 0x9E3779B1u ^ uint(cell.y) * 0x85EBCA77u;
        h = (h ^ h >> 15) * 0x2C1B3C6Du;
        h = (h ^ h >> 12) * 0x297A2D39u;
        return h ^ h >> 15;
    }
    float Chance(highp ivec2 cell) { return float(Hash(cell) >> 8) / 16777216.0; }
)";

// Clip space is 2 wide across the target, hence the factor 2: a shift of 12 on a target of 1920
// pixels adds 0.0125. Multiplying by clip.w cancels the later perspective division.
const std::string kShifted = R"(
    vec4 Place(vec3 world) {
        vec4 clip = uViewProjection * vec4(world, 1.0);
        clip.x += 2.0 * _OffSetX / uTargetSize.x * clip.w;
        return clip;
    }
)";

// Each eye gets the channels of its own colour from its own picture. A channel of neither eye carries only what
// keeps its own colours, which both pictures hold.
const std::string kJoin = R"(
    vec4 Join(vec3 left, vec3 right) {
        vec3 onlyLeft = _ColorLeft.rgb * (1.0 - _ColorRight.rgb);
        vec3 onlyRight = _ColorRight.rgb * (1.0 - _ColorLeft.rgb);
        return vec4(max(left * (1.0 - onlyRight), right * (1.0 - onlyLeft)), 1.0);
    }
)";

std::vector<Property> CopyProperties(std::initializer_list<Property> more = {}) {
    std::vector all{Property::Colour("_Color").Batched().Fades().ByChannel(),
                    Property::Colour("_OriginColor").Batched().Fades(), Property::Float("_OffSetX").Batched()};
    all.insert(all.end(), more);
    return all;
}

/// For a pair of copies in one call: the second copy's colour and shift.
std::vector<Property> PairProperties(std::initializer_list<Property> more = {}) {
    std::vector all = CopyProperties(more);
    all.push_back(Property::Colour("_ColorOther").Batched());
    all.push_back(Property::Float("_OffSetOther").Batched());
    return all;
}

// The second copy of a pair lies `_OffSetOther - _OffSetX` pixels to the right of the first, whose quad is drawn: here
// it shows what the first shows that far to the left.
const std::string kOther = R"(
    vec2 OtherUv() { return vUv + dFdx(vUv) * (_OffSetX - _OffSetOther); }
    vec4 OtherTexel() { return textureGrad(_MainTex, OtherUv(), dFdx(vUv), dFdy(vUv)); }
)";

std::vector<Property> JoinProperties(std::initializer_list<Property> more = {}) {
    std::vector all{Property::Sampler("_TexLeft"), Property::Sampler("_TexRight"), Property::Colour("_ColorLeft"),
                    Property::Colour("_ColorRight")};
    all.insert(all.end(), more);
    return all;
}

}  // namespace

// Declared ahead because each single copy holds the address of its pair, which is defined further
// down. Without extern these const objects would be local to this file and could not be declared
// before their definition. Taking the address before initialisation is fine; reading through it is
// not.
extern const Shader kCopyPairOnBlack, kCopyPairOnGround, kCopyPairRandomDots;

// Brightness grows in proportion to its input, so opacity can be multiplied in afterwards. White
// gives 1 and pure red 0.5 * (0.299 + 1) = 0.65, which a red eye at full opacity shows as (0.65,
// 0, 0). The texel's alpha is not multiplied into its colour here, so the premultiplied output
// relies on a texture that already holds it.
const Shader kCopyOnBlack{.name = "eye copy on black",
                          .properties = CopyProperties(),
                          .fragment = kBrightness + R"(
    vec4 Shade() {
        vec4 tint = _OriginColor * vColor;
        vec4 c = texture(_MainTex, vUv) * vec4(tint.rgb, 1.0);
        return vec4(_Color.rgb * Brightness(c.rgb), c.a) * (tint.a * _Color.a);
    })",
                          .vertex = kShifted,
                          .shiftedBy = "_OffSetX",
                          .premultiplied = true,
                          .clearWhereTextureIs = true,
                          .readsAtUv = true,
                          .opaqueWhereTextureIs = true,
                          .pair = &kCopyPairOnBlack};

// Adds both eyes' light in one draw, which equals two separate copies as long as the eye colours
// share no channel. With shifts of -4 and 4, OtherUv reads 8 pixels to the left. Alpha is written
// as 1, so the quad replaces what lies below it, and the texels' alpha plays no part.
const Shader kCopyPairOnBlack{.name = "pair of eye copies on black",
                              .properties = PairProperties(),
                              .fragment = kBrightness + kOther + R"(
    vec3 Eye(vec4 texel, vec4 eye) {
        vec4 tint = _OriginColor * vColor;
        return eye.rgb * Brightness(texel.rgb * tint.rgb) * (tint.a * eye.a);
    }
    vec4 Shade() { return vec4(Eye(texture(_MainTex, vUv), _Color) + Eye(OtherTexel(), _ColorOther), 1.0); })",
                              .vertex = kShifted,
                              .shiftedBy = "_OffSetX",
                              .premultiplied = true};

// Only the light is scaled by the concentration, not the alpha, so the copy still covers the
// ground in full. At 0.5, opaque white leaves 0.5 in the eye's channel. At half opacity it gives
// 0.25 with alpha 0.5, and over a ground of 1 that makes 0.75.
const Shader kCopyOnGround{.name = "eye copy on a ground",
                           .properties = CopyProperties({Property::Float("_Concentration", 0.5f).Batched()}),
                           .fragment = kBrightness + R"(
    vec4 Shade() {
        vec4 tint = _OriginColor * vColor;
        vec4 c = texture(_MainTex, vUv) * vec4(tint.rgb, 1.0);
        return vec4(_Color.rgb * Brightness(c.rgb) * (1.0 - _Concentration), c.a) * (tint.a * _Color.a);
    })",
                           .vertex = kShifted,
                           .shiftedBy = "_OffSetX",
                           .premultiplied = true,
                           .clearWhereTextureIs = true,
                           .readsAtUv = true,
                           .opaqueWhereTextureIs = true,
                           .pair = &kCopyPairOnGround};

// Repeats the formula of kCopyOnGround for two eyes; a change to one has to be made in the other,
// or objects change their look when drawn as a pair.
const Shader kCopyPairOnGround{.name = "pair of eye copies on a ground",
                               .properties = PairProperties({Property::Float("_Concentration", 0.5f).Batched()}),
                               .fragment = kBrightness + kOther + R"(
    vec3 Eye(vec4 texel, vec4 eye) {
        vec4 tint = _OriginColor * vColor;
        return eye.rgb * Brightness(texel.rgb * tint.rgb) * (1.0 - _Concentration) * (tint.a * eye.a);
    }
    vec4 Shade() { return vec4(Eye(texture(_MainTex, vUv), _Color) + Eye(OtherTexel(), _ColorOther), 1.0); })",
                               .vertex = kShifted,
                               .shiftedBy = "_OffSetX",
                               .premultiplied = true};

// One eye alone must find no trace of the shape. A copy moved by `offset` pixels, whose quad's interpolants here are
// `uv` and `local`, has the dot's light and whether the dot lies inside the shape. So the dots of a row begin at
// irregular places, which leaves no grid for a shift to break; a dot belongs to the shape whole or not at all; and the
// outline is frayed row by row.
const std::string kDots = kHash + R"(
    float DotStart(float column, int row) {
        return column * _PointSize + floor(Chance(ivec2(column, row + 4096)) * _PointSize);
    }
    vec2 Dots(vec2 uv, vec2 local, float offset) {
        vec2 pixel = gl_FragCoord.xy - vec2(floor(offset + 0.5), 0.0);
        int row = int(pixel.y / _PointSize);
        float column = floor(pixel.x / _PointSize);
        if (pixel.x < DotStart(column, row)) column -= 1.0;

        float fray = (Chance(ivec2(-8192, row)) - 0.5) * 3.0;
        vec2 toDot = (vec2(column + fray, row) + 0.5) * _PointSize - pixel;
        vec2 across = dFdx(vLocal) * toDot.x + dFdy(vLocal) * toDot.y;
        vec2 dotUv = uv + dFdx(vUv) * toDot.x + dFdy(vUv) * toDot.y;
        bool onQuad = all(lessThanEqual(abs(local + across - 0.5), vec2(0.5)));
        float inside = step(0.5, textureLod(_MainTex, onQuad ? dotUv : uv, 0.0).a);
        return vec2(step(0.5, Chance(ivec2(column, row))), inside);
    }
)";

// Dots subtracts the rounded shift from the pixel, so both eyes see one pattern, displaced. With
// dots of 2 pixels, a shift of 5 and x = 25.5, the pattern's x is 20.5 and the column 10. That dot
// starts at 20 or 21; if at 21, the pixel belongs to column 9. One step back is enough, as a dot
// starts within its own column. The output is not premultiplied.
const Shader kCopyRandomDots{.name = "eye copy of random dots",
                             .properties = CopyProperties({Property::Float("_PointSize", 2)}),
                             .fragment = kDots + R"(
    vec4 Shade() {
        vec2 dots = Dots(vUv, vLocal, _OffSetX);
        return vec4(_Color.rgb * dots.x, dots.y * _OriginColor.a * vColor.a * _Color.a);
    })",
                             .vertex = kShifted,
                             .shiftedBy = "_OffSetX",
                             .pair = &kCopyPairRandomDots};

// The second copy needs both its uv and its local position moved, since Dots tests the local one
// against the quad's edges. As alpha is 1 here, a dot outside the shape is multiplied to black
// instead of being left transparent.
const Shader kCopyPairRandomDots{.name = "pair of eye copies of random dots",
                                 .properties = PairProperties({Property::Float("_PointSize", 2)}),
                                 .fragment = kDots + R"(
    vec4 Shade() {
        float apart = _OffSetX - _OffSetOther;
        vec2 one = Dots(vUv, vLocal, _OffSetX);
        vec2 other = Dots(vUv + dFdx(vUv) * apart, vLocal + dFdx(vLocal) * apart, _OffSetOther);
        float alpha = _OriginColor.a * vColor.a;
        return vec4(_Color.rgb * (one.x * one.y * alpha * _Color.a) +
                    _ColorOther.rgb * (other.x * other.y * alpha * _ColorOther.a), 1.0);
    })",
                                 .vertex = kShifted,
                                 .shiftedBy = "_OffSetX",
                                 .premultiplied = true};

// For a red left and a cyan right eye, Join takes red from the left picture and green and blue
// from the right. For red and green eyes, blue belongs to neither and is the larger of the two.
// Fetching by pixel needs eye pictures as large as the target.
const Shader kJoinOnBlack{
    .name = "join on black", .properties = JoinProperties({Property::Colour("_GammarRGB")}), .fragment = kJoin + R"(
    vec4 Shade() {
        ivec2 pixel = ivec2(gl_FragCoord.xy);
        return Join(texelFetch(_TexLeft, pixel, 0).rgb, texelFetch(_TexRight, pixel, 0).rgb) * _GammarRGB;
    })"};

const std::string kOver = R"(
    vec3 Over(sampler2D picture, vec3 below) {
        vec4 above = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
        return above.rgb + below * (1.0 - above.a);
    }
)";

// Each eye is laid over the ground before the join, so a shape seen by one eye darkens that eye's
// channels alone. A channel of neither eye stays at the ground's level unless both pictures cover
// it, because Join takes the larger value.
const Shader kJoinOnGround{
    .name = "join on a ground",
    .properties = JoinProperties({Property::Sampler("_TexUnderlay"), Property::Colour("_ColorBG")}),
    .fragment = kJoin + kOver + R"(
    vec4 Shade() {
        vec3 ground = Over(_TexUnderlay, _ColorBG.rgb);
        return Join(Over(_TexLeft, ground), Over(_TexRight, ground));
    })"};

// Transparent black over the ground leaves the ground exactly.
const Shader kJoinOnPlainGround{.name = "join on a plain ground",
                                .properties = JoinProperties({Property::Colour("_ColorBG")}),
                                .fragment = kJoin + kOver + R"(
    vec4 Shade() { return Join(Over(_TexLeft, _ColorBG.rgb), Over(_TexRight, _ColorBG.rgb)); })"};

// The eye's opacity scales colour and alpha together. Opaque white on a ground of 1 gives 0.5, on
// black it gives 1, and an empty pixel gives the ground itself.
const Shader kJoin3D{.name = "join in 3D",
                     .properties = JoinProperties({Property::Colour("_ColorBG")}),
                     .fragment = kBrightness + kJoin + R"(
    vec3 View(sampler2D picture, vec4 eye) {
        vec4 c = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * eye.a;
        // On a lit ground even white must be darker than the ground.
        return eye.rgb * Brightness(c.rgb) * (1.0 - 0.5 * _ColorBG.rgb) + _ColorBG.rgb * (1.0 - c.a);
    }
    vec4 Shade() { return Join(View(_TexLeft, _ColorLeft), View(_TexRight, _ColorRight)); })"};

// With one view both eyes sample the same place. With two, vUv.x = 0.5 reads 0.25 for the left eye
// and 0.75 for the right.
const Shader kFilm{
    .name = "film for two eyes",
    .properties = {Property::Colour("_ColorLeft"), Property::Colour("_ColorRight"), Property::Float("_Views", 1)},
    .fragment = kBrightness + R"(
    vec3 View(float index, vec4 eye) {
        return eye.rgb * eye.a * Brightness(texture(_MainTex, vec2((vUv.x + index) / _Views, vUv.y)).rgb);
    }
    vec4 Shade() { return vec4(max(View(0.0, _ColorLeft), View(_Views - 1.0, _ColorRight)), 1.0); })"};

// Cells are counted from the sprite's own corner, not the screen's, so the dots travel with the
// sprite. At 200 pixels and dots of 2 there are 100 columns.
const Shader kRandomDots3D{.name = "random dots on a sprite",
                           .properties = {Property::Float("_PointSize", 2), Property::Vector("_SZ").Batched()},
                           .fragment = kHash + R"(
    vec4 Shade() {
        float light = step(0.5, Chance(ivec2(vLocal * _SZ.xy / _PointSize)));
        return vec4(vec3(light), step(0.5, Texel().a) * vColor.a);
    })"};

const Shader kOptotype{.name = "optotype", .fragment = "vec4 Shade() { return Texel() * vColor; }"};

// The contrast is one of light, not of pixel values. Noise of one step carries a contrast that is less than a step.
const Shader kGabor{
    .name = "Gabor patch",
    .properties = {Property::Float("_Lambda", 0.25f), Property::Float("_Angle"), Property::Float("_Psi"),
                   Property::Float("_Gamma", 1), Property::Float("_Sigma", 0.2f), Property::Float("_E", 1)},
    .fragment = kHash + R"(
    const float kMeanLight = 0.496933;
    float Encoded(float light) { return light < 0.0031308 ? 12.92 * light : 1.055 * pow(light, 1.0 / 2.4) - 0.055; }
    vec4 Shade() {
        vec2 p = vLocal - 0.5;
        vec2 axis = vec2(cos(radians(_Angle)), sin(radians(_Angle)));
        vec2 turned = vec2(dot(p, axis), (p.y * axis.x - p.x * axis.y) * _Gamma);
        float envelope = exp(-dot(turned, turned) / (2.0 * _Sigma * _Sigma)) * (1.0 - smoothstep(0.42, 0.5, length(p)));
        float wave = cos(6.2831853 * turned.x / _Lambda + _Psi);
        float value = Encoded(kMeanLight * (1.0 + _E * envelope * wave));
        float dithered = floor(value * 255.0 + Chance(ivec2(gl_FragCoord.xy))) / 255.0;
        return vec4(vec3(dithered), (1.0 - smoothstep(0.49, 0.5, length(p))) * vColor.a);
    })"};

}  // namespace orvanta::shaders
