/*
 * Paints shapes, strokes, stickers and flood fills straight into a bitmap's pixels. A stroke is a
 * row of overlapping discs, and a fill collects its whole region before painting it. The fill
 * checks bounds itself, because it turns coordinates into indices.
 */
#include "painting.h"

#include <algorithm>

#include "games/kit/cell_grid.h"

namespace orvanta::kit {
namespace {

// Moves all four channels towards `over` by its alpha, the alpha channel included: 128 over 255
// gives 255 - 127 * 128 / 255, cut to 191.
Pixel Mix(Pixel under, Pixel over) {
    const float share = over.a / 255.f;
    const auto mix = [share](int from, int to) { return static_cast<uint8_t>(from + (to - from) * share); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

// Keeps the larger alpha, so that a translucent brush leaves an opaque picture opaque, where Mix
// alone would lower it.
Pixel Blend(Pixel under, Pixel over) {
    Pixel mixed = Mix(under, over);
    mixed.a = std::max(under.a, over.a);
    return mixed;
}

}  // namespace

void DrawCircleFill(Bitmap& picture, Int2 center, int radius, Pixel color, Stroke stroke) {
    for (int dy = -radius; dy <= radius; ++dy) {
        const int y = center.y + dy, half = CeilToInt(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
        for (int x = center.x - half; x <= center.x + half; ++x)
            picture.Set(x, y, stroke == Stroke::Blend ? Blend(picture.At(x, y), color) : color);
    }
}

void DrawCircle(Bitmap& picture, Int2 center, int radius, Pixel color) {
    // Eight steps per pixel of radius outnumber the circumference of about 6.28 radii, so the ring
    // has no gaps; the minimum of 1 makes radius 0 a dot.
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
    // The minimum of 1 keeps a thin pencil moving: at radius 0 the step would be 0 and the loop
    // endless.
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

std::vector<int> FindRegion(const Bitmap& picture, Int2 seed, int tolerance) {
    if (!picture.Contains(seed.x, seed.y)) return {};
    const Pixel first = picture.At(seed.x, seed.y);
    // Compares with the seed, not the neighbour, so a soft gradient cannot carry the region away:
    // a seed channel of 100 with tolerance 24 admits 76 to 124.
    const auto alike = [&](Pixel pixel) {
        for (int channel = 0; channel < 4; ++channel)
            if (std::abs(pixel.channel(channel) - first.channel(channel)) > tolerance) return false;
        return true;
    };
    const int width = picture.width();
    std::vector<bool> seen(static_cast<size_t>(width) * picture.height());
    std::vector<int> region, next{seed.y * width + seed.x};
    seen[next.front()] = true;
    while (!next.empty()) {
        const int index = next.back();
        next.pop_back();
        region.push_back(index);
        const Int2 at{index % width, index / width};
        for (Int2 step : kNeighbourSteps) {
            const Int2 side = at + step;
            const int sideIndex = side.y * width + side.x;
            // Contains has to come first: one step left of x = 0, the index belongs to the row
            // before or is negative.
            if (!picture.Contains(side.x, side.y) || seen[sideIndex] || !alike(picture.At(side.x, side.y))) continue;
            // Marked when pushed, not when popped, so a pixel reached from two sides is listed
            // once.
            seen[sideIndex] = true;
            next.push_back(sideIndex);
        }
    }
    std::ranges::sort(region);
    return region;
}

void FillRegion(Bitmap& picture, Int2 seed, Pixel color, int tolerance) {
    for (int index : FindRegion(picture, seed, tolerance)) picture.pixels()[index] = color;
}

}  // namespace orvanta::kit
