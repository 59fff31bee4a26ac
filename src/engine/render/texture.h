#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/decode_job.h"

namespace orvanta {

enum class TextureFilter { Bilinear, Point };
enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. It reaches the graphics device when it is first drawn, and again after a change.
class Texture {
public:
    /// Decodes the pixels; empty when they are damaged.
    using Source = DecodeJob::Source;

    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, Color fill = colors::kClear) : Texture(Bitmap({width, height}, fill)) {}
    /// Decodes only when the pixels are needed. A source that is no picture of that size is a fault and shows nothing.
    Texture(Int2 size, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Null when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// Lets a worker thread decode the source from now on, once the application draws, so that the first drawing only
    /// hands the pixels to the device. The source must be safe to call on another thread.
    void DecodeAhead();
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    std::string name;
    /// With `Point`, an upright quad that measures whole pixels is drawn on whole pixels.
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    virtual Int2 size() const { return size_; }
    int width() const { return size().x; }
    int height() const { return size().y; }

    virtual const Bitmap& bitmap() const;
    Color GetPixel(int x, int y) const { return bitmap().At(x, y).color(); }
    void SetPixel(int x, int y, Color color) { Edit().Set(x, y, Pixel::From(color)); }
    /// The pixels, to be changed now: call it again for a later change.
    Bitmap& Edit();
    /// The pixels, to be changed now in the rows from `firstRow` up to `endRow` only, so that the device gets those
    /// rows alone: a brush's stroke on a large picture.
    Bitmap& Edit(int firstRow, int endRow);
    /// New pixels of any size, such as a camera's frame.
    void SetBitmap(Bitmap bitmap);

    // For the drawing code.

    /// Sends what has changed to the device and gives the texture's name there. Colours there are premultiplied.
    virtual unsigned Upload() const;
    /// No pixel lets anything through. Uploads the texture.
    virtual bool opaque() const;
    /// A large box of texels around the middle that are all transparent, which a drawing may leave out. Uploads the
    /// texture.
    const std::optional<Rect>& clearMiddle() const;
    /// For a picture with a clear middle, the box of texels outside which nothing lets light through. Uploads the
    /// texture.
    const std::optional<Rect>& seeThrough() const;
    /// No texel of the box lets anything through. Uploads the texture.
    bool OpaqueIn(Rect texels) const;
    /// Every texel of the box is wholly transparent. Uploads the texture.
    bool ClearIn(Rect texels) const;
    virtual bool snapsToPixels() const { return filter == TextureFilter::Point; }
    /// Asks for smaller copies, because the picture is shown at less than half its size.
    void WantMipmaps() const;
    bool hasMipmaps() const { return hasMipmaps_; }

protected:
    /// For a texture whose pixels are not kept in a bitmap.
    explicit Texture(Int2 size) : size_(size) {}

    /// Binds the texture on the device, making it at the first call.
    unsigned Bind() const;

    Int2 size_;
    mutable std::optional<Bitmap> bitmap_;

private:
    Bitmap DecodeSource() const;
    /// Sends the changed rows alone.
    void UploadRows() const;
    /// Premultiplied, as the device holds them.
    DecodeJob::Pixels DevicePixels() const;

    Source source_;
    bool decodesAhead_ = false;
    mutable std::shared_ptr<DecodeJob> decoding_;
    mutable unsigned id_ = 0;
    mutable bool changed_ = true;
    /// Rows changed since the device last got the pixels, from the first up to the end; empty when the first is not
    /// below the end.
    mutable Int2 changedRows_{0, 0};
    mutable bool opaque_ = false;
    mutable std::optional<Rect> clearMiddle_;
    mutable std::optional<Rect> seeThrough_;
    mutable OpaqueBlocks opaqueBlocks_;
    mutable bool wantsMipmaps_ = false;
    mutable bool hasMipmaps_ = false;
    /// The size of the storage that the device has for it.
    mutable Int2 deviceSize_{0, 0};
};

/// A texture that cameras draw into. It gets memory, and depth and stencil, only when a drawing needs them.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Int2{width, height}) {}
    ~RenderTexture() override;

    /// One that keeps the size of the screen, also when the window is resized.
    static std::shared_ptr<RenderTexture> ScreenSized();

    Int2 size() const override;
    /// What was last drawn, read back at every call. Colours are premultiplied.
    const Bitmap& bitmap() const override;
    /// Lets a library, such as the video player, fill the texture with an opaque picture. `draw` gets the number of
    /// the GL framebuffer and may leave the GL state as it likes.
    void DrawExternally(const std::function<void(unsigned framebuffer)>& draw);

    // For the drawing code.

    unsigned Upload() const override;
    bool opaque() const override { return drawnExternally_; }
    /// Makes it the target of what is drawn next.
    unsigned BindAsTarget(bool withDepthAndStencil) const;
    /// Set while the texture is known to hold nothing but this colour.
    mutable std::optional<Color> plainColor;

private:
    bool followsScreen_ = false;
    bool drawnExternally_ = false;
    mutable Int2 allocated_{0, 0};
    mutable Int2 depthAllocated_{0, 0};
    mutable unsigned framebuffer_ = 0;
    mutable unsigned depthAndStencil_ = 0;
};

}  // namespace orvanta
