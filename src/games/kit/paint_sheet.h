#pragma once

#include <deque>

#include "engine/ui/image.h"

namespace orvanta::kit {

/// A sheet to paint on with brushes, an eraser, stickers and region fill, on a raw image directly under a canvas of
/// its own, which it scales to the sheet. A kept sheet starts as it was last kept. Each press, and each clearing, can
/// be undone, the latest first.
class PaintSheet : public Component {
public:
    /// The file in the data folder that keeps it; empty for a sheet that is not kept.
    std::string keptAs;
    /// In pixels; zero for the screen's size.
    Int2 size{0};
    Color drawingColor = colors::kBlack;
    Color eraseColor = colors::kWhite;
    /// How many steps it can go back; 0 keeps no steps. A step keeps the rows that it changed, so that a step over the
    /// whole sheet costs as much memory as the sheet.
    int undoDepth = 10;

    /// A size is the brush's radius in pixels.
    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void ToggleSticker(Asset<Texture> sticker);
    /// A press paints the region of like colour around the pressed pixel.
    void ToggleFill();
    void ClearCanvas();
    /// False when there is nothing left to undo.
    bool Undo();
    /// False when it is not kept, or when writing failed.
    bool SaveToFile() const;

    /// At screen points. A press begins a step, and the drags that follow belong to it.
    void Press(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    const Bitmap& picture() const { return texture_->bitmap(); }
    int undoSteps() const { return static_cast<int>(undo_.size()); }

private:
    enum class Mode { Pencil, Eraser, Sticker, Fill };

    /// The rows that a step changed, as they were before it.
    struct Step {
        int firstRow = 0;
        std::vector<Pixel> pixels;
    };

    void OnCreated() override;
    Vec2 ToPixels(Vec2 screenPoint) const;
    Pixel ink() const { return Pixel::From(mode_ == Mode::Eraser ? eraseColor : drawingColor); }
    void BeginStep();
    /// The rows that the present step changes from `firstRow` up to `endRow`, made ready to change.
    Bitmap& Edit(int firstRow, int endRow);

    std::shared_ptr<Texture> texture_;
    Mode mode_ = Mode::Pencil;
    int drawingSize_ = 5;
    Asset<Texture> stickerTexture_;
    std::deque<Step> undo_;
};

}  // namespace orvanta::kit
