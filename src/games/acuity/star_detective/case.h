#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/kit/level_file.h"

namespace orvanta::star_detective {

inline constexpr int kLevels = 10;
inline constexpr Vec2 kPictureSize{1500, 900};
/// The things that each level looks for in its picture.
inline constexpr int kTargetCounts[kLevels] = {5, 6, 7, 7, 8, 8, 9, 10, 11, 11};

/// A level's picture, and the sprites of the things in it.
struct Case {
    static Case Load(int level);

    /// Makes the picture, with a child for each thing. They take their places at random.
    void Build(Node root) const;

    std::string picture;
    std::vector<std::string> things;
};

/// Reads "picture thing...": a picture's name, then the emoji of 11 to 40 things, no two alike, since a tap on the
/// twin of a thing sought would count as a wrong one.
Case ReadCase(kit::LevelRow& row);

/// What a case shows: its picture, its preview on the map and its things.
std::vector<std::string> PicturesOf(const Case& shown);

}  // namespace orvanta::star_detective
