#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"

namespace orvanta {
namespace {

/// Smaller copies than this would mix the neighbours in an atlas.
constexpr int kSmallestMipmap = 3;

/// Filtering premultiplied pixels keeps the colour of transparent ones out of a shape's edge.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int value) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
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

void Texture::SetBitmap(Bitmap bitmap) {
    size_ = bitmap.size();
    bitmap_ = std::move(bitmap);
    changed_ = true;
}

Bitmap Texture::DecodeSource() const {
    if (!source_) return Bitmap(size_);
    auto decoded = source_();
    if (decoded && decoded->size() == size_) return std::move(*decoded);
    Log::Fault(fmt::format("The picture \"{}\" is damaged", name));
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

unsigned Texture::Upload() const {
    if (changed_) {
        Bitmap pixels = bitmap_ ? *bitmap_ : DecodeSource();
        opaque_ = std::ranges::all_of(pixels.pixels(), [](Pixel pixel) { return pixel.a == 255; });
        if (!opaque_) Premultiply(pixels);
        Bind();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels().data());
        changed_ = hasMipmaps_ = false;
    }
    if (wantsMipmaps_ && !hasMipmaps_ && filter == TextureFilter::Bilinear) {
        Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
    }
    return id_;
}

bool Texture::opaque() const {
    Upload();
    return opaque_;
}

}  // namespace orvanta
