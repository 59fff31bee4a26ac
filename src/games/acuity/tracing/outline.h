#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::tracing {

/// A closed figure to trace.
struct Outline {
    std::string name;
    /// Evenly spaced, in canvas units from the middle.
    std::vector<Vec2> points;
};

/// Each line of the level file is a name, "sharp" or "round", and the corners in tens of canvas units. A corner that
/// is given twice stays sharp in a round figure. Throws `kit::LevelError` where a line does not read, and where the
/// scene's bundle lacks a picture of an outline.
std::vector<Outline> LoadOutlines();

/// The pictures of an outline: the details drawn within it, and those on its card in the chooser.
std::string DetailsOf(const Outline& outline);
std::string PreviewOf(const Outline& outline);

/// Throws `kit::LevelError` naming `file` at the first outline whose pictures `has` does not find.
void CheckPictures(std::string_view file, const std::vector<Outline>& outlines,
                   const std::function<bool(const std::string& sprite)>& has);

}  // namespace orvanta::tracing
