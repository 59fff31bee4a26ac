#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orvanta::star_detective {

inline constexpr int kLevels = 10;
inline constexpr Vec2 kPictureSize{1500, 900};

/// A level's picture, and the sprites of the things in it.
struct Case {
    static Case Load(int level);

    /// Makes the picture, with a child for each thing. They take their places at random.
    void Build(Node root) const;

    std::string picture;
    std::vector<std::string> things;
};

}  // namespace orvanta::star_detective
