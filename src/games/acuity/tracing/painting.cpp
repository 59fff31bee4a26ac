/*
 * Paints discs, rings, rectangles, pencil strokes and stickers pixel by pixel. DrawPencil is a row
 * of DrawCircleFill stamps, and the blending ones go through Mix, which weighs the new colour by
 * its alpha.
 */
#include "painting.h"

namespace orvanta::tracing {
namespace {

// An alpha of 51 is a share of 0.2, so a channel of 100 under one of 200 becomes 120.
Pixel Mix(Pixel under, Pixel over) {
    const float share = over.a / 255.f;
    const auto mix = [share](int from, int to) { return static_cast<uint8_t>(from + (to - from) * share); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

// Keeps the larger alpha, so a faint colour does not make an opaque picture see-through: 51 over
// 255 stays 255, where Mix alone gives 214.
Pixel Blend(Pixel under, Pixel over) {
    Pixel mixed = Mix(under, over);
    mixed.a = std::max(under.a, over.a);
    return mixed;
}

}  // namespace

void DrawCircleFill(Bitmap& picture, Int2 center, int radius, Pixel color, Stroke stroke) {
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the disc's width in this row, rounded up: radius 5 at dy = 3 gives 4, a row of nine
        // pixels.
        const int y = center.y + dy, half = CeilToInt(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
        for (int x = center.x - half; x <= center.x + half; ++x)
            picture.Set(x, y, stroke == Stroke::Blend ? Blend(picture.At(x, y), color) : color);
    }
}

void DrawCircle(Bitmap& picture, Int2 center, int radius, Pixel color) {
    // Eight steps per pixel of radius exceed the circumference of about 6.3, so the ring has no
    // gaps. Radius 0 still sets one pixel.
    const int steps = std::max(8 * radius, 1);
    for (int step = 0; step < steps; ++step) {
        const Vec2 offset = Heading(360.f * step / steps) * static_cast<float>(radius);
        picture.Set(center.x + RoundToInt(offset.x), center.y + RoundToInt(offset.y), color);
    }
}

void DrawRectangle(Bitmap& picture, Int2 corner, Int2 size, Pixel color) {
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) picture.Set(corner.x + x, corner.y + y, color);
}

void DrawPencil(Bitmap& picture, Vec2 from, Vec2 to, int radius, Pixel color, Stroke stroke) {
    const float step = std::max(radius * 0.5f, 1.f);
    for (; glm::distance(from, to) > 1; from = MoveTowards(from, to, step))
        DrawCircleFill(picture, Int2(from), radius, color, stroke);
}

void DrawTexture(Bitmap& picture, Int2 corner, const Bitmap& sticker) {
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x) {
            const Int2 at = corner + Int2{x, y};
            picture.Set(at.x, at.y, Mix(picture.At(at.x, at.y), sticker.At(x, y)));
        }
}

}  // namespace orvanta::tracing
