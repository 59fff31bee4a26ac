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

/// The levels of levels/levels.txt, in order.
std::vector<LevelInfoData> LoadLevels();

/// They differ in outline, because an eye's picture has no colours.
inline constexpr const char* kPictures[] = {"banana",   "star",      "umbrella", "sailboat",  "carrot",     "fish",
                                            "airplane", "red-apple", "scissors", "butterfly", "automobile", "mushroom"};

}  // namespace orvanta::picture_memory
