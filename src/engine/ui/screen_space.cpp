/*
 * Carries points between the screen, the world and an object's own plane. Screen to object casts a
 * sight ray and finds where it meets the plane; object to screen goes to the world position first
 * and then through the camera. With a null camera, world positions count as pixels already.
 */
#include "engine/ui/screen_space.h"

#include "engine/ui/canvas.h"

namespace orvanta {
namespace {

Vec2 Project(const Camera* camera, Vec3 world) { return Vec2(camera ? camera->WorldToScreen(world) : world); }

}  // namespace

Camera* CameraOf(Node node) {
    const Canvas* canvas = node.FindInParents<Canvas>();
    return canvas ? canvas->camera() : Camera::Main();
}

Ray SightRay(const Camera* camera, Vec2 screenPoint) {
    return camera ? camera->ScreenRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
}

std::optional<Vec2> PlanePoint(Node node, const Ray& ray) {
    // Solves origin + t * direction = position + x * right + y * up by Cramer's rule. Unlike inverting the matrix,
    // that is cheap and bears a z scale of 0.
    const Mat4& toWorld = node.localToWorld();
    const Vec3 right{toWorld[0]}, up{toWorld[1]}, offset = ray.origin - Vec3{toWorld[3]};
    const Vec3 across = glm::cross(up, ray.direction);
    // Zero when the ray runs along the plane, or when a zero x or y scale has left the object
    // without a plane.
    const float determinant = glm::dot(right, across);
    if (determinant == 0) return {};
    return Vec2{glm::dot(offset, across), glm::dot(offset, glm::cross(ray.direction, right))} / determinant;
}

Vec2 ScreenToLocal(Node node, Vec2 screenPoint) {
    return PlanePoint(node, SightRay(CameraOf(node), screenPoint)).value_or(Vec2{0});
}

Vec2 LocalToScreen(Node node, Vec2 localPoint) { return Project(CameraOf(node), node.ToWorld({localPoint, 0})); }

Rect ScreenRect(Node node) { return ScreenRect(node, node.rect()); }

Rect ScreenRect(Node node, const Rect& local) {
    const Camera* camera = CameraOf(node);
    // Inverted bounds, so the first corner sets both. All four corners are needed because the
    // extremes of a turned object can lie at any of them.
    Vec2 low{INFINITY}, high{-INFINITY};
    for (Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
        const Vec2 point = Project(camera, node.ToWorld({local.min + local.size * corner, 0}));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

bool ContainsScreenPoint(Node node, Vec2 screenPoint) {
    const auto point = PlanePoint(node, SightRay(CameraOf(node), screenPoint));
    return point && node.rect().Contains(*point);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    // Negative across a gap and 0 where edges just touch: 0..10 and 10..20 give 0. One such axis
    // is enough to drop the whole size.
    const Vec2 size = glm::min(a.max(), b.max()) - low;
    return {low, size.x > 0 && size.y > 0 ? size : Vec2{0}};
}

}  // namespace orvanta
