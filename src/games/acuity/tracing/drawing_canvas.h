#pragma once

#include "engine/ui/image.h"

namespace orvanta::tracing {

/// The sheet for free painting, on a raw image directly under a canvas of its own. It starts as it was last kept.
class DrawingCanvas : public Component {
public:
    static constexpr char FILENAME[] = "Drawing.png";

    Color drawingColor = colors::kBlack;
    Color eraseColor = colors::kWhite;

    /// A size is the brush's radius in pixels.
    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void ToggleSticker(Asset<Texture> sticker);
    void ClearCanvas();
    bool SaveToFile() const;

    /// At screen points.
    void Press(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    const Bitmap& picture() const { return texture_->bitmap(); }

private:
    enum class Mode { Pencil, Eraser, Sticker };

    void OnCreated() override;
    Vec2 ToPixels(Vec2 screenPoint) const;
    Pixel ink() const { return Pixel::From(mode_ == Mode::Eraser ? eraseColor : drawingColor); }

    std::shared_ptr<Texture> texture_;
    Mode mode_ = Mode::Pencil;
    int drawingSize_ = 5;
    Asset<Texture> stickerTexture_;
};

}  // namespace orvanta::tracing
