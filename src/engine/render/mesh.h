#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace orvanta {

/// Triangles, clockwise as seen from outside.
struct Mesh {
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

/// Shared meshes around the origin. They fit a cube of side 1, and the round ones stand along y.
namespace primitives {

std::shared_ptr<const Mesh> Cube();
std::shared_ptr<const Mesh> Sphere();
/// A coarser sphere, of about a quarter of the triangles, for parts that show only a few pixels across.
std::shared_ptr<const Mesh> SmallSphere();
std::shared_ptr<const Mesh> Cylinder();
/// A cylinder of half the sides, for thin parts such as poles, ropes and stems, which look the same from it.
std::shared_ptr<const Mesh> ThinCylinder();
/// Its tip is at the top.
std::shared_ptr<const Mesh> Cone();
/// A cone of half the sides, for the many of a landscape, such as trees: its facets show a little only on a large
/// one up close.
std::shared_ptr<const Mesh> CoarseCone();
/// 1 wide and 2 high.
std::shared_ptr<const Mesh> Capsule();
/// Faces -z, towards a camera that has not been turned.
std::shared_ptr<const Mesh> Quad();
/// Faces up.
std::shared_ptr<const Mesh> Plane();
/// A box of that size whose edges and corners are rounded by `radius`, which scaling would stretch. Each call makes
/// a new one: a figure keeps the few it needs.
std::shared_ptr<const Mesh> RoundedBox(Vec3 size, float radius);

}  // namespace primitives
}  // namespace orvanta
