#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orvanta {

/// One pixel as it is stored, with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Pixel From(Color color);
    Color color() const { return Color::Bytes(r, g, b, a); }
    /// 0 is red, 3 is alpha.
    int channel(int index) const { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Rows count from the bottom.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Int2 size, Color fill = colors::kClear);

    /// Reads PNG, JPEG and the like; empty when the bytes are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Binary PPM, which has no alpha.
    std::string EncodePpm() const;

    Int2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }
    /// No pixel lets anything through.
    bool opaque() const;

    /// A point outside reads as the nearest pixel of the edge.
    Pixel At(int x, int y) const;
    /// A point outside is ignored.
    void Set(int x, int y, Pixel pixel);
    /// Half as wide and high, for sides that are even: each pixel is the mean of four, taken as the device's filter
    /// takes it (pairs in a row first, rounding halves up).
    Bitmap Halved() const;
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    bool operator==(const Bitmap&) const = default;

private:
    Int2 size_{0, 0};
    std::vector<Pixel> pixels_;
};

/// Which blocks of a picture's texels let no light through, and which show nothing at all, to tell whether a part of
/// it does.
class OpaqueBlocks {
public:
    OpaqueBlocks() = default;
    explicit OpaqueBlocks(const Bitmap& bitmap);

    /// Every texel of the box, taken within the picture, is opaque. False for a box outside it, and when nothing is
    /// known.
    bool Cover(Rect texels) const;
    /// Every texel of the box, taken within the picture, is wholly transparent. False for a box outside it, and when
    /// nothing is known.
    bool Clear(Rect texels) const;
    /// The smallest box of whole blocks, within the picture, that holds every texel that lets light through; empty
    /// when none does.
    Rect SeeThrough() const;

private:
    /// A block's kind: what all of its texels are, as bits.
    static constexpr uint8_t kOpaque = 1, kClear = 2;
    static constexpr int kSide = 8;
    bool All(Rect texels, uint8_t kind) const;

    Int2 size_{0, 0};
    Int2 count_{0, 0};
    std::vector<uint8_t> kinds_;
};

}  // namespace orvanta
