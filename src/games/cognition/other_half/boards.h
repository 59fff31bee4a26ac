#pragma once

#include <array>

#include "engine/base/random.h"

namespace orvanta::other_half {

inline constexpr int kOptions = 4;

/// A level: the picture to complete, and those whose halves are offered beside its own. Names are those of the art.
struct LevelInfo {
    const char* picture;
    std::array<const char*, kOptions> decoys;
};

/// From pictures that are nothing like their decoys to faces among faces.
inline constexpr LevelInfo kLevelInfos[] = {
    {"butterfly", {"evergreen-tree", "robot", "bell", "panda"}},
    {"evergreen-tree", {"crab", "koala", "trophy", "butterfly"}},
    {"rabbit-face", {"crown", "tulip", "mushroom", "crab"}},
    {"mushroom", {"owl", "fox", "evergreen-tree", "robot"}},
    {"crab", {"bell", "rabbit-face", "tulip", "lion"}},
    {"crown", {"frog", "octopus", "teddy-bear", "evergreen-tree"}},
    {"tulip", {"evergreen-tree", "mushroom", "trophy", "butterfly"}},
    {"robot", {"crown", "owl", "koala", "bell"}},
    {"owl", {"teddy-bear", "fox", "lady-beetle", "octopus"}},
    {"bell", {"trophy", "crown", "mushroom", "evergreen-tree"}},
    {"fox", {"rabbit-face", "frog", "koala", "lion"}},
    {"lady-beetle", {"crab", "butterfly", "mushroom", "octopus"}},
    {"trophy", {"bell", "crown", "tulip", "robot"}},
    {"frog", {"koala", "cat-face", "robot", "fox"}},
    {"octopus", {"crab", "mushroom", "lady-beetle", "owl"}},
    {"cat-face", {"fox", "lion", "rabbit-face", "panda"}},
    {"koala", {"panda", "rabbit-face", "frog", "teddy-bear"}},
    {"teddy-bear", {"owl", "lion", "koala", "octopus"}},
    {"panda", {"koala", "cat-face", "frog", "rabbit-face"}},
    {"lion", {"cat-face", "fox", "teddy-bear", "panda"}},
};

/// What is offered in one level.
struct Deal {
    int shown = 0;
    int answerIndex = 0;
    std::array<const char*, kOptions> options{};

    /// `levelsWon` goes on counting when the levels begin again.
    static Deal Of(const LevelInfo& level, int levelsWon, RandomSource& random) {
        Deal deal{.shown = levelsWon < 6 ? 2 : levelsWon < 12 ? 3 : kOptions, .options = level.decoys};
        random.Shuffle(deal.options);
        deal.answerIndex = random.Range(0, deal.shown);
        deal.options[deal.answerIndex] = level.picture;
        return deal;
    }
};

}  // namespace orvanta::other_half
