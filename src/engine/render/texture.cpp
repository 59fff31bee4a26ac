#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/decode_job.h"
#include "engine/render/device.h"

namespace orvanta {
namespace {

/// Smaller copies than this would mix the neighbours in an atlas.
constexpr int kSmallestMipmap = 3;

/// Down to the smallest copy, each is made of whole blocks of two by two pixels.
bool HalvesEvenly(Int2 size) {
    constexpr int kBlock = 1 << kSmallestMipmap;
    return size.x % kBlock == 0 && size.y % kBlock == 0;
}

/// `inPlace`: into the storage that the device has for the level, which then is not made anew.
void UploadLevel(int level, const Bitmap& pixels, bool inPlace) {
    if (inPlace)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.pixels().data());
    else
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels().data());
}

}  // namespace

Texture::Texture(Bitmap bitmap) : size_(bitmap.size()), bitmap_(std::move(bitmap)) {}

Texture::Texture(Int2 size, Source source) : size_(size), source_(std::move(source)) {}

Texture::~Texture() {
    if (id_ == 0) return;
    --Device::resourceCount;
    if (Window::hasContext()) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(1, 1, colors::kWhite);
    return white;
}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) bitmap_ = DecodeSource();
    return *bitmap_;
}

Bitmap& Texture::Edit() {
    bitmap();
    changed_ = true;
    return *bitmap_;
}

Bitmap& Texture::Edit(int firstRow, int endRow) {
    bitmap();
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, size_.y);
    if (firstRow < endRow) {
        const bool noneYet = changedRows_.x >= changedRows_.y;
        changedRows_ = noneYet ? Int2{firstRow, endRow}
                               : Int2{std::min(changedRows_.x, firstRow), std::max(changedRows_.y, endRow)};
    }
    return *bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
    size_ = bitmap.size();
    bitmap_ = std::move(bitmap);
    changed_ = true;
}

Bitmap Texture::DecodeSource() const {
    if (!source_) return Bitmap(size_);
    auto decoded = source_();
    if (decoded && decoded->size() == size_) return std::move(*decoded);
    detail::ReportMissingAsset(name, "damaged picture");
    return Bitmap(size_);
}

unsigned Texture::Bind() const {
    Window::RequireContext();
    if (id_ == 0) {
        glGenTextures(1, &id_);
        ++Device::resourceCount;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    return id_;
}

void Texture::DecodeAhead() {
    decodesAhead_ = static_cast<bool>(source_);
    if (decodesAhead_ && !bitmap_ && Window::hasContext()) decoding_ = DecodeJob::Start(source_, size_);
}

DecodeJob::Pixels Texture::DevicePixels() const {
    const auto job = std::exchange(decoding_, nullptr);
    if (bitmap_) return DecodeJob::Prepare(*bitmap_);
    if (!job) return DecodeJob::Prepare(DecodeSource());
    if (auto pixels = job->Take()) return std::move(*pixels);
    detail::ReportMissingAsset(name, "damaged picture");
    return DecodeJob::Prepare(Bitmap(size_));
}

void Texture::UploadRows() const {
    const int width = size_.x;
    const auto rows =
        bitmap_->pixels().subspan(size_t(changedRows_.x) * width, size_t(changedRows_.y - changedRows_.x) * width);
    Bitmap part({width, changedRows_.y - changedRows_.x});
    std::ranges::copy(rows, part.pixels().begin());
    auto prepared = DecodeJob::Prepare(std::move(part));
    // Pixels that let light through after all are blended from now on; the device's other pixels stay right, since
    // premultiplying leaves opaque ones as they are.
    opaque_ = opaque_ && prepared.opaque;
    clearMiddle_.reset();
    seeThrough_.reset();
    opaqueBlocks_ = {};
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedRows_.x, width, prepared.bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.bitmap.pixels().data());
}

unsigned Texture::Upload() const {
    const bool mipmapped = wantsMipmaps_ && filter == TextureFilter::Bilinear;
    // Rows alone go only to a texture that the device has whole, and without smaller copies to make again.
    if (changedRows_.x < changedRows_.y && !changed_ && id_ != 0 && !hasMipmaps_)
        UploadRows();
    else if (changedRows_.x < changedRows_.y)
        changed_ = true;
    changedRows_ = {0, 0};
    if (changed_) {
        // Kept pixels that let nothing through need no premultiplying, and go to the device as they are.
        const bool keptOpaque = bitmap_ && bitmap_->opaque();
        const DecodeJob::Pixels prepared = keptOpaque ? DecodeJob::Pixels{{}, true} : DevicePixels();
        const Bitmap& pixels = keptOpaque ? *bitmap_ : prepared.bitmap;
        if (keptOpaque) decoding_ = nullptr;
        opaque_ = prepared.opaque;
        clearMiddle_ = prepared.clearMiddle;
        seeThrough_ = prepared.seeThrough;
        opaqueBlocks_ = prepared.opaqueBlocks;
        const bool withCopies = mipmapped && HalvesEvenly(size_);
        // A picture changed whole, as a camera's frame, goes into the storage that the device has for it when its
        // size and its smaller copies are as before: making that anew costs more than the pixels.
        const bool inPlace = id_ != 0 && deviceSize_ == size_ && hasMipmaps_ == withCopies;
        Bind();
        // The device keeps room for smaller copies only where they are asked for.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        UploadLevel(0, pixels, inPlace);
        changed_ = false;
        hasMipmaps_ = withCopies;
        deviceSize_ = size_;
        if (hasMipmaps_) {
            // As the device would make them, and far sooner than a software renderer makes them.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
            Bitmap copy = pixels.Halved();
            for (int level = 1; level <= kSmallestMipmap; ++level, copy = copy.Halved())
                UploadLevel(level, copy, inPlace);
        }
    }
    if (mipmapped && !hasMipmaps_) {
        Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
    }
    return id_;
}

void Texture::WantMipmaps() const {
    if (std::exchange(wantsMipmaps_, true) || id_ == 0 || filter != TextureFilter::Bilinear || !HalvesEvenly(size_))
        return;
    // Uploaded again with the copies, which is sooner than the device makes them.
    if (bitmap_ || source_) changed_ = true;
    if (!bitmap_ && decodesAhead_ && !decoding_) decoding_ = DecodeJob::Start(source_, size_);
}

bool Texture::opaque() const {
    Upload();
    return opaque_;
}

const std::optional<Rect>& Texture::clearMiddle() const {
    Upload();
    return clearMiddle_;
}

bool Texture::OpaqueIn(Rect texels) const { return opaque() || opaqueBlocks_.Cover(texels); }

bool Texture::ClearIn(Rect texels) const {
    Upload();
    return opaqueBlocks_.Clear(texels);
}

const std::optional<Rect>& Texture::seeThrough() const {
    Upload();
    return seeThrough_;
}

}  // namespace orvanta
