#pragma once

#include <ostream>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace orvanta {

/// Lets a failed expectation show the pixel.
void PrintTo(const Pixel& pixel, std::ostream* out);

namespace picture {

inline constexpr Pixel kBlack{0, 0, 0}, kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Sets the size of the off-screen window; it may be called again.
void Open(int width, int height);
/// Draws the scene as it stands, without running a frame. Rows count from the bottom.
Bitmap Draw();
void SavePng(const Bitmap& bitmap, const std::string& file);

/// A sprite of one colour.
Asset<Sprite> Block(Color color, Int2 pixels = {100, 100});
/// The box around the pixels in which two pictures differ, in one channel (0 is red) or in any; empty when none does.
Rect ChangedArea(const Bitmap& before, const Bitmap& after, int channel = -1);

}  // namespace picture
}  // namespace orvanta
