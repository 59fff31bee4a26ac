#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orvanta {

// x right, y up, z away from the viewer. Angles are degrees; positive z rotation is counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `value` wrapped into 0..length.
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

/// The vector at length 1; zero stays zero.
template <class Vec>
Vec Normalized(const Vec& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec(0);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The unit vector at an angle from +x, and its inverse (-180..180).
inline Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
inline float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * kRadToDeg; }

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360; quarter turns read back exactly.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z towards `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, size}; }
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max().x && p.y < max().y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max().x && other.min.x < max().x && min.y < other.max().y && other.min.y < max().y;
    }
    bool Encloses(const Rect& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max().x <= max().x && inner.max().y <= max().y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace orvanta
