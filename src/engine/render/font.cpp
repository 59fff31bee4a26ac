/*
 * Turns characters into cached glyph pictures with FreeType and measures them. `GlyphOf` looks in
 * a cache shared by all fonts; on a miss the face loads the outline, thickens it if asked, renders
 * it to coverage and stores that in the newest `GlyphPage`. `Has` and `Advance` ask the face alone
 * and never touch the pages. `TrimCache` empties the whole cache at once, which ends every
 * reference that `GlyphOf` has given out.
 */
#include "engine/render/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/render/glyph_page.h"
#include "engine/render/graphics.h"

namespace orvanta {
namespace {

/// The collection holds the faces for Japanese, Korean, simplified Chinese and others, in this order.
constexpr int kSimplifiedChineseFace = 2;
// A page holds 1024 x 1024 bytes in main memory, so this allows 12 MiB there before the cache is
// emptied.
constexpr size_t kMaxPages = 12;
/// FreeType's lengths are in 64ths of a pixel; outlines are kept in steps of a quarter.
constexpr int kSubpixels = 64, kOutlineSteps = 4;
// In pixels. It makes at most 240 outline steps, which fit the low 16 bits of a glyph's key.
constexpr float kMaxOutline = 60;

template <auto Release, class T>
auto Owned(T* handle) {
    return std::shared_ptr<T>(handle, Release);
}

/// The glyphs of all fonts share their pages, so that regular and bold text is drawn in one call.
struct GlyphCache {
    using Key = uint64_t;

    // Only the last page takes new glyphs; room left in earlier ones is not used again.
    std::vector<std::shared_ptr<GlyphPage>> pages;
    // Entries of an `unordered_map` stay in place when it grows, so references to glyphs outlast
    // later additions.
    std::unordered_map<const Font*, std::unordered_map<Key, Glyph>> glyphs;

    Glyph Store(const FT_BitmapGlyphRec& picture) {
        const Int2 size{picture.bitmap.width, picture.bitmap.rows};
        if (size.x == 0 || size.y == 0) return {};
        const auto add = [&] { return pages.back()->Add(picture.bitmap.buffer, size, picture.bitmap.pitch); };
        auto corner = pages.empty() ? std::nullopt : add();
        if (!corner) {
            pages.push_back(std::make_shared<GlyphPage>());
            corner = add();
        }
        // A picture that does not fit an empty page either becomes a blank glyph.
        if (!corner) return {};
        // A blank pixel all round keeps the edges soft when the glyph is turned or lies between pixels.
        const Vec2 padded = size + 2;
        // A 10 x 25 picture at corner (2, 2) gets a `uv` that starts at 1/1024 and covers 12 x 27
        // pixels. If its top is 20 above the base line, its `rect` begins at 20 - 25 - 1 = -6.
        return {pages.back(),
                {Vec2(*corner - 1) / Vec2(GlyphPage::kSize), padded / Vec2(GlyphPage::kSize)},
                {Vec2(picture.left - 1, picture.top - size.y - 1), padded}};
    }
};

GlyphCache& Cache() {
    static GlyphCache cache;
    return cache;
}

}  // namespace

struct Font::Face {
    // Declared before `face` so that it is destroyed after it: a face must be released while its
    // library still exists.
    std::shared_ptr<FT_LibraryRec_> library;
    /// FreeType maps the file, so only the glyphs in use take memory.
    std::shared_ptr<FT_FaceRec_> face;
    std::unordered_map<char32_t, float> advances;

    // Replaces `shape` with its outer border and frees the old one. If no stroker can be made, the
    // shape stays as it was and is drawn without an outline.
    void Thicken(FT_Glyph& shape, int subpixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    Glyph Draw(char32_t character, int pixelSize, int outlineSubpixels) const {
        const FT_UInt index = FT_Get_Char_Index(face.get(), character);
        FT_Glyph shape = nullptr;
        // Index 0 is the font's sign for a missing character, which is left blank instead. `shape`
        // owns nothing until the last of these calls succeeds, so returning early leaks nothing.
        if (index == 0 || FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0 ||
            FT_Load_Glyph(face.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0)
            return {};
        if (outlineSubpixels > 0) Thicken(shape, outlineSubpixels);
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
        // Taken only now because the conversion replaces `shape`. If it fails, the outline is
        // still there and is released the same way.
        const auto owner = Owned<FT_Done_Glyph>(shape);
        return drawn ? Cache().Store(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
    }
};

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    const std::string path = folder + "/" + file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) face_->library = Owned<FT_Done_FreeType>(library);
    if (!library || FT_New_Face(library, path.c_str(), kSimplifiedChineseFace, &face) != 0)
        throw GraphicsError(
            fmt::format("The font {} is missing or damaged. Install the package fonts-noto-cjk.", path));
    face_->face = Owned<FT_Done_Face>(face);
}

// Defined here, where `Face` is complete, as `unique_ptr` needs that to delete it.
Font::~Font() = default;

// If the constructor throws, the static stays uninitialised, so the next call tries to load the
// file again.
Font& Font::Regular() {
    static Font font("NotoSansCJK-Regular.ttc");
    return font;
}

Font& Font::Bold() {
    static Font font("NotoSansCJK-Bold.ttc");
    return font;
}

bool Font::Has(char32_t character) { return FT_Get_Char_Index(face_->face.get(), character) != 0; }

float Font::Advance(char32_t character) {
    // A missing character is stored as 0 too, so it is looked up just once.
    const auto [entry, isNew] = face_->advances.try_emplace(character, 0.f);
    if (isNew && Has(character)) {
        FT_Face face = face_->face.get();
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        // Font units make the result independent of any pixel size: 500 units in an em of 1000
        // give 0.5, or 20 pixels at size 40.
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::GlyphOf(char32_t character, int pixelSize, float outline) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const int outlineSteps = RoundToInt(std::clamp(outline, 0.f, kMaxOutline) * kOutlineSteps);
    // The character fills the upper 32 bits, then come 16 for the size and 16 for the outline.
    // Outlines of 1.2 and 1.3 both round to 5 steps, or 80 subpixels, and share one glyph.
    const GlyphCache::Key key = GlyphCache::Key{character} << 32 | pixelSize << 16 | outlineSteps;
    const auto [entry, isNew] = Cache().glyphs[this].try_emplace(key);
    // Drawing adds to the pages but not to this map, so `entry` stays valid. A blank result is
    // kept as well and not tried again.
    if (isNew) entry->second = face_->Draw(character, pixelSize, outlineSteps * kSubpixels / kOutlineSteps);
    return entry->second;
}

void Font::TrimCache() {
    if (Cache().pages.size() > kMaxPages) Cache() = {};
}

int Font::cachedPages() { return static_cast<int>(Cache().pages.size()); }

}  // namespace orvanta
