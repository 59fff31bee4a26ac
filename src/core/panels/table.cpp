/*
 * Builds a striped table out of boxes and labels. Build places the headings and an empty column
 * for the rows, and AddRow fills that column, both through Strip, so cells line up.
 */
#include "core/panels/table.h"

#include "core/look/filter_safe.h"
#include "core/look/widgets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kGap = 4, kCellMargin = 8;

/// The cells are empty, unless they are the headings.
Node Strip(const Table& table, Node parent, float y, Color color, bool headings) {
    // Starts with no width, which is known only after the last column.
    Node strip = Box(parent, headings ? "Headings" : "Row", {0, y, 0, table.rowHeight, anchor::kTop}, color).node();
    float x = 0;
    for (const Table::Column& column : table.columns) {
        // Columns 100 and 200 wide give labels at 8 and 108, 84 and 184 wide, in a strip of 300.
        const Place place{x + kCellMargin, 0, column.width - 2 * kCellMargin, table.rowHeight, anchor::kLeft};
        Label(strip, column.name, headings ? column.heading : "", place, {.size = 28, .bold = headings}).richText =
            false;
        x += column.width;
    }
    strip.Size(x, table.rowHeight).Get<Image>().borderScale = 0.7f;
    return strip;
}

}  // namespace

Node Table::Build(Node panel, float top) const {
    Strip(*this, panel, -top, Pastel(palette::kBlue), true);
    // The layout stacks the rows, so AddRow passes y as 0.
    Node rows = Group(panel, "Content", {0, -top - rowHeight - kGap, 0, 0, anchor::kTop});
    auto& column = rows.Add<ColumnLayout>();
    column.spacing = kGap;
    column.alignment = anchor::kTop;
    return rows;
}

Node Table::AddRow(Node rows, const std::vector<std::string>& texts) const {
    // Counted before the new row joins: the first is white, the second mist.
    Node row = Strip(*this, rows, 0, rows.childCount() % 2 ? palette::kMist : palette::kWhite, false);
    // Texts go to labels by child index, so there may be no more texts than columns.
    for (int i = 0; i < std::ssize(texts); ++i) row.ChildAt(i).Get<Text>().text = texts[i];
    return row;
}

}  // namespace orvanta
