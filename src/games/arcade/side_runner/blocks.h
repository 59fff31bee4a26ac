#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/level_file.h"

namespace orvanta::side_runner {

/// A block is 30 units long, one column a unit.
inline constexpr int kBlockColumns = 30;
/// The widest gap, which a jump at the slowest pace clears with room to spare.
inline constexpr int kWidestGap = 3;

/// One block of the ground, as its row of the blocks file gives it.
struct BlockRow {
    std::string name;
    /// A column each: '=' ground, '_' a gap, '^' a lift.
    std::string ground;
    /// A column each: a digit is a coin's height above the ground, '.' none.
    std::string coins;

    /// Columns of one kind, in a row.
    struct Run {
        char kind;
        int from, length;
    };
    std::vector<Run> Runs() const {
        std::vector<Run> runs;
        for (int column = 0; column < static_cast<int>(ground.size()); ++column) {
            if (runs.empty() || runs.back().kind != ground[column]) runs.push_back({ground[column], column, 0});
            ++runs.back().length;
        }
        return runs;
    }
};

/// Reads a row, and turns down one whose ground could not be run: the wrong length, a mark it does not know, a gap
/// too wide, or no ground at either end, where it meets the next block.
BlockRow ReadBlock(kit::LevelRow& row);

/// Why blocks cannot be run, or nothing: the run starts on the first of them while the screen fades in, before the
/// child can jump, so it must be all ground.
std::optional<std::string_view> UnplayableBlocks(const std::vector<BlockRow>& blocks);

extern const kit::LevelFile<BlockRow> kBlocks;

}  // namespace orvanta::side_runner
