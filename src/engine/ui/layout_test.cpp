/*
 * Checks rows, grids and fitted columns by the screen rectangles they produce, with y counted from
 * the bottom.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "tests/support/ui_test.h"

namespace orvanta {
namespace {

class LayoutTest : public UiTest {
protected:
    /// Its own space is the screen's.
    const Node panel = canvas.Child("Panel").Anchor(anchor::kBottomLeft).Size(600, 400);
};

TEST_F(LayoutTest, ARowAlignsItsShownChildrenAndSharesOutTheRest) {
    auto& row = panel.Add<RowLayout>();
    row.spacing = 20;
    row.padding = Padding::All(10);
    row.alignment = anchor::kCenter;
    const Node a = Box(panel, "a"), hidden = Box(panel, "hidden").Hide(), b = Box(panel, "b", {}, {100, 50});
    RebuildLayout(panel);
    // Inside the padding 580 is left; 200 + 20 + 100 are used, so the row starts at 10 + 260 / 2 =
    // 140.
    EXPECT_THAT(ScreenRect(a), Covers(140, 150, 200, 100));
    EXPECT_THAT(ScreenRect(b), Covers(360, 175, 100, 50));

    b.Add<LayoutElement>().flexible = 1;
    RunFrames(1);
    // A flexible child wishes for 0, so b gets all of 580 - 220 = 360.
    EXPECT_THAT(ScreenRect(b), Covers(230, 175, 360, 50));
    hidden.Show();
    RunFrames(1);
    EXPECT_THAT(ScreenRect(b), Covers(450, 175, 140, 50));
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndLeavesAMovedChildAlone) {
    auto& grid = panel.Add<GridLayout>();
    grid.cellSize = {190, 100};
    grid.spacing = {15, 10};
    for (int i = 0; i < 5; ++i) Box(panel, "cell");
    const Node last = panel.ChildAt(4);
    RunFrames(1);
    // Three cells fit a line, so the fifth is second in the second row: x = 205, y = 400 - 110 -
    // 100.
    EXPECT_THAT(ScreenRect(last), Covers(205, 190, 190, 100));

    last.MoveBy(Vec2{7, 0});
    RunFrames(2);
    EXPECT_THAT(ScreenRect(last), Covers(212, 190, 190, 100));

    grid.rows = 2;
    grid.columnsFirst = true;
    grid.startCorner = anchor::kBottomRight;
    RunFrames(1);
    // The fifth cell is column 2, row 0, mirrored to column 0, row 1. The new spans also override
    // the earlier move.
    EXPECT_THAT(ScreenRect(last), Covers(0, 190, 190, 100));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsWrappedTextWithinTheFrame) {
    auto& column = panel.Add<ColumnLayout>();
    column.expandWidth = column.controlHeight = true;
    panel.Add<SizeFitter>();
    auto& text = panel.Child("Text").Add<Text>("一二三四五六", 100);
    const Node below = panel.Child("Below");
    below.Add<LayoutElement>().preferredHeight = 30;
    RunFrames(1);
    EXPECT_NEAR(panel.size().y, 150, 0.01);

    text.text += "七";
    RunFrames(1);
    // The seventh character wraps, which adds a second line of 120.
    EXPECT_NEAR(panel.size().y, 270, 0.01);
    EXPECT_THAT(ScreenRect(below), Covers(0, 0, 600, 30));
}

}  // namespace
}  // namespace orvanta
