/*
 * Checks the drawing functions on small bitmaps, then a `PaintSheet` on a canvas, driven by screen
 * points as a finger would. Expected pixel counts follow from the shapes' sizes, and undo is
 * checked by comparing whole pictures with copies taken between the steps.
 */
#include "games/kit/paint_sheet.h"

#include "games/kit/painting.h"
#include "tests/support/ui_test.h"

namespace orvanta::kit {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};

TEST(Brushes, BlendAndStayInsideThePicture) {
    const Bitmap blank({20, 20}, colors::kWhite);
    Bitmap picture = blank;
    DrawPencil(picture, {5, 5}, {6, 5}, 3, kBlack, Stroke::Blend);
    // Only 2 x 2 of the 4 x 4 texture lies on the picture, and its clear pixels must leave the
    // white beneath as it was.
    DrawTexture(picture, {18, 18}, Bitmap({4, 4}, colors::kClear));
    EXPECT_EQ(picture, blank);

    DrawCircleFill(picture, {0, 0}, 5, {0, 0, 0, 128});
    // Black at alpha 128 over white leaves 255 - 128 = 127, and the picture stays opaque. The
    // radius is inclusive: pixel 5 is painted and pixel 6 is not.
    EXPECT_EQ(picture.At(5, 0), (Pixel{127, 127, 127, 255}));
    EXPECT_EQ(picture.At(6, 0), kWhite);
    DrawRectangle(picture, {18, 18}, {5, 5}, kBlack);
    // Of the 5 x 5 rectangle only columns and rows 18 and 19 lie inside, so 4 pixels. The disc
    // before it left grey, which does not count as black.
    EXPECT_EQ(std::ranges::count(picture.pixels(), kBlack), 4);
    DrawCircle(picture, {10, 10}, 3, kBlack);
    EXPECT_EQ(picture.At(10, 13), kBlack);
    EXPECT_EQ(picture.At(10, 10), kWhite);
}

/// A white picture of 12 x 10 with a black frame from (2, 2) to (8, 7), open at (8, 4) where `open`.
Bitmap Framed(bool open) {
    Bitmap picture({12, 10}, colors::kWhite);
    for (int x = 2; x <= 8; ++x) picture.Set(x, 2, kBlack), picture.Set(x, 7, kBlack);
    for (int y = 2; y <= 7; ++y) picture.Set(2, y, kBlack), picture.Set(8, y, kBlack);
    if (open) picture.Set(8, 4, kWhite);
    return picture;
}

TEST(Brushes, FillTheRegionOfLikeColourUpToItsEdges) {
    Bitmap picture = Framed(false);
    picture.Set(4, 4, {240, 250, 255, 255});
    FillRegion(picture, {5, 5}, kRed);
    // Inside the frame lie columns 3 to 7 and rows 3 to 6.
    EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 5 * 4) << "the inside, a near white included";
    EXPECT_EQ(picture.At(2, 2), kBlack);
    EXPECT_EQ(picture.At(0, 0), kWhite);

    Bitmap leaking = Framed(true);
    FillRegion(leaking, {5, 5}, kRed);
    EXPECT_EQ(std::ranges::count(leaking.pixels(), kWhite), 0) << "through the gap";
    // Column 12 is one past the edge. Turned into an index unchecked, it would be the first pixel
    // of the next row.
    EXPECT_TRUE(FindRegion(leaking, {12, 0}).empty());
    // Two sides of 7 and two of 6, less the 4 corners counted twice.
    EXPECT_EQ(FindRegion(Framed(false), {2, 3}).size(), 22u) << "the frame itself";
}

class PaintSheetTest : public UiTest {
protected:
    // The sheet must be a direct child of the canvas node, because `OnCreated` scales its parent's
    // `Canvas`. The size is set inside the builder, as `OnCreated` reads it when it makes the
    // blank picture.
    PaintSheetTest() {
        Node::Instantiate(Template("Easel", [this](Node root) {
            AddCanvas(root);
            sheet = &root.Child("Sheet").With<RawImage>().Add<PaintSheet>();
            sheet->size = {400, 300};
        }));
    }
    /// Where a pixel of the sheet lies on the screen.
    Vec2 At(Vec2 pixel) const { return LocalToScreen(sheet->node(), pixel + sheet->node().rect().min); }

    PaintSheet* sheet = nullptr;
};

TEST_F(PaintSheetTest, UndoesEachPressWithItsDragsAndEachClearing) {
    const Bitmap blank = sheet->picture();
    EXPECT_EQ(blank, Bitmap({400, 300}, colors::kWhite));
    EXPECT_FALSE(sheet->Undo());

    sheet->TogglePencilWithSize(4);
    sheet->Press(At({100, 100}));
    // The path returns to its start, so the outline is closed and the fill that follows cannot
    // leak out.
    const Vec2 corners[] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}};
    for (int i = 1; i < std::ssize(corners); ++i) sheet->Drag(At(corners[i - 1]), At(corners[i]));
    const Bitmap stroke = sheet->picture();
    EXPECT_EQ(stroke.At(300, 150), kBlack);

    sheet->drawingColor = colors::kRed;
    sheet->ToggleFill();
    sheet->Press(At({200, 150}));
    EXPECT_EQ(sheet->picture().At(200, 150), kRed);
    EXPECT_EQ(sheet->picture().At(200, 290), kWhite) << "outside the drawn lines";
    const Bitmap filled = sheet->picture();

    sheet->ToggleSticker(std::make_shared<Texture>(8, 8, colors::kBlue));
    // Only 4 x 4 pixels of the sticker fit in the corner. The pressed pixel is the sticker's own
    // lowest corner, not its middle.
    sheet->Press(At({396, 296}));
    EXPECT_EQ(sheet->picture().At(399, 299), Pixel::From(colors::kBlue));
    const Bitmap stuck = sheet->picture();
    sheet->ClearCanvas();
    EXPECT_EQ(sheet->picture(), blank);

    // Latest first: undoing the clearing brings back the sticker, then the fill, then the stroke,
    // and last the blank sheet. The press and its four drags go in one undo.
    for (const Bitmap* before : {&stuck, &filled, &stroke, &blank}) {
        EXPECT_TRUE(sheet->Undo());
        EXPECT_EQ(sheet->picture(), *before);
    }
    EXPECT_FALSE(sheet->Undo());
}

TEST_F(PaintSheetTest, KeepsOnlyAsManyStepsAsItIsToldAndIsNotKeptWithoutAName) {
    sheet->TogglePencilWithSize(2);
    sheet->undoDepth = 10;
    // Dots stand at x = 10, 20 and so on to 130. The ten kept steps are those from 40 on, so the
    // dots at 10, 20 and 30 stay after every undo.
    for (int i = 0; i < 13; ++i) sheet->Press(At({10.f + 10 * i, 10}));
    EXPECT_EQ(sheet->undoSteps(), 10);
    while (sheet->Undo()) continue;
    EXPECT_EQ(sheet->picture().At(30, 10), kBlack) << "too far back";
    EXPECT_EQ(sheet->picture().At(40, 10), kWhite);

    sheet->ToggleFill();
    // Everything that could be undone is gone by now, so the only step is the empty one of this
    // press.
    sheet->Press(At({-50, -50}));
    EXPECT_FALSE(sheet->Undo()) << "a press beside the sheet changes nothing";
    EXPECT_FALSE(sheet->SaveToFile());

    // Painting must still work with no step to record into.
    sheet->undoDepth = 0;
    sheet->TogglePencilWithSize(2);
    sheet->Press(At({200, 200}));
    EXPECT_EQ(sheet->undoSteps(), 0);
    EXPECT_FALSE(sheet->Undo());
    EXPECT_EQ(sheet->picture().At(200, 200), kBlack);
}

}  // namespace
}  // namespace orvanta::kit
