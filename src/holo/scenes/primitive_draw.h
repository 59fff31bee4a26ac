#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace orvanta::holo {

/// Plain shapes in world units, which show until `Clear`. Each takes the colour that is set when it is added.
class PrimitiveDraw : public Renderer {
public:
    Color color = colors::kGreen;

    void Point(Vec3 point, float thickness);
    void Cube(Vec3 centre, float size);
    void Line(Vec3 start, Vec3 end, float thickness) { AddBar(*primitives::Quad(), start, end, thickness); }
    void Line3D(Vec3 start, Vec3 end, float thickness) { AddBar(*primitives::Cube(), start, end, thickness); }
    /// The outlines of these.
    void Quad(const std::array<Vec3, 4>& corners, float thickness);
    void Rect(orvanta::Rect rect, float thickness, float z = 0);
    void Clear() { shapes_.clear(); }

    void Emit(DrawList& list) override;

private:
    struct Shape {
        const Mesh* mesh;
        Vec3 centre, size;
        Color color;
        float angle = 0;
    };

    void AddBar(const Mesh& mesh, Vec3 start, Vec3 end, float thickness);

    std::vector<Shape> shapes_;
};

}  // namespace orvanta::holo
