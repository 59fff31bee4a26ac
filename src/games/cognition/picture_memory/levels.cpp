#include "levels.h"

#include <algorithm>
#include <numeric>

#include "games/kit/level_file.h"

namespace orvanta::picture_memory {
namespace {

LevelInfoData ReadLevel(kit::LevelRow& row) {
    // No more than eight cells to find, of the pictures that there are; keys in a child's count.
    constexpr int kMostSide = 8, kMostToFind = 8, kMostKeys = 9;
    const LevelInfoData level{row.Int(2, kMostSide), row.Int(1, kMostToFind), row.Int(1, std::ssize(kPictures)),
                              row.Int(0, kMostKeys), row.Int(0, kMostKeys)};
    if (level.CharacterCount > level.MatrixLength * level.MatrixLength) row.Fail("more pictures than cells");
    if (level.pictures > level.CharacterCount) row.Fail("the pictures do not fit the cells");
    return level;
}

/// The levels come round again; four times those shipped.
const kit::LevelFile<LevelInfoData> kLevels("picture_memory", "levels/levels", ReadLevel, {.most = 48});

}  // namespace

std::vector<LevelInfoData> LoadLevels() { return kLevels.Load(); }

std::vector<int> LevelInfoData::Deal(RandomSource& random) const {
    std::vector<int> pool(pictures);
    std::iota(pool.begin(), pool.end(), 0);
    random.Shuffle(pool);

    std::vector<int> cells(MatrixLength * MatrixLength, kEmpty);
    std::fill_n(cells.begin(), CharacterCount, 0);
    random.Shuffle(cells);
    int placed = 0;
    for (int& key : cells)
        if (key != kEmpty) key = placed < pictures ? pool[placed++] : random.Range(0, pictures);
    return cells;
}

}  // namespace orvanta::picture_memory
