#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/kit/level_file.h"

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

/// Reads "picture thing...": a picture's name, then the emoji of 11 to 40 things, no two alike, since a tap on the
/// twin of a thing sought would count as a wrong one.
Case ReadCase(kit::LevelRow& row);

/// Throws `kit::LevelError` naming `file` at the first case whose picture, its preview on the map or a thing's
/// picture `has` does not find. The rows read without a bundle, so the scene asks once its own is open.
void CheckPictures(std::string_view file, const std::vector<Case>& cases,
                   const std::function<bool(const std::string& sprite)>& has);

}  // namespace orvanta::star_detective
