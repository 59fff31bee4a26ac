#include "engine/base/math.h"

namespace orvanta {
namespace {

/// Rounding to thousandths removes the noise of the quaternion, so that 90 reads back as 90.
float TidyDegrees(double radians) {
    const double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees) + 0.f;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const glm::dvec3 angle = glm::radians(glm::dvec3(degrees));
    return Quat(glm::angleAxis(angle.y, glm::dvec3{0, 1, 0}) * glm::angleAxis(angle.x, glm::dvec3{1, 0, 0}) *
                glm::angleAxis(angle.z, glm::dvec3{0, 0, 1}));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const float x = TidyDegrees(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-5) return {x, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, TidyDegrees(std::atan2(m[2][0], m[2][2])), TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Normalized(glm::cross(Vec3{z.y, z.z, -z.x}, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace orvanta
