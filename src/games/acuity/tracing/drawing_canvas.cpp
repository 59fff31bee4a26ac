#include "drawing_canvas.h"

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "painting.h"

namespace orvanta::tracing {
namespace {

Int2 BlankSize() {
    const Int2 screen{Screen::width, Screen::height};
    return screen == Int2{1366, 768} || screen == Int2{3840, 2160} ? Int2{1920, 1080} : screen;
}

}  // namespace

void DrawingCanvas::OnCreated() {
    if (const auto bytes = ReadFile(DataFolder() / FILENAME)) texture_ = Texture::Decode(*bytes);
    if (!texture_) texture_ = std::make_shared<Texture>(Bitmap(BlankSize(), eraseColor));
    node().Size(Vec2(texture_->size())).Get<RawImage>().texture = texture_;
    node().parent().Get<Canvas>().ScaleWithScreen(Vec2(texture_->size()));
}

void DrawingCanvas::TogglePencilWithSize(int size) {
    mode_ = Mode::Pencil;
    drawingSize_ = size;
}

void DrawingCanvas::ToggleEraserWithSize(int size) {
    mode_ = Mode::Eraser;
    drawingSize_ = size;
}

void DrawingCanvas::ToggleSticker(Asset<Texture> sticker) {
    mode_ = Mode::Sticker;
    stickerTexture_ = std::move(sticker);
}

void DrawingCanvas::ClearCanvas() { texture_->SetBitmap(Bitmap(texture_->size(), eraseColor)); }

bool DrawingCanvas::SaveToFile() const { return WriteFileAtomically(DataFolder() / FILENAME, picture().EncodePng()); }

Vec2 DrawingCanvas::ToPixels(Vec2 screenPoint) const { return ScreenToLocal(node(), screenPoint) - node().rect().min; }

void DrawingCanvas::Press(Vec2 point) {
    const Int2 pixel(glm::roundEven(ToPixels(point)));
    if (mode_ == Mode::Sticker) {
        const Bitmap& sticker = stickerTexture_->bitmap();
        DrawTexture(texture_->Edit(pixel.y, pixel.y + sticker.height()), pixel, sticker);
    } else {
        DrawCircleFill(texture_->Edit(pixel.y - drawingSize_, pixel.y + drawingSize_ + 1), pixel, drawingSize_, ink());
    }
}

void DrawingCanvas::Drag(Vec2 from, Vec2 to) {
    if (mode_ == Mode::Sticker) return;
    from = ToPixels(from);
    to = ToPixels(to);
    // The discs are stamped at whole pixels along the way, each as high as the brush is wide.
    const int lowest = FloorToInt(std::min(from.y, to.y)) - drawingSize_;
    const int highest = CeilToInt(std::max(from.y, to.y)) + drawingSize_;
    DrawPencil(texture_->Edit(lowest, highest + 1), from, to, drawingSize_, ink(),
               mode_ == Mode::Eraser ? Stroke::Replace : Stroke::Blend);
}

}  // namespace orvanta::tracing
