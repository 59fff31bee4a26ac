#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "games/kit/biased_shuffle.h"

namespace orvanta::tile_swap {

inline constexpr int kLevels = 5;

/// The board's side at a level from 1: 2 to 6.
constexpr int SideOf(int level) { return level + 1; }
/// What a solved level scores, by the seconds counted: never less than 60.
constexpr int LevelScore(int level, int seconds) { return std::max(60, 60 * level - seconds + 100); }

/// A board of S by S positions, as a plain value: which piece of the picture shows at each position, row by row.
struct Tiles {
    int side = 2;
    std::vector<int> shown;

    static Tiles Whole(int side) {
        Tiles tiles{side, std::vector<int>(side * side)};
        std::iota(tiles.shown.begin(), tiles.shown.end(), 0);
        return tiles;
    }
    /// Each position swapped with any; the result may be the picture itself.
    static Tiles Shuffled(int side, RandomSource& random) {
        Tiles tiles = Whole(side);
        kit::SwapEachWithAny(tiles.shown, random);
        return tiles;
    }

    int count() const { return side * side; }
    /// They share a side: the same row and neighbouring columns, or the same column and neighbouring rows.
    bool AreNeighbours(int a, int b) const {
        const int rowA = a / side, rowB = b / side, columnA = a % side, columnB = b % side;
        return (rowA == rowB && std::abs(columnA - columnB) == 1) || (columnA == columnB && std::abs(rowA - rowB) == 1);
    }
    bool Solved() const { return shown == Whole(side).shown; }
};

/// The pieces picked, at most two: a second pick swaps the two when they are neighbours, and in any case lets go.
struct Selection {
    enum class Outcome { Picked, LetGo, Swapped, NotNeighbours };

    std::vector<int> picked;

    Outcome Click(Tiles& tiles, int position) {
        if (std::erase(picked, position) > 0) return Outcome::LetGo;
        picked.push_back(position);
        if (picked.size() < 2) return Outcome::Picked;
        const int a = picked[0], b = picked[1];
        picked.clear();
        if (!tiles.AreNeighbours(a, b)) return Outcome::NotNeighbours;
        std::swap(tiles.shown[a], tiles.shown[b]);
        return Outcome::Swapped;
    }
};

/// A way to restore the picture by swaps of neighbours, as a child would: the first piece out of place is walked
/// home along its row and then up its column, which passes only positions after it. The pairs to swap, in order.
inline std::vector<std::pair<int, int>> SwapsHome(Tiles tiles) {
    std::vector<std::pair<int, int>> swaps;
    const auto swap = [&](int a, int b) {
        std::swap(tiles.shown[a], tiles.shown[b]);
        swaps.emplace_back(a, b);
    };
    for (int home = 0; home < tiles.count(); ++home) {
        int at = static_cast<int>(std::ranges::find(tiles.shown, home) - tiles.shown.begin());
        while (at % tiles.side != home % tiles.side) {
            const int step = at % tiles.side > home % tiles.side ? -1 : 1;
            swap(at, at + step);
            at += step;
        }
        for (; at != home; at -= tiles.side) swap(at, at - tiles.side);
    }
    return swaps;
}

}  // namespace orvanta::tile_swap
