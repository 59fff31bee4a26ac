#include "levels.h"

#include <algorithm>
#include <numeric>

namespace orvanta::picture_memory {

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
