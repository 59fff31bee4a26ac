#pragma once

#include <vector>

#include "engine/render/bitmap.h"

/// Brushes for a picture in memory. What falls outside it is left out.
namespace orvanta::kit {

enum class Stroke { Blend, Replace };

void DrawCircleFill(Bitmap& picture, Int2 center, int radius, Pixel color, Stroke stroke = Stroke::Blend);
void DrawCircle(Bitmap& picture, Int2 center, int radius, Pixel color);
void DrawRectangle(Bitmap& picture, Int2 corner, Int2 size, Pixel color);
/// Stamps discs along a segment, but not at its end; a segment of one pixel or less paints nothing.
void DrawPencil(Bitmap& picture, Vec2 from, Vec2 to, int radius, Pixel color, Stroke stroke);
/// `corner` is where the sticker's lower left pixel goes.
void DrawTexture(Bitmap& picture, Int2 corner, const Bitmap& sticker);

/// How far a channel may stray from the first pixel's and still be of its region.
inline constexpr int kRegionTolerance = 24;
/// The pixels joined to `seed` by their sides through pixels of its colour, as indices row by row; none for a seed
/// outside the picture.
std::vector<int> FindRegion(const Bitmap& picture, Int2 seed, int tolerance = kRegionTolerance);
/// Paints the region of a pixel.
void FillRegion(Bitmap& picture, Int2 seed, Pixel color, int tolerance = kRegionTolerance);

}  // namespace orvanta::kit
