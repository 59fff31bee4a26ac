#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::line_copy {

// The level file: figures of straight lines between the dots of a grid, as JSON. Dots are numbered row by row from the
// top left, in the order in which they stand in the grid.

struct LineData {
    int startPointerId = 0, endPointerId = 0;
    bool operator==(const LineData&) const = default;
};

struct MapData {
    /// The figure's number, by which it is looked up.
    int Level = 0;
    std::vector<LineData> lineDatas;
};

struct MapsData {
    std::vector<MapData> mapDatas;

    /// The last figure of that number, or none.
    const MapData* Find(int level) const;
};

/// A line as a pair of dots, the smaller number first: a figure is a set of them.
using Segment = std::pair<int, int>;
Segment Normalised(int one, int other);
std::set<Segment> SegmentsOf(const MapData& map);

/// A copy is right when it has exactly the figure's lines, in any order and either way round.
bool SameFigure(const std::vector<Segment>& copy, const std::vector<Segment>& figure);

/// A figure's number other than the last one shown, from 0 to `count` - 1; with a single figure it repeats.
int PickFigure(int count, int last, RandomSource& random);

/// The grid of dots: `kSide` by `kSide`.
inline constexpr int kSide = 5;
inline constexpr int kDots = kSide * kSide;
/// Two dots are neighbours across, up and down, or on a diagonal.
bool Neighbours(int one, int other);

/// Reads the level file; on a fault, the problem instead. A figure must hold at least one line, only between
/// neighbouring dots, none twice, and the figures must be numbered 0 to n - 1.
struct ReadMaps {
    std::optional<MapsData> maps;
    std::string problem;
};
ReadMaps ReadMapsData(std::string_view json);
/// The level file as `ReadMapsData` reads it, indented.
std::string WriteMapsData(const MapsData& maps);
/// The file that the level editor writes: "JsonTest.json" in the data folder.
std::filesystem::path EditedFile();
/// The game's own file, "levels/figures", which throws `kit::LevelError` where it does not read or holds no figure, or
/// the edited one.
MapsData LoadFigures(bool edited = false);

}  // namespace orvanta::line_copy
