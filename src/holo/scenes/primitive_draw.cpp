#include "holo/scenes/primitive_draw.h"

#include "engine/render/draw_list.h"

namespace orvanta::holo {

void PrimitiveDraw::Point(Vec3 point, float thickness) {
    shapes_.push_back({primitives::Quad().get(), point, Vec3{thickness}, color});
}

void PrimitiveDraw::Cube(Vec3 centre, float size) {
    if (size > 0) shapes_.push_back({primitives::Cube().get(), centre, Vec3{size}, color});
}

void PrimitiveDraw::AddBar(const Mesh& mesh, Vec3 start, Vec3 end, float thickness) {
    if (start == end) return;
    const Vec3 size{glm::distance(start, end), thickness, thickness};
    shapes_.push_back({&mesh, (start + end) / 2.f, size, color, AngleOf(end - start)});
}

void PrimitiveDraw::Quad(const std::array<Vec3, 4>& corners, float thickness) {
    for (size_t i = 0; i < corners.size(); ++i) Line(corners[i], corners[(i + 1) % corners.size()], thickness);
}

void PrimitiveDraw::Rect(orvanta::Rect rect, float thickness, float z) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const Vec2 min = rect.min, max = rect.max();
    Quad({Vec3{min, z}, Vec3{max.x, min.y, z}, Vec3{max, z}, Vec3{min.x, max.y, z}}, thickness);
}

void PrimitiveDraw::Emit(DrawList& list) {
    std::vector<Vertex> vertices;
    for (const Shape& shape : shapes_) {
        const Quat turn = FromEuler({0, 0, shape.angle});
        vertices.clear();
        for (const Mesh::Point& point : shape.mesh->points)
            vertices.push_back({.position = shape.centre + turn * (point.position * shape.size), .color = shape.color});
        list.AddTriangles(vertices, shape.mesh->indices, {});
    }
}

}  // namespace orvanta::holo
