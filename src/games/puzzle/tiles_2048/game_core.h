#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::tiles_2048 {

enum class MoveDirection_2048 { Up = 0, Down = 1, Left = 2, Right = 3 };

/// A cell: row 0 at the top, column 0 at the left.
struct Location_2048 {
    int RIndex = 0, CIndex = 0;
    bool operator==(const Location_2048&) const = default;
};

/// One tile's slide in a move.
struct MoveData_2048 {
    Location_2048 originalLoc, targetLoc;
    bool operator==(const MoveData_2048&) const = default;
};

/// The board of 4 by 4 numbers, 0 where a cell is empty. A move slides the numbers to one edge and joins equal
/// neighbours once each, and it keeps what slid where and where joins landed, so that the screen can show the move.
class GameCore_2048 {
public:
    static constexpr int kSide = 4;
    using Map = std::array<std::array<int, kSide>, kSide>;

    void Move(MoveDirection_2048 dir);
    /// A 2, or one time in ten a 4, on a random empty cell; nothing on a full board. The cell is drawn first.
    void GenerateNumber(RandomSource& random, std::optional<int>& number, std::optional<Location_2048>& loc);
    void CalculateEmpty();
    /// Over when the empty cells as last counted are none and no two neighbours are equal.
    bool IsOver() const;
    /// Empties the board; the score stays.
    void ClearMap();

    Map& map() { return map_; }
    const Map& map() const { return map_; }
    bool IsChange = false;
    int Score = 0;
    const std::vector<MoveData_2048>& MoveDataList() const { return moveDataList_; }
    const std::vector<Location_2048>& MergeLocationList() const { return mergeLocationList_; }
    const std::vector<Location_2048>& EmptyLocations() const { return emptyLOCList_; }

private:
    /// The cell of position p of the line being moved, where position 0 lies at the edge the tiles move towards.
    Location_2048 CellOf(int position) const;
    void CreateMoveData();
    void Merge();
    void RemoveZero();
    void LogMergeLocation(int mergeIndex);

    Map map_{};
    Map originalMap_{};
    int line_ = 0;
    MoveDirection_2048 direction_ = MoveDirection_2048::Up;
    std::array<int, kSide> mergeArr_{}, removeZeroArr_{};
    std::vector<MoveData_2048> moveDataList_;
    std::vector<Location_2048> mergeLocationList_;
    std::vector<Location_2048> emptyLOCList_;
};

}  // namespace orvanta::tiles_2048
