/*
 * Packs glyph pictures onto shelves in one texture and sends the device just the rows that
 * changed. `Add` reserves a place, copies the picture into main memory and widens the changed
 * band; `Upload` sends that band and empties it. The band starts as the whole page, so the first
 * upload fills all of the new storage.
 */
#include "engine/render/glyph_page.h"

#include <GLES3/gl3.h>

#include <utility>

namespace orvanta {
namespace {

/// Keeps filtering from reaching a neighbour.
constexpr int kGap = 2;
// Rounding lets glyphs of similar height share a shelf: 30 rows need 32, 31 rows need 40.
constexpr int kShelfStep = 8;

}  // namespace

std::optional<Int2> GlyphPage::Reserve(Int2 size) {
    const int width = size.x + kGap, height = (size.y + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + width <= kSize; });
    if (shelf == shelves_.end()) {
        // The gap at the bottom and left leaves room for the blank edge that glyphs are drawn
        // with.
        const int bottom = shelves_.empty() ? kGap : shelves_.back().bottom + shelves_.back().height;
        if (bottom + height > kSize || kGap + width > kSize) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {bottom, height, kGap});
    }
    return Int2{std::exchange(shelf->used, shelf->used + width), shelf->bottom};
}

std::optional<Int2> GlyphPage::Add(const uint8_t* topRow, Int2 size, int pitch) {
    const auto corner = Reserve(size);
    if (!corner) return std::nullopt;
    // Rows are flipped, as the page runs from the bottom: the top row lands on `corner->y + size.y
    // - 1`.
    for (int row = 0; row < size.y; ++row)
        std::copy_n(topRow + row * pitch, size.x, &coverage_[(corner->y + size.y - 1 - row) * kSize + corner->x]);
    changedBottom_ = std::min(changedBottom_, corner->y);
    changedTop_ = std::max(changedTop_, corner->y + size.y);
    return corner;
}

unsigned GlyphPage::Upload() const {
    if (changedTop_ <= changedBottom_) return name_;
    const bool isNew = name_ == 0;
    name_ = Bind();
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSize, kSize);
        // Coverage in every channel is premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedBottom_, kSize, changedTop_ - changedBottom_, GL_RED, GL_UNSIGNED_BYTE,
                    &coverage_[changedBottom_ * kSize]);
    // An empty band, set so that the next `Add` replaces both ends.
    changedBottom_ = kSize;
    changedTop_ = 0;
    return name_;
}

}  // namespace orvanta
