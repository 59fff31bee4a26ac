/*
 * Measures text and paints it as textured rectangles, one for each visible glyph in each coat.
 * Layouts and measures are cached beside a copy of the format, and a comparison at the next call
 * notices a change; outline, shadow and tint are not part of it and can change without a new
 * layout. Layout positions count from the box's top left with y upward, and the box's own place is
 * added here.
 */
#include "engine/ui/text_block.h"

#include "engine/base/strings.h"
#include "engine/render/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace orvanta {
namespace {

/// One coat of paint over all the glyphs: the shadow, the outline or the letters themselves.
struct Coat {
    Vec2 origin;
    float outline = 0;
    Color color;
    bool followsMarkup = false;
};

/// Small glyphs are made for the very size at which they show. Large ones bear some scaling, and come in steps so
/// that a growing text does not fill the glyph cache.
int GlyphPixels(float shownPixels) {
    constexpr float kLargestExact = 96, kStep = 16;
    if (shownPixels <= kLargestExact) return std::max(1, RoundToInt(shownPixels));
    // 97 shown pixels give 112, as does everything up to 112, unless the font's largest size cuts
    // in.
    return static_cast<int>(std::min<float>(std::ceil(shownPixels / kStep) * kStep, Font::kMaxPixelSize));
}

void PaintCoat(const TextLayout& layout, const Coat& coat, float pixelsPerUnit, Painter& painter) {
    for (const auto& [character, pen, advance] : layout.glyphs) {
        if (character.code <= ' ' || character.size <= 0) continue;
        const float shownPixels = character.size * pixelsPerUnit;
        const int pixels = GlyphPixels(shownPixels);
        // When the glyph is within half a pixel of its shown size, one glyph pixel covers one
        // screen pixel. Otherwise it is scaled: at one pixel per unit, a glyph made at 112 for a
        // size of 100 shrinks by 100 / 112.
        const float unitsPerPixel =
            std::abs(pixels - shownPixels) <= 0.5f ? 1 / pixelsPerUnit : character.size / pixels;
        // Rounds up to half pixels, 1.2 to 1.5, so outlines of nearly the same width share glyphs.
        // The 0.01 keeps rounding noise from adding a step; it also turns 0 into -0, which the max
        // below makes 0 again.
        const float outlinePixels = std::ceil(2 * coat.outline / unitsPerPixel - 0.01f) / 2;

        Font& font = character.bold ? Font::Bold() : Font::Regular();
        const Glyph& glyph = font.GlyphOf(character.code, pixels, std::max(0.f, outlinePixels));
        if (!glyph.texture) continue;
        const bool marked = coat.followsMarkup && character.color;
        // Markup picks the color, but the coat still fades it: an alpha of 0.5 in both gives 0.25.
        const Color color = marked ? character.color->WithAlpha(character.color->a * coat.color.a) : coat.color;
        const Rect place{coat.origin + pen + glyph.rect.min * unitsPerPixel, glyph.rect.size * unitsPerPixel};
        painter.list.AddRect(painter.toWorld, place, glyph.uv, color * painter.tint,
                             {glyph.texture.get(), painter.material});
    }
}

Vec2 TopLeftOf(const Rect& box) { return {box.min.x, box.max().y}; }

}  // namespace

struct TextBlock::Cache {
    TextFormat format;
    std::optional<Vec2> box;
    TextLayout layout;
    // Kept apart from the measured width, since a preferred width and height asked for in turn
    // would otherwise push each other out.
    std::optional<Vec2> unbrokenSize;
    std::optional<float> measuredWidth;
    Vec2 measuredSize;
};

TextBlock::Cache& TextBlock::FreshCache() const {
    const TextFormat& format = *this;
    // Makes a new cache instead of clearing the old one, which a copy of this block may share. A
    // layout reference taken before a change may end here.
    if (!cache_ || cache_->format != format) cache_ = std::make_shared<Cache>(Cache{format});
    return *cache_;
}

std::string TextBlock::plainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(*this)) codes += character.code;
    return EncodeUtf8(codes);
}

const TextLayout& TextBlock::LayoutIn(Vec2 size) const {
    Cache& cache = FreshCache();
    if (cache.box != size) {
        cache.layout = TextLayout::Make(*this, size);
        cache.box = size;
    }
    return cache.layout;
}

Vec2 TextBlock::SizeAt(float width) const {
    Cache& cache = FreshCache();
    const auto measure = [this, width] {
        TextFormat unshrunk = *this;
        // A measure is the room wanted at full size. The height of 0 below sets no limit, so no
        // line is truncated either.
        unshrunk.bestFit = false;
        return TextLayout::Make(unshrunk, {width, 0}).bounds.size;
    };
    if (width <= 0) {
        if (!cache.unbrokenSize) cache.unbrokenSize = measure();
        return *cache.unbrokenSize;
    }
    if (cache.measuredWidth != width) {
        cache.measuredSize = measure();
        cache.measuredWidth = width;
    }
    return cache.measuredSize;
}

Rect TextBlock::BoundsIn(const Rect& box) const {
    const Rect& bounds = LayoutIn(box.size).bounds;
    return {TopLeftOf(box) + bounds.min, bounds.size};
}

void TextBlock::PaintIn(const Rect& box, Color tint, Painter& painter) const {
    const float pixelsPerUnit = painter.list.PixelsPerUnit(painter.toWorld);
    // A scale of 0, infinity or NaN would spoil the divisions in PaintCoat.
    if (text.empty() || tint.a <= 0 || !std::isnormal(pixelsPerUnit)) return;
    const TextLayout& layout = LayoutIn(box.size);
    const Vec2 origin = TopLeftOf(box);
    // White leaves the shadow and outline their own colors and passes on the tint's alpha alone.
    const Color fade = colors::kWhite.WithAlpha(tint.a);
    // Each coat covers the one before, so the letters come last. The shadow gets the outline's
    // width too, to match the outlined letters.
    if (shadowOffset != Vec2{0})
        PaintCoat(layout, {origin + shadowOffset, outlineWidth, shadowColor * fade}, pixelsPerUnit, painter);
    if (outlineWidth > 0) PaintCoat(layout, {origin, outlineWidth, outlineColor * fade}, pixelsPerUnit, painter);
    PaintCoat(layout, {origin, 0, tint, true}, pixelsPerUnit, painter);
}

}  // namespace orvanta
