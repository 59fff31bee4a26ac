#pragma once

#include <string>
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
/// is given twice stays sharp in a round figure. Throws `kit::LevelError` where a line does not read.
std::vector<Outline> LoadOutlines();

}  // namespace orvanta::tracing
