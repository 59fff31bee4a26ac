#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orvanta::kit {

/// Judges a line that the child draws over a figure of dots, by its length and by how much of it strays from the dots.
/// Strokes add up. All is in one unit, such as screen pixels.
class FigureTrace {
public:
    /// The figure's dots.
    std::vector<Vec2> pointList;
    /// The shortest tracing that wins.
    float minDistance = 0;
    /// A part of a stroke that starts farther than this from every dot strays.
    float reach = 60;
    /// The share of a tracing that may stray.
    float mostStraying = 0.25f;

    /// A new figure, which a tracing must follow for a share of its length, from its first dot to its last.
    void Aim(std::vector<Vec2> dots, float leastShare);
    void Follow(Vec2 from, Vec2 to);
    bool wins() const;

private:
    float mouseDistance_ = 0;
    float outMouseDistance_ = 0;
};

}  // namespace orvanta::kit
