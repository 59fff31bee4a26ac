#pragma once

#include "engine/render/shader.h"

namespace orvanta::shaders {

// Eye copies. "_Color" is the eye's colour and opacity, "_OriginColor" the object's own colour, "_OffSetX" a shift in
// screen pixels.

/// The object's brightness as light in the eye's channels.
extern const Shader kCopyOnBlack;
/// The object as a shadow in the eye's channel; even white takes the share "_Concentration" of the light.
extern const Shader kCopyOnGround;
/// The object's outline, filled with the one dot pattern, of dots "_PointSize" pixels across.
extern const Shader kCopyRandomDots;

// Joining "_TexLeft" and "_TexRight", for eyes of the colours "_ColorLeft" and "_ColorRight".

/// Each channel times its gain in "_GammarRGB".
extern const Shader kJoinOnBlack;
/// Over "_TexUnderlay", which lies over "_ColorBG".
extern const Shader kJoinOnGround;
/// The same while nothing lies on the underlay: it leaves reading it out.
extern const Shader kJoinOnPlainGround;
/// Takes pictures in their own colours, and tints their brightness.
extern const Shader kJoin3D;

/// A film for eyes of the colours "_ColorLeft" and "_ColorRight". With "_Views" 2 its left half is the left eye's.
extern const Shader kFilm;

/// Dots that lie on a 3D sprite, which is "_SZ" pixels large on the screen.
extern const Shader kRandomDots3D;

/// The material's "_MainTex", pixel for pixel.
extern const Shader kOptotype;

/// A round Gabor patch that fills its quad. "_Lambda" (wavelength) and "_Sigma" (envelope) are in patch widths,
/// "_Angle" in degrees (0: upright stripes), "_Psi" in radians; "_Gamma" is the aspect, "_E" the contrast.
extern const Shader kGabor;
/// The mean light of a patch: on this ground a patch has no rim that would give it away.
inline constexpr Color kGaborGround = Color::Bytes(187, 187, 187);

}  // namespace orvanta::shaders
