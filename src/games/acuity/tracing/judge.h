#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orvanta::tracing {

/// Judges the tracing of one picture by its length, and by how much of it strayed. All is in screen pixels. Strokes
/// add up.
class Judge {
public:
    std::vector<Vec2> pointList;
    /// The shortest tracing that wins.
    float minDistance = 0;

    void Follow(Vec2 from, Vec2 to);
    bool wins() const;

private:
    float mouseDistance_ = 0;
    float outMouseDistance_ = 0;
};

}  // namespace orvanta::tracing
