#pragma once

namespace orvanta {

/// Which eye sees an object. The treatment replaces `Auto` by a side at random when it applies a stage.
enum class SteroSide { Both = 0, Left = 1, Right = 2, None = 3, Auto = 4 };
/// Near covers Default, Default covers Far, and all cover a Background object.
enum class SteroLayer { Default = 0, Near = 1, Far = 2 };
enum class SteroObjectType { Normal = 0, Background = 1, UnderLay = 2 };
/// The kind of graphic that a stereo object copies.
enum class SteroProtoType { SpriteRenderer = 0, RawImage = 1, Image = 2, Text = 3, Unknown = 4 };
enum class SteroCamera { Band2D = 0, Band3D = 1 };

/// Values of `SteroController::steroType`.
namespace stereo_type {
inline constexpr int kPlain = 0;         ///< one picture
inline constexpr int kOnBlack = 1;       ///< each eye's picture adds light to black
inline constexpr int kOnGround = 2;      ///< each eye's picture takes light from a magenta or yellow ground
inline constexpr int kRandomDots = 3;    ///< as `kOnBlack`, with every shape filled by one dot pattern
inline constexpr int kUnderBands = 4;    ///< one picture, with bands drawn over it
inline constexpr int kOverBands = 5;     ///< one picture, on a background of bands
inline constexpr int kSwappedTints = 6;  ///< changes the eye colours only

constexpr bool HasTwoEyes(int type) { return type >= kOnBlack && type <= kRandomDots; }
}  // namespace stereo_type

/// Values of `SteroController::gameType`; 0 is a 2D game too.
namespace game_type {
inline constexpr int k2D = 1, k3D = 2;
}

}  // namespace orvanta
