#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace orvanta {

/// The picture of one character at one size.
struct Glyph {
    /// White, with alpha. Null for a blank, and for a character that the font lacks.
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// In pixels from the pen's place on the base line, y up.
    Rect rect;
};

/// The application's typeface, for Chinese and English. Measuring makes no pictures and needs no graphics device.
/// Every call throws `GraphicsError` when the font's file is missing or damaged.
class Font {
public:
    /// Larger glyphs are to be drawn enlarged.
    static constexpr int kMaxPixelSize = 400;
    /// As shares of the font size: the parts of a line above and below its base line, and their sum.
    static constexpr float kAscent = 0.98f, kDescent = 0.22f, kLineHeight = kAscent + kDescent;

    static Font& Regular();
    static Font& Bold();
    /// The folder of the font files. Set it before the first use.
    static inline std::string folder = "/usr/share/fonts/opentype/noto";

    ~Font();

    bool Has(char32_t character);
    /// How far the pen moves, as a share of the font size. 0 for a character that the font lacks.
    float Advance(char32_t character);
    /// Ask for the size at which it shows on screen, up to `kMaxPixelSize`. `outline` thickens the shape by that many
    /// pixels on every side. The reference holds until the next frame is drawn; a copy holds for good.
    const Glyph& GlyphOf(char32_t character, int pixelSize, float outline = 0);

    /// Forgets all glyphs once they fill too much memory. Runs before a frame is drawn.
    static void TrimCache();
    /// The textures that the glyphs of all fonts fill, one after another, until they are forgotten.
    static int cachedPages();

private:
    struct Face;
    explicit Font(const std::string& file);

    std::unique_ptr<Face> face_;
};

}  // namespace orvanta
