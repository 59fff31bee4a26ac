/*
 * Turns a row of the level file into a checked road and works out what is measured from it: the
 * boxes of the ground, the shape that fills each gap, and the places on the shelf. ReadRoad()
 * parses first, then tests order, solvability and width with the same Solution() and ShelfPlaces()
 * that serve the game later. Pieces() relies on the order of gaps checked there.
 */
#include "road.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace orvanta::block_road {

// The top part comes first, and RestOf() and ShelfPlaces() rely on that. Slack narrows the widths
// but not the heights. A tee of width 2 and height 1 has a bar 2.6 wide and a stem 1.6 wide, whose
// middle is 0.75 below the bar's.
std::vector<Box> Shape::Parts() const {
    switch (kind) {
        case Kind::Plank: return {{{0, 0}, {width - kSlack, kPlank}}};
        case Kind::Column: return {{{0, 0}, {width - kSlack, height}}};
        case Kind::Tee:
            return {{{0, 0}, {width + 2 * kNotch - kSlack, kPlank}},
                    {{0, -kPlank / 2 - height / 2}, {width - kSlack, height}}};
    }
    return {};
}

float Shape::totalHeight() const {
    return kind == Kind::Plank ? kPlank : kind == Kind::Column ? height : kPlank + height;
}

float Shape::builtWidth() const {
    float widest = 0;
    for (const Box& part : Parts()) widest = std::max(widest, part.size.x);
    return widest;
}

Shape FillerOf(const Gap& gap) {
    switch (gap.kind) {
        case Gap::Kind::Chasm: return {Shape::Kind::Plank, gap.width + 2 * kNotch, Shape::kPlank};
        case Gap::Kind::Pit: return {Shape::Kind::Column, gap.width, gap.depth};
        // The bar takes up the notch, so the stem is that much shorter than the hole: depth 1.5
        // leaves a stem of 1. Solution() compares sizes by exact float equality, so a level's
        // block must come out identical to this.
        case Gap::Kind::Step: return {Shape::Kind::Tee, gap.width, gap.depth - kNotch};
    }
    return {};
}

Vec2 RestOf(const Gap& gap) { return {gap.x, kRoadTop - FillerOf(gap).Parts().front().size.y / 2}; }

namespace {

/// The boxes of one layer, between `bottom` and `top`: the road from end to end less the spans that `open` gives.
void Layer(std::vector<Road::Piece>& pieces, const std::string& name, float bottom, float top,
           const std::vector<std::pair<float, float>>& open) {
    // The left end of the ground not yet laid. Each open span closes a box at its left and moves
    // this to its right, so the spans must come sorted and apart.
    float from = kRoadFrom;
    const auto add = [&](float to) {
        if (to > from) pieces.push_back({name, {{(from + to) / 2, (bottom + top) / 2}, {to - from, top - bottom}}});
    };
    for (const auto& [left, right] : open) {
        add(left);
        from = right;
    }
    add(kRoadTo);
}

}  // namespace

std::vector<Road::Piece> Road::Pieces() const {
    std::vector<std::pair<float, float>> top, low;
    for (const Gap& gap : gaps) {
        top.emplace_back(gap.topLeft(), gap.topRight());
        low.emplace_back(gap.lowLeft(), gap.lowRight());
    }
    std::vector<Piece> pieces;
    Layer(pieces, "WallRoad", kRoadTop - kNotch, kRoadTop, top);
    Layer(pieces, "WallSoil", kRoadBottom, kRoadTop - kNotch, low);
    for (const Gap& gap : gaps) {
        if (gap.bottomless()) continue;
        const float floor = kRoadTop - gap.depth;
        pieces.push_back({"WallFloor", {{gap.x, (kRoadBottom + floor) / 2}, {gap.width, floor - kRoadBottom}}});
    }
    return pieces;
}

std::vector<Vec2> Road::ShelfPlaces() const {
    float total = kShelfGap * (static_cast<float>(blocks.size()) - 1);
    for (const Shape& block : blocks) total += block.builtWidth();
    std::vector<Vec2> places;
    float left = -total / 2;
    for (const Shape& block : blocks) {
        const float top = block.Parts().front().size.y;
        // Puts the block's foot on the shelf: a tee with a stem of 1 gets 1.4 + 1.5 - 0.25 = 2.65,
        // and its stem ends at 1.4.
        places.push_back({left + block.builtWidth() / 2, kShelfTop + block.totalHeight() - top / 2});
        left += block.builtWidth() + kShelfGap;
    }
    return places;
}

// Taking the first unused match is enough, because blocks that match one gap are equal and so
// interchangeable. A road without gaps would also give an empty result, but ReadRoad() reads at
// least one.
std::vector<int> Road::Solution() const {
    std::vector<int> filler;
    std::vector<bool> used(blocks.size());
    for (const Gap& gap : gaps) {
        const Shape wanted = FillerOf(gap);
        int found = -1;
        for (size_t block = 0; block < blocks.size() && found < 0; ++block)
            if (!used[block] && blocks[block] == wanted) found = static_cast<int>(block);
        if (found < 0) return {};
        used[found] = true;
        filler.push_back(found);
    }
    return filler;
}

namespace {

constexpr std::array<std::string_view, 3> kGapKinds{"chasm", "pit", "step"};
constexpr std::array<std::string_view, 3> kShapeKinds{"plank", "column", "tee"};
/// The tallest block that stands on the shelf below the frame's bar.
constexpr float kTallest = 2.5f;

Gap ReadGap(kit::LevelRow& row) {
    const auto kind = static_cast<Gap::Kind>(row.OneOf(kGapKinds));
    // Braces evaluate from left to right, so x is read before the width, as the row has them.
    Gap gap{kind, row.Float(kGapsFrom, kGapsTo), row.Float(1, kGapsTo - kGapsFrom)};
    if (kind == Gap::Kind::Pit) gap.depth = row.Float(0.5f, 2);
    if (kind == Gap::Kind::Step) gap.depth = row.Float(1, 2);
    return gap;
}

Shape ReadShape(kit::LevelRow& row) {
    Shape shape{static_cast<Shape::Kind>(row.OneOf(kShapeKinds)), row.Float(1, kShelfTo - kShelfFrom)};
    if (shape.kind != Shape::Kind::Plank) shape.height = row.Float(0.5f, kTallest);
    if (shape.height < 0.5f || shape.totalHeight() > kTallest) row.Fail("a block is at most 2.5 tall");
    return shape;
}

}  // namespace

Road ReadRoad(kit::LevelRow& row) {
    Road road;
    do road.gaps.push_back(ReadGap(row));
    while (row.Take(','));
    if (!row.Take('|')) row.Fail("the blocks follow a '|'");
    do road.blocks.push_back(ReadShape(row));
    while (row.Take(','));
    row.End();

    // One unit before the limit, so that the first gap passes the same test as the rest. After a
    // gap that ends at -2.5, the next may open at -1.5 or later.
    float from = kGapsFrom - 1;
    for (const Gap& gap : road.gaps) {
        if (gap.topLeft() < from + 1) row.Fail("gaps lie in order, a unit apart, from x -5.6");
        from = gap.topRight();
    }
    if (from > kGapsTo) row.Fail("gaps end by x 5.6, short of the goal");
    if (road.Solution().empty()) row.Fail("some gap has no block that fills it");
    const std::vector<Vec2> shelf = road.ShelfPlaces();
    if (shelf.front().x - road.blocks.front().builtWidth() / 2 < kShelfFrom ||
        shelf.back().x + road.blocks.back().builtWidth() / 2 > kShelfTo)
        row.Fail("the blocks are too wide for the shelf");
    return road;
}

const kit::LevelFile<Road> kRoads("block_road", "levels/roads", ReadRoad, kit::LevelRows::Exactly(kRoadCount));

}  // namespace orvanta::block_road
