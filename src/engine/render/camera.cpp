/*
 * Maps points between the world, the view and the screen's pixels. ViewSize gives the view's
 * extent at a distance, and both the projection and the viewport mappings rest on it, so they must
 * change together. The screen forms scale the viewport forms by pixelSize, and rays and plane hits
 * build on those.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/live_list.h"

namespace orvanta {

Camera* Camera::Main() { return FirstLive<Camera>(); }

Int2 Camera::pixelSize() const { return target ? target->size() : Int2{Screen::width, Screen::height}; }

float Camera::aspect() const { return static_cast<float>(pixelSize().x) / pixelSize().y; }

Vec2 Camera::ViewSize(float distance) const {
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
    return {height * aspect(), height};
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = ViewSize(nearPlane) / 2.f;
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // The projected view is 2 units wide, so a share of 0.25 moves it by 0.5; applied after the
    // projection, the shift is the same at every depth.
    const Mat4 shift = glm::translate(Mat4{1}, Vec3(-2.f * lensShift, 0));
    return glm::translate(shift * projection * glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(node().rotation()) * (world - node().position());
    const Vec2 size = ViewSize(local.z);
    // A point in a perspective camera's own plane shows nowhere.
    if (size.y == 0) return {0, 0, local.z};
    return {Vec2(local) / size + 0.5f - lensShift, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec2 across = (Vec2(viewport) - 0.5f + lensShift) * ViewSize(viewport.z);
    return node().position() + node().rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(pixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(pixelSize(), 1)); }

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearPlane});
    // In perspective, the same pixel at two depths gives the direction.
    return {origin, orthographic ? node().forward() : Normalized(ScreenToWorld({screen, farPlane}) - origin)};
}

Vec2 Camera::ScreenToPlane(Vec2 screen) const {
    const Ray ray = ScreenRay(screen);
    // From z = -4.7 along +z, the plane is 4.7 ahead. A ray that runs along the plane has no
    // single crossing, and gives its origin instead.
    return ray.direction.z == 0 ? ray.origin : ray.At(-ray.origin.z / ray.direction.z);
}

}  // namespace orvanta
