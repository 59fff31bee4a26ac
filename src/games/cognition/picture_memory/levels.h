#pragma once

#include <vector>

#include "engine/base/random.h"

namespace orvanta::picture_memory {

/// The key of a cell without a picture.
inline constexpr int kEmpty = -1;

struct LevelInfoData {
    int MatrixLength;
    int CharacterCount;  ///< cells that hold a picture
    int pictures;        ///< different ones; at most `CharacterCount`
    int HintConsumeKeyCount;
    int PassGiveKeyCount;  ///< given when the level before is won

    /// Each cell's picture key, in grid order. Every key is there at least once.
    std::vector<int> Deal(RandomSource& random) const;
};

/// No more than eight cells to find, so that a child can tap them all in the time.
inline constexpr LevelInfoData kLevels[] = {
    {3, 2, 2, 1, 1}, {3, 3, 2, 1, 1}, {3, 3, 3, 1, 1}, {3, 4, 2, 1, 1}, {4, 4, 3, 1, 1}, {4, 4, 4, 2, 2},
    {4, 5, 3, 2, 2}, {4, 6, 3, 2, 2}, {5, 5, 4, 2, 2}, {5, 6, 4, 2, 3}, {5, 7, 4, 3, 3}, {6, 8, 5, 3, 4},
};

/// They differ in outline, because an eye's picture has no colours.
inline constexpr const char* kPictures[] = {"banana",   "star",      "umbrella", "sailboat",  "carrot",     "fish",
                                            "airplane", "red-apple", "scissors", "butterfly", "automobile", "mushroom"};

}  // namespace orvanta::picture_memory
