/*
 * Turns presses and drags at screen points into changed pixels of one texture, and keeps what is
 * needed to take them back. Painting goes through `Edit`, which copies the rows about to change
 * into the latest step before handing out the bitmap. `Press` and `ClearCanvas` open a step,
 * `Drag` adds to the open one, and `Undo` writes a step's rows back.
 */
#include "paint_sheet.h"

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "games/kit/painting.h"

namespace orvanta::kit {

void PaintSheet::OnCreated() {
    // A picture that was kept brings its own size, and `size` then goes unused. A file that is
    // absent or does not decode leaves `texture_` empty, and the sheet starts blank.
    if (!keptAs.empty())
        if (const auto bytes = ReadFile(DataFolder() / keptAs)) texture_ = Texture::Decode(*bytes);
    const Int2 blank = size == Int2{0} ? Int2{Screen::width, Screen::height} : size;
    if (!texture_) texture_ = std::make_shared<Texture>(Bitmap(blank, eraseColor));
    // One local unit is one pixel from here on, which `ToPixels` relies on.
    node().Size(Vec2(texture_->size())).Get<RawImage>().texture = texture_;
    node().parent().Get<Canvas>().ScaleWithScreen(Vec2(texture_->size()));
}

void PaintSheet::TogglePencilWithSize(int size) {
    mode_ = Mode::Pencil;
    drawingSize_ = size;
}

void PaintSheet::ToggleEraserWithSize(int size) {
    mode_ = Mode::Eraser;
    drawingSize_ = size;
}

void PaintSheet::ToggleSticker(Asset<Texture> sticker) {
    mode_ = Mode::Sticker;
    stickerTexture_ = std::move(sticker);
}

void PaintSheet::ToggleFill() { mode_ = Mode::Fill; }

void PaintSheet::ClearCanvas() {
    BeginStep();
    const Int2 size = texture_->size();
    // Called only to record every row in the step, so it has to come before the bitmap is
    // replaced.
    Edit(0, size.y);
    texture_->SetBitmap(Bitmap(size, eraseColor));
}

bool PaintSheet::SaveToFile() const {
    return !keptAs.empty() && WriteFileAtomically(DataFolder() / keptAs, picture().EncodePng());
}

void PaintSheet::BeginStep() {
    // With an `undoDepth` of 0 the trimming removes the new step too, which leaves `undo_` empty
    // for `Edit` to notice.
    undo_.emplace_back();
    while (std::ssize(undo_) > undoDepth) undo_.pop_front();
}

Bitmap& PaintSheet::Edit(int firstRow, int endRow) {
    const Bitmap& now = texture_->bitmap();
    // Callers may pass rows beyond the sheet. A brush at row -50 with radius 2 asks for -52 to
    // -47, which becomes the empty range 0 to 0 and leaves the step empty.
    firstRow = std::clamp(firstRow, 0, now.height());
    endRow = std::clamp(endRow, firstRow, now.height());
    // A drag may come without a step, such as after an undo took the last one. If there is still
    // none after this, no steps are kept and the rows change unrecorded.
    if (undo_.empty()) BeginStep();
    if (undo_.empty()) return texture_->Edit(firstRow, endRow);
    Step& step = undo_.back();
    const auto rows = [&](int first, int end) {
        return std::vector(now.pixels().begin() + first * now.width(), now.pixels().begin() + end * now.width());
    };
    // Rows join the step before they first change, so that it holds each as it was.
    if (step.pixels.empty()) {
        step = {firstRow, rows(firstRow, endRow)};
    } else {
        // A step is one unbroken block of rows. If it holds 96 up to 105 and a drag needs 150 up
        // to 160, rows 105 up to 160 are added, the untouched ones between included. Rows already
        // held are not copied again, as they have changed since.
        const int stepEnd = step.firstRow + static_cast<int>(step.pixels.size()) / now.width();
        if (firstRow < step.firstRow) {
            const auto below = rows(firstRow, step.firstRow);
            step.pixels.insert(step.pixels.begin(), below.begin(), below.end());
            step.firstRow = firstRow;
        }
        if (endRow > stepEnd) {
            const auto above = rows(stepEnd, endRow);
            step.pixels.insert(step.pixels.end(), above.begin(), above.end());
        }
    }
    return texture_->Edit(firstRow, endRow);
}

bool PaintSheet::Undo() {
    while (!undo_.empty() && undo_.back().pixels.empty()) undo_.pop_back();
    if (undo_.empty()) return false;
    const Step step = std::move(undo_.back());
    undo_.pop_back();
    const int width = texture_->width();
    // Uses the texture's own `Edit`, so that going back is not itself recorded as a step.
    Bitmap& picture = texture_->Edit(step.firstRow, step.firstRow + static_cast<int>(step.pixels.size()) / width);
    std::ranges::copy(step.pixels, picture.pixels().begin() + step.firstRow * width);
    return true;
}

Vec2 PaintSheet::ToPixels(Vec2 screenPoint) const { return ScreenToLocal(node(), screenPoint) - node().rect().min; }

void PaintSheet::Press(Vec2 point) {
    BeginStep();
    const Int2 pixel(glm::roundEven(ToPixels(point)));
    if (mode_ == Mode::Sticker) {
        const Bitmap& sticker = stickerTexture_->bitmap();
        DrawTexture(Edit(pixel.y, pixel.y + sticker.height()), pixel, sticker);
    } else if (mode_ == Mode::Fill) {
        // The rows to record come from the first and last index, so the region must be in
        // ascending order. It is empty for a press beside the sheet, and the step then stays empty
        // for `Undo` to skip.
        const std::vector<int> region = FindRegion(picture(), pixel);
        if (region.empty()) return;
        const int width = texture_->width();
        Bitmap& picture = Edit(region.front() / width, region.back() / width + 1);
        for (int index : region) picture.pixels()[index] = ink();
    } else {
        // The end row is exclusive, hence the 1: radius 4 at row 100 records rows 96 to 104.
        DrawCircleFill(Edit(pixel.y - drawingSize_, pixel.y + drawingSize_ + 1), pixel, drawingSize_, ink());
    }
}

void PaintSheet::Drag(Vec2 from, Vec2 to) {
    if (mode_ == Mode::Sticker || mode_ == Mode::Fill) return;
    from = ToPixels(from);
    to = ToPixels(to);
    // The discs are stamped at whole pixels along the way, each as high as the brush is wide.
    const int lowest = FloorToInt(std::min(from.y, to.y)) - drawingSize_;
    const int highest = CeilToInt(std::max(from.y, to.y)) + drawingSize_;
    DrawPencil(Edit(lowest, highest + 1), from, to, drawingSize_, ink(),
               mode_ == Mode::Eraser ? Stroke::Replace : Stroke::Blend);
}

}  // namespace orvanta::kit
