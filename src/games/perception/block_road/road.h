#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "games/kit/level_file.h"

namespace orvanta::block_road {

// A road is seen from the side: x runs along it towards the goal, y up. Sizes are in world units.

/// The top of the road, on which the runner walks.
inline constexpr float kRoadTop = -2;
/// Where the cliffs end, below the bottom of the view.
inline constexpr float kRoadBottom = -7.5f;
/// The road's ends, beyond the view at either shape of screen.
inline constexpr float kRoadFrom = -13, kRoadTo = 13;
/// A notch: the road's top layer stops this far short of the gap, on a ledge this far down.
inline constexpr float kNotch = 0.5f;
/// A block is built this much narrower than its size, so that it drops into its gap without sticking.
inline constexpr float kSlack = 0.4f;
/// Where the runner starts, with its feet on the road; on a narrower screen it starts `kNarrowShift` further on.
inline constexpr float kRunnerStart = -9.5f, kNarrowShift = 2.2f;
/// The door of the goal's house.
inline constexpr float kGoal = 7.2f;
/// Gaps lie between these, so that the runner starts on firm road at either shape of screen.
inline constexpr float kGapsFrom = -5.6f, kGapsTo = 5.6f;
/// A block let go this far above its place drops into it when the run begins.
inline constexpr float kDropHeight = 0.05f;
/// The shelf of the block tray: its top and its span.
inline constexpr float kShelfTop = 1.4f, kShelfFrom = -7.5f, kShelfTo = 7.5f;
/// Between the blocks on the shelf.
inline constexpr float kShelfGap = 0.6f;

/// A box of the scene: its middle and its size.
struct Box {
    Vec2 centre, size;
    float left() const { return centre.x - size.x / 2; }
    float right() const { return centre.x + size.x / 2; }
    float top() const { return centre.y + size.y / 2; }
    bool operator==(const Box&) const = default;
};

/// A gap in the road, and the block that fills it.
struct Gap {
    enum class Kind {
        /// Bottomless, with a notch at each side: a plank one unit wider bridges it.
        Chasm,
        /// A hole with a floor `depth` down: a column as wide and as tall fills it.
        Pit,
        /// A notched hole with a floor: a plank on a column, a tee, fills it.
        Step,
    };
    Kind kind = Kind::Chasm;
    float x = 0, width = 1;
    /// Of a pit or a step's floor, below the road's top.
    float depth = 0;

    bool notched() const { return kind != Kind::Pit; }
    bool bottomless() const { return kind == Kind::Chasm; }
    /// The span of the hole below the notches, and that at the road's top.
    float lowLeft() const { return x - width / 2; }
    float lowRight() const { return x + width / 2; }
    float topLeft() const { return lowLeft() - (notched() ? kNotch : 0); }
    float topRight() const { return lowRight() + (notched() ? kNotch : 0); }
};

/// A block: boxes stacked on one middle, from the top down, each given by its size before the slack.
struct Shape {
    enum class Kind { Plank, Column, Tee };
    Kind kind = Kind::Plank;
    float width = 1;
    /// Of a column, or of a tee's column.
    float height = 0.5f;

    /// Planks are half a unit thick.
    static constexpr float kPlank = 0.5f;
    /// Each part as built, its middle from the middle of the top part.
    std::vector<Box> Parts() const;
    float totalHeight() const;
    /// The widest part, as built.
    float builtWidth() const;
    bool operator==(const Shape&) const = default;
};

/// The one shape that fills a gap flush with the road.
Shape FillerOf(const Gap& gap);
/// Where a filler's top middle rests in its gap.
Vec2 RestOf(const Gap& gap);

/// One road: its gaps from the start to the goal, and the blocks on the shelf.
struct Road {
    std::vector<Gap> gaps;
    std::vector<Shape> blocks;

    /// The solid boxes of the road, named by what they are: "WallRoad" (the top layer), "WallSoil" (below it) and
    /// "WallFloor" (the bottom of a hole).
    struct Piece {
        std::string name;
        Box box;
    };
    std::vector<Piece> Pieces() const;
    /// Where each block rests on the shelf: the middle of its top part.
    std::vector<Vec2> ShelfPlaces() const;
    /// For each gap, the block that fills it; each block fills one gap at most. Empty when some gap has none.
    std::vector<int> Solution() const;
};

/// A row of the level file; throws `kit::LevelError` when the row is not a road that can be won but not untouched.
Road ReadRoad(kit::LevelRow& row);
/// The levels that are played, and the places of the level picker: a road for each.
inline constexpr int kRoadCount = 20;
extern const kit::LevelFile<Road> kRoads;

}  // namespace orvanta::block_road
