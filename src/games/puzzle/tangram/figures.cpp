/*
 * Works out the geometry of the seven pieces on a whole-number lattice. Corners mirrors, turns and
 * shifts a shape's base outline, and the sizes, middles, figure check and tray packing all build
 * on its result. FaultOf breaks a figure into quarter squares, which turns overlap and connection
 * into set operations that need no tolerance. Nothing here keeps state between calls.
 */
#include "figures.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "fmt/format.h"

namespace orvanta::tangram {
namespace {

// Each outline is convex, which Inside relies on, and its edges run along lattice lines or cell
// diagonals, so a piece covers whole quarters. Over the set the areas are 4, 4, 2, 1, 1, 2 and 2,
// which is 16 unit squares.
std::vector<Int2> BaseCorners(Shape shape) {
    switch (shape) {
        case Shape::Large: return {{0, 0}, {4, 0}, {2, 2}};
        case Shape::Medium: return {{0, 0}, {2, 0}, {0, 2}};
        case Shape::Small: return {{0, 0}, {2, 0}, {1, 1}};
        case Shape::Square: return {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
        case Shape::Parallelogram: return {{0, 0}, {2, 0}, {3, 1}, {1, 1}};
    }
    return {};
}

/// A quarter of a unit square: the cell's lower left, and which of its four triangles.
enum class Side { Bottom, Right, Top, Left };
using Quarter = std::pair<Int2, Side>;
struct QuarterOrder {
    bool operator()(const Quarter& a, const Quarter& b) const {
        return std::tie(a.first.x, a.first.y, a.second) < std::tie(b.first.x, b.first.y, b.second);
    }
};
using Quarters = std::set<Quarter, QuarterOrder>;

/// A point inside each quarter that lies on no line of the lattice or its diagonals.
Vec2 InsideOf(const Quarter& quarter) {
    static constexpr Vec2 kInside[] = {{0.5f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.25f, 0.5f}};
    return Vec2(quarter.first) + kInside[static_cast<int>(quarter.second)];
}

// A point is inside a convex outline when it lies on the same side of each edge. Only agreement
// counts, not which sign it is, because mirrored pieces run the other way round. A cross product
// of zero would count as negative, so the point must stay off the edges' lines, as those from
// InsideOf do.
bool Inside(const std::vector<Int2>& corners, Vec2 point) {
    int sign = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a(corners[i]), b(corners[(i + 1) % corners.size()]);
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

std::vector<Quarter> Neighbours(const Quarter& quarter) {
    const auto [cell, side] = quarter;
    // Side runs round the cell, so one step on and three steps on are the triangles that share a
    // half diagonal. The opposite one, two steps on, meets this one only at the cell's centre and
    // is left out.
    const int next = static_cast<int>(side);
    std::vector<Quarter> around{{cell, Side{(next + 1) % 4}}, {cell, Side{(next + 3) % 4}}};
    switch (side) {
        case Side::Bottom: around.push_back({cell + Int2{0, -1}, Side::Top}); break;
        case Side::Right: around.push_back({cell + Int2{1, 0}, Side::Left}); break;
        case Side::Top: around.push_back({cell + Int2{0, 1}, Side::Bottom}); break;
        case Side::Left: around.push_back({cell + Int2{-1, 0}, Side::Right}); break;
    }
    return around;
}

}  // namespace

int TurnsOf(Shape shape) {
    switch (shape) {
        case Shape::Square: return 1;
        case Shape::Parallelogram: return 8;
        default: return 4;
    }
}

std::vector<Int2> Corners(Shape shape, int turn) {
    std::vector<Int2> corners = BaseCorners(shape);
    for (Int2& corner : corners) {
        // The mirror comes before the turns, so turn 5 is the mirrored shape turned once. Large at
        // turn 1 goes from (0,0), (4,0), (2,2) to (0,0), (0,4), (-2,2), and taking away the low
        // corner (-2,0) gives (2,0), (2,4), (0,2).
        if (turn >= 4) corner.x = -corner.x;
        for (int quarter = 0; quarter < turn % 4; ++quarter) corner = {-corner.y, corner.x};
    }
    Int2 low = corners[0];
    for (const Int2& corner : corners) low = glm::min(low, corner);
    for (Int2& corner : corners) corner -= low;
    return corners;
}

Int2 Extent(Shape shape, int turn) {
    Int2 high{0};
    for (const Int2& corner : Corners(shape, turn)) high = glm::max(high, corner);
    return high;
}

Int2 Figure::low() const {
    Int2 low = pieces[0].at;
    for (const Placement& piece : pieces) low = glm::min(low, piece.at);
    return low;
}

Int2 Figure::high() const {
    Int2 high = pieces[0].at;
    for (int i = 0; i < kPieces; ++i) high = glm::max(high, pieces[i].at + Extent(kShapes[i], pieces[i].turn));
    return high;
}

Vec2 Figure::CentreOf(int index) const {
    const Placement& piece = pieces[index];
    const Vec2 middle = Vec2(piece.at) + Vec2(Extent(kShapes[index], piece.turn)) * 0.5f;
    return middle - Vec2(low() + high()) * 0.5f;
}

std::optional<std::string> FaultOf(const Figure& figure) {
    Quarters covered;
    for (int i = 0; i < kPieces; ++i) {
        const Placement& piece = figure.pieces[i];
        if (piece.turn < 0 || piece.turn >= TurnsOf(kShapes[i]))
            return fmt::format("piece {} has no turn {}", i + 1, piece.turn);
        std::vector<Int2> corners = Corners(kShapes[i], piece.turn);
        for (Int2& corner : corners) corner += piece.at;
        const Int2 extent = Extent(kShapes[i], piece.turn);
        for (int x = 0; x < extent.x; ++x)
            for (int y = 0; y < extent.y; ++y)
                for (int side = 0; side < 4; ++side) {
                    const Quarter quarter{piece.at + Int2{x, y}, Side{side}};
                    // Only a quarter inside the piece is inserted, and an insert that fails means
                    // that an earlier piece has it. The fault therefore names the later of the two
                    // pieces in the set's order.
                    if (Inside(corners, InsideOf(quarter)) && !covered.insert(quarter).second)
                        return fmt::format("piece {} overlaps another", i + 1);
                }
    }
    // Every piece is whole, so no overlap means the 64 quarters of the set; they must hang together.
    Quarters reached{*covered.begin()};
    // A flood fill from one covered quarter. A quarter is queued only when it is first reached, so
    // the loop ends, and any that stay unreached belong to a separate part.
    std::vector<Quarter> open{*covered.begin()};
    while (!open.empty()) {
        const Quarter quarter = open.back();
        open.pop_back();
        for (const Quarter& next : Neighbours(quarter))
            if (covered.contains(next) && reached.insert(next).second) open.push_back(next);
    }
    if (reached.size() != covered.size()) return "the pieces fall apart into more than one shape";
    if (glm::any(glm::greaterThan(figure.high() - figure.low(), Int2{kBoardSide})))
        return "the figure is wider or taller than its board";
    return std::nullopt;
}

Tray PackTray(const Figure& figure, float width, float gap) {
    std::array<int, kPieces> order;
    std::iota(order.begin(), order.end(), 0);
    const auto extent = [&](int i) { return Vec2(Extent(kShapes[i], figure.pieces[i].turn)); };
    std::ranges::stable_sort(order, [&](int a, int b) { return extent(a).y > extent(b).y; });
    // Each piece goes into the first row with room for it; as the tallest come first, a row is tall enough.
    struct Row {
        float top, height, used;
    };
    std::vector<Row> rows;
    Tray tray;
    for (const int i : order) {
        const Vec2 size = extent(i);
        // With a width of 5.875 and a gap of 0.3, a row that holds a piece 2 wide has no room for
        // one 4 wide (2 + 0.3 + 4 = 6.3), but a later piece 2 wide still fits there (4.3).
        auto row = std::ranges::find_if(rows, [&](const Row& row) { return row.used + gap + size.x <= width; });
        if (row == rows.end()) {
            const float top = rows.empty() ? 0 : rows.back().top + rows.back().height + gap;
            // Starting at minus one gap cancels the gap added before each piece, so the first
            // piece of a row touches the tray's left edge.
            rows.push_back({top, size.y, -gap});
            row = rows.end() - 1;
        }
        tray.middles[i] = {row->used + gap + size.x / 2, row->top + row->height / 2};
        row->used += gap + size.x;
    }
    tray.height = rows.back().top + rows.back().height;
    return tray;
}

}  // namespace orvanta::tangram
