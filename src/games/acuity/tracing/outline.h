#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "games/kit/level_file.h"

namespace orvanta::tracing {

/// A closed figure to trace.
struct Outline {
    std::string name;
    /// Evenly spaced, in canvas units from the middle.
    std::vector<Vec2> points;
};

/// The picture of an outline's details, in canvas units, on which its dots lie.
inline constexpr float kPictureWidth = 1080, kPictureHeight = 800;

/// Each line of the level file is a name, "sharp" or "round", and the corners in tens of canvas units. A corner that
/// is given twice stays sharp in a round figure. Throws `kit::LevelError` where a line does not read, and where the
/// scene's bundle lacks a picture of an outline.
std::vector<Outline> LoadOutlines();
/// One line of it.
Outline ReadOutline(kit::LevelRow& row);

/// The pictures of an outline: the details drawn within it, and those on its card in the chooser.
std::string DetailsOf(const Outline& outline);
std::string PreviewOf(const Outline& outline);

/// Both of them.
std::vector<std::string> PicturesOf(const Outline& outline);

}  // namespace orvanta::tracing
