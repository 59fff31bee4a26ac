/*
 * Draws the off-screen window into bitmaps and compares them pixel by pixel, for tests that judge
 * a scene by its picture.
 */
#include "tests/support/picture.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace orvanta {

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace picture {

void Open(int width, int height) { Window::Resize({width, height}); }

Bitmap Draw() {
    Graphics::DrawFrame();
    return Graphics::ReadScreen();
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
    std::ofstream(file, std::ios::binary) << bitmap.EncodePng();
}

Asset<Sprite> Block(Color color, Int2 pixels) {
    return Sprite::Of(std::make_shared<Texture>(pixels.x, pixels.y, color));
}

// Reads `before` at the coordinates of `after`, so it must be at least as large.
Rect ChangedArea(const Bitmap& before, const Bitmap& after, int channel) {
    // An inverted box, which the first differing pixel sets right.
    Int2 low = after.size(), high{0, 0};
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const Pixel was = before.At(x, y), is = after.At(x, y);
            if (channel < 0 ? was == is : was.channel(channel) == is.channel(channel)) continue;
            low = glm::min(low, Int2{x, y});
            // The upper corner is exclusive: a lone change at (3, 5) gives a box at (3, 5) of size
            // 1 x 1.
            high = glm::max(high, Int2{x + 1, y + 1});
        }
    }
    // A difference makes `high.x` at least 1, so 0 means that none was found.
    return high.x == 0 ? Rect{} : Rect{Vec2(low), Vec2(high - low)};
}

}  // namespace picture
}  // namespace orvanta
