#pragma once

#include "engine/render/line_renderer.h"

namespace orvanta::kit {

/// The line of a `LineRenderer` on the same object, between dots of the world: drawn by the pointer as it moves, on
/// the plane z = 0 of the camera that the eyes share, or joined at once through given points.
class DotLine : public Component {
public:
    /// The least distance between two points that the pointer adds, in world units; 0 takes every move.
    float step = 0;

    /// Starts the line anew at a point of the screen.
    void Begin(Vec2 screenPoint);
    /// Carries it on to a point of the screen.
    void To(Vec2 screenPoint);
    /// Draws it straight through points of the world.
    void Join(std::vector<Vec3> points);
    void Clear();
    const std::vector<Vec3>& points() const;

private:
    LineRenderer& line() const { return node().Get<LineRenderer>(); }
};

}  // namespace orvanta::kit
