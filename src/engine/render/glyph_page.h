#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace orvanta {

/// A texture of coverage values, one byte a pixel, that fills with glyphs row by row.
class GlyphPage : public Texture {
public:
    static constexpr int kSize = 1024;

    GlyphPage() : Texture(Int2{kSize}), coverage_(kSize * kSize) {}

    /// Copies a picture whose rows run from the top, `pitch` bytes apart. Gives its bottom left; empty when full.
    std::optional<Int2> Add(const uint8_t* topRow, Int2 size, int pitch);

    unsigned Upload() const override;
    bool opaque() const override { return false; }
    bool snapsToPixels() const override { return true; }

private:
    struct Shelf {
        int bottom, height, used;
    };
    std::optional<Int2> Reserve(Int2 size);

    std::vector<uint8_t> coverage_;
    std::vector<Shelf> shelves_;
    mutable unsigned name_ = 0;
    /// The rows that the device has not seen yet.
    mutable int changedBottom_ = 0, changedTop_ = kSize;
};

}  // namespace orvanta
