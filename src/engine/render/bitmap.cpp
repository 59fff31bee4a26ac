/*
 * Turns picture files into pixels and back, halves pictures, and sums up their alpha in blocks of
 * 8 by 8. Pixels lie in one array, row after row from the bottom, while files start at the top, so
 * decoding and both encoders turn the rows over. An OpaqueBlocks is filled once from a Bitmap and
 * keeps a byte for each block, so later changes to the bitmap do not reach it.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <bit>
#include <climits>
#include <cstring>

namespace orvanta {
namespace {

constexpr int kChannels = sizeof(Pixel);

// Adding 0.5 before the cut to a whole number rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128,
// and 1 gives 255.5, cut to 255.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

/// The mean of each of four channels, rounding halves up.
Pixel Mean(Pixel a, Pixel b) {
    // x | y holds the shared bits and all differing ones; taking off half the differing ones,
    // rounded down, leaves the mean rounded up: for 3 and 4, 7 - 3 = 4.
    const auto x = std::bit_cast<uint32_t>(a), y = std::bit_cast<uint32_t>(b);
    // The mask keeps the low bit of each byte out of its neighbour.
    return std::bit_cast<Pixel>((x | y) - (((x ^ y) & 0xFEFEFEFEu) >> 1));
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(Int2 size, Color fill)
    : size_(glm::max(size, 0)), pixels_(static_cast<size_t>(size_.x) * size_.y, Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    Int2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(size);
    const size_t width = size.x;
    for (int y = 0; y < size.y; ++y) {
        const stbi_uc* fileRow = decoded.get() + (size.y - 1 - y) * width * kChannels;
        std::memcpy(static_cast<void*>(&bitmap.pixels_[y * width]), fileRow, width * kChannels);
    }
    return bitmap;
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
    // An odd side drops its last column or row: 5 pixels across give 2, made from columns 0 to 3.
    Bitmap half(size_ / 2);
    const size_t width = size_.x;
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* low = &pixels_[2 * y * width];
        const Pixel* high = low + width;
        Pixel* row = &half.pixels_[y * static_cast<size_t>(half.width())];
        for (int x = 0; x < half.width(); ++x)
            row[x] = Mean(Mean(low[2 * x], low[2 * x + 1]), Mean(high[2 * x], high[2 * x + 1]));
    }
    return half;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    if (pixels_.empty()) return file;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // A file starts with its top row.
    const Pixel* topRow = &pixels_[pixels_.size() - size_.x];
    // The stride is negative: from the top row, which lies last in memory, stb steps back a row at
    // a time.
    stbi_write_png_to_func(append, &file, size_.x, size_.y, kChannels, topRow, -size_.x * kChannels);
    return file;
}

std::string Bitmap::EncodePpm() const {
    std::string file = fmt::format("P6\n{} {}\n255\n", size_.x, size_.y);
    size_t at = file.size();
    file.resize(at + pixels_.size() * 3);
    for (int y = size_.y - 1; y >= 0; --y) {
        for (const Pixel& pixel : pixels().subspan(static_cast<size_t>(y) * size_.x, size_.x)) {
            std::memcpy(&file[at], &pixel, 3);
            at += 3;
        }
    }
    return file;
}

Pixel Bitmap::At(int x, int y) const {
    // Without pixels the upper limits below would be -1, under the lower ones, which std::clamp
    // does not allow.
    if (pixels_.empty()) return Pixel::From(colors::kClear);
    return pixels_[static_cast<size_t>(std::clamp(y, 0, size_.y - 1)) * size_.x + std::clamp(x, 0, size_.x - 1)];
}

void Bitmap::Set(int x, int y, Pixel pixel) {
    if (Contains(x, y)) pixels_[static_cast<size_t>(y) * size_.x + x] = pixel;
}

// The block count rounds up, so 20 texels make (20 + 7) / 8 = 3 blocks, the last of 4. Each starts
// with both bits set, and a texel of alpha 128 clears both, leaving a kind of 0.
OpaqueBlocks::OpaqueBlocks(const Bitmap& bitmap)
    : size_(bitmap.size()), count_((size_ + kSide - 1) / kSide), kinds_(size_t(count_.x) * count_.y, kOpaque | kClear) {
    // A block stays what none of its texels gainsays.
    for (int y = 0; y < size_.y; ++y) {
        const Pixel* row = &bitmap.pixels()[size_t(y) * size_.x];
        uint8_t* blocks = &kinds_[size_t(y / kSide) * count_.x];
        for (int x = 0; x < size_.x; ++x)
            blocks[x / kSide] &= (row[x].a == 255 ? kOpaque : 0) | (row[x].a == 0 ? kClear : 0);
    }
}

Rect OpaqueBlocks::SeeThrough() const {
    // These start crossed, so that when every block is opaque the size comes out negative and is
    // raised to 0 below.
    Int2 low = count_, high{0, 0};
    for (int y = 0; y < count_.y; ++y)
        for (int x = 0; x < count_.x; ++x)
            if (kinds_[size_t(y) * count_.x + x] != kOpaque) {
                low = glm::min(low, Int2(x, y));
                high = glm::max(high, Int2(x + 1, y + 1));
            }
    const Int2 from = low * kSide, to = glm::min(high * kSide, size_);
    return {Vec2(from), Vec2(glm::max(to - from, Int2(0)))};
}

// Answers by whole blocks: a mixed block fails even if the box touches just its opaque texels, so
// false does not prove the opposite.
bool OpaqueBlocks::All(Rect texels, uint8_t kind) const {
    // Rounds outwards, so a texel touched in part counts: 7.5 to 8.5 becomes 7 to 9 and looks at
    // blocks 0 and 1.
    const Int2 low = glm::max(Int2(glm::floor(texels.min)), Int2(0));
    const Int2 high = glm::min(Int2(glm::ceil(texels.max())), size_);
    if (low.x >= high.x || low.y >= high.y) return false;
    const Int2 first = low / kSide, last = (high - 1) / kSide;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (kinds_[size_t(y) * count_.x + x] != kind) return false;
    return true;
}

bool OpaqueBlocks::Cover(Rect texels) const { return All(texels, kOpaque); }

bool OpaqueBlocks::Clear(Rect texels) const { return All(texels, kClear); }

}  // namespace orvanta
