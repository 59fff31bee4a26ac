/*
 * Holds the rules of the sliding board and plays one move at a time. Move treats each row or
 * column as a line whose position 0 lies at the target edge, so CreateMoveData, Merge and
 * RemoveZero know no direction; CellOf alone maps positions back to cells. The line under work
 * sits in mergeArr_, and line_ and direction_ tell where it came from. IsOver reads the list of
 * empty cells, which CalculateEmpty and GenerateNumber refresh but Move does not.
 */
#include "game_core.h"

#include <algorithm>

namespace orvanta::tiles_2048 {
namespace {

/// One new tile in this many is a 4.
constexpr int kFourInEvery = 10;

}  // namespace

Location_2048 GameCore_2048::CellOf(int position) const {
    switch (direction_) {
        case MoveDirection_2048::Up: return {position, line_};
        case MoveDirection_2048::Down: return {kSide - 1 - position, line_};
        case MoveDirection_2048::Left: return {line_, position};
        case MoveDirection_2048::Right: return {line_, kSide - 1 - position};
    }
    return {};
}

void GameCore_2048::Move(MoveDirection_2048 dir) {
    IsChange = false;
    originalMap_ = map_;
    mergeLocationList_.clear();
    moveDataList_.clear();
    direction_ = dir;
    for (line_ = 0; line_ < kSide; ++line_) {
        for (int p = 0; p < kSide; ++p) mergeArr_[p] = map_[CellOf(p).RIndex][CellOf(p).CIndex];
        // Slides are logged first, because Merge packs the line and so wipes out the gaps they are
        // counted from.
        CreateMoveData();
        Merge();
        for (int p = 0; p < kSide; ++p) map_[CellOf(p).RIndex][CellOf(p).CIndex] = mergeArr_[p];
    }
    // Comparing whole boards also catches a join without a slide: 2 2 0 0 moved left logs no
    // slide, yet becomes 4 0 0 0.
    IsChange = map_ != originalMap_;
}

void GameCore_2048::CreateMoveData() {
    int gaps = 0;
    for (int p = 0; p < kSide; ++p) {
        // 0 2 0 2 logs slides from 1 to 0 and from 3 to 1: the places after the first packing,
        // before any join.
        if (mergeArr_[p] == 0)
            ++gaps;
        else if (gaps > 0)
            moveDataList_.push_back({CellOf(p), CellOf(p - gaps)});
    }
}

void GameCore_2048::Merge() {
    RemoveZero();
    for (int mergeIndex = 0; mergeIndex < kSide - 1; ++mergeIndex)
        if (mergeArr_[mergeIndex] != 0 && mergeArr_[mergeIndex] == mergeArr_[mergeIndex + 1]) {
            mergeArr_[mergeIndex] *= 2;
            // The zero keeps a fresh sum from joining again: 2 2 4 0 ends as 4 4 0 0, not as 8.
            mergeArr_[mergeIndex + 1] = 0;
            Score += mergeArr_[mergeIndex];
            LogMergeLocation(mergeIndex);
        }
    RemoveZero();
}

void GameCore_2048::RemoveZero() {
    removeZeroArr_.fill(0);
    std::ranges::copy_if(mergeArr_, removeZeroArr_.begin(), [](int value) { return value != 0; });
    mergeArr_ = removeZeroArr_;
}

void GameCore_2048::LogMergeLocation(int mergeIndex) {
    // An earlier join in the line left a gap in front, which the second packing closes.
    const bool gapInFront = mergeIndex > 0 && mergeArr_[mergeIndex - 1] == 0;
    mergeLocationList_.push_back(CellOf(gapInFront ? mergeIndex - 1 : mergeIndex));
}

void GameCore_2048::CalculateEmpty() {
    emptyLOCList_.clear();
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (map_[r][c] == 0) emptyLOCList_.push_back({r, c});
}

void GameCore_2048::GenerateNumber(RandomSource& random, std::optional<int>& number,
                                   std::optional<Location_2048>& loc) {
    number.reset();
    loc.reset();
    CalculateEmpty();
    if (emptyLOCList_.empty()) return;
    const int index = random.Range(0, static_cast<int>(emptyLOCList_.size()));
    const Location_2048 cell = emptyLOCList_[index];
    const int value = random.Range(1, kFourInEvery + 1) == 1 ? 4 : 2;
    map_[cell.RIndex][cell.CIndex] = value;
    number = value;
    loc = cell;
    // Dropping the filled cell keeps the list true, so IsOver can be asked straight after without
    // a recount.
    emptyLOCList_.erase(emptyLOCList_.begin() + index);
}

bool GameCore_2048::IsOver() const {
    if (!emptyLOCList_.empty()) return false;
    for (int i = 0; i < kSide; ++i)
        for (int j = 1; j < kSide; ++j)
            if (map_[i][j - 1] == map_[i][j] || map_[j - 1][i] == map_[j][i]) return false;
    return true;
}

void GameCore_2048::ClearMap() {
    for (auto& row : map_) row.fill(0);
}

}  // namespace orvanta::tiles_2048
