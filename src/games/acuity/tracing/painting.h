#pragma once

#include "engine/render/bitmap.h"

/// Brushes for a picture in memory. What falls outside it is left out.
namespace orvanta::tracing {

enum class Stroke { Blend, Replace };

void DrawCircleFill(Bitmap& picture, Int2 center, int radius, Pixel color, Stroke stroke = Stroke::Blend);
void DrawCircle(Bitmap& picture, Int2 center, int radius, Pixel color);
void DrawRectangle(Bitmap& picture, Int2 corner, Int2 size, Pixel color);
/// Stamps discs along a segment, but not at its end; a segment of one pixel or less paints nothing.
void DrawPencil(Bitmap& picture, Vec2 from, Vec2 to, int radius, Pixel color, Stroke stroke);
/// `corner` is where the sticker's lower left pixel goes.
void DrawTexture(Bitmap& picture, Int2 corner, const Bitmap& sticker);

}  // namespace orvanta::tracing
