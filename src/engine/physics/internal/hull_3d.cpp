/*
 * Treats a box, sphere or capsule as a turned core box with a radius around it. `Place` works out
 * pose, core, radius and bounds from shape and matrix, and the tests read those, so `Reshape`
 * takes effect only with the next `Place`. Hulls without a core are tested through `ClosestPoint`,
 * two cores through Bullet's GJK, and `Cast` advances step by step.
 */
#include "engine/physics/internal/hull_3d.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/bullet_math.h"

namespace orvanta::physics {
namespace {

/// The turn of a matrix that may also be mirrored, sheared or squashed flat.
Quat RotationOf(const Mat4& matrix) {
    Vec3 x = Normalized(Vec3(matrix[0])), y = Normalized(Vec3(matrix[1]));
    const Vec3 z = Normalized(Vec3(matrix[2]));
    // An axis squashed to nothing is rebuilt from the other two. If two are gone, the turn is the
    // identity.
    if (x == Vec3{}) x = Normalized(glm::cross(y, z));
    if (y == Vec3{}) y = glm::cross(z, x);
    const Vec3 forward = Normalized(glm::cross(x, y));
    if (forward == Vec3{}) return {1, 0, 0, 0};
    // Built from x and `forward` alone, so shear drops out and a mirrored z comes out as a proper
    // rotation.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(forward, x), forward)));
}

}  // namespace

bool Hull3D::Reshape(const Collider& collider) {
    const Shape3D& shape = static_cast<const Collider3D&>(collider);
    return std::exchange(shape_, shape) != shape;
}

void Hull3D::Place(const Mat4& matrix) {
    const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    pose_ = {matrix * Vec4{shape_.offset, 1}, RotationOf(matrix)};
    core_ = {};
    radius_ = 0;
    switch (shape_.kind) {
        case Shape3D::Kind::Box: core_ = glm::abs(shape_.size) * scale / 2.f; break;
        case Shape3D::Kind::Sphere: radius_ = std::abs(shape_.radius) * std::max({scale.x, scale.y, scale.z}); break;
        case Shape3D::Kind::Capsule:
            radius_ = std::abs(shape_.radius) * std::max(scale.x, scale.z);
            // The height includes the caps: height 2 and radius 0.5 leave a core of 1 - 0.5 = 0.5.
            // A height below two radii makes a ball.
            core_.y = std::max(shape_.height * scale.y / 2 - radius_, 0.f);
            break;
    }
    const glm::mat3 axes = glm::mat3_cast(pose_.rotation);
    // Sums what each turned axis contributes: half sizes of 1 turned by 45 degrees reach 0.71 +
    // 0.71 = 1.41.
    const Vec3 reach =
        glm::abs(axes[0]) * core_.x + glm::abs(axes[1]) * core_.y + glm::abs(axes[2]) * core_.z + radius_;
    bounds_ = {pose_.position - reach, pose_.position + reach};
    thickness_ = 2 * (std::min({core_.x, core_.y, core_.z}) + radius_);
}

bool Hull3D::Touches(const Hull& other, Vec3 shift, float gap) const {
    const auto& theirs = static_cast<const Hull3D&>(other);
    const Vec3 center = pose_.position + shift;
    if (core_ == Vec3{}) return glm::distance(theirs.ClosestPoint(center), center) < radius_ + gap + kTouch;
    // Swapping sides means negating the shift. It recurses just once, as the other hull has no
    // core.
    if (theirs.core_ == Vec3{}) return theirs.Touches(*this, -shift, gap);

    btBoxShape own(ToBullet(core_)), their(ToBullet(theirs.core_));
    own.setMargin(0);
    their.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&own, ToBullet(Pose{center, pose_.rotation}), &their,
                                                 ToBullet(theirs.pose_), {1, 0, 0}, result);
    // False means that the cores overlap, and then the distance says nothing.
    return !apart || result.distance < radius_ + theirs.radius_ + gap + kTouch;
}

Vec3 Hull3D::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(pose_.rotation) * (point - pose_.position);
    const Vec3 away = local - glm::clamp(local, -core_, core_);
    const float distance = glm::length(away);
    // At distance 3 from a ball of radius 1, the point moves back by 3 * (1 - 1/3) = 2. A distance
    // of 0 never reaches the division.
    return distance <= radius_ ? point : point - pose_.rotation * away * (1 - radius_ / distance);
}

std::optional<RayHit> Hull3D::Cast(const Ray& ray, float ballRadius, float length) const {
    // The hull lies behind the tangent plane at its nearest point, so it is safe to advance to that plane, and again.
    constexpr int kMostAdvances = 32;
    constexpr float kArrived = 1e-4f;
    const Quat toLocal = glm::conjugate(pose_.rotation);
    const Vec3 direction = toLocal * ray.direction;
    Vec3 point = toLocal * (ray.origin - pose_.position), normal;
    float travelled = 0;
    for (int advance = 0; advance < kMostAdvances && travelled <= length; ++advance) {
        const Vec3 away = point - glm::clamp(point, -core_, core_);
        const float gap = glm::length(away) - radius_ - ballRadius;
        // Too close to the core for a direction, the normal of the previous advance is kept.
        if (glm::length(away) > kArrived) normal = glm::normalize(away);
        if (gap <= kArrived) {
            // A ball that already touches at the start hits nothing.
            if (advance == 0) return {};
            normal = pose_.rotation * normal;
            return RayHit{.point = ray.At(travelled) - normal * ballRadius, .normal = normal, .distance = travelled};
        }
        const float closing = -glm::dot(direction, normal);
        if (closing <= 0) return {};
        // With a gap of 2 and a closing speed of 0.5, the plane is 4 away along the ray.
        travelled += gap / closing;
        point += direction * (gap / closing);
    }
    return {};
}

}  // namespace orvanta::physics
