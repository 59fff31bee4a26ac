/*
 * Small numeric helpers without state: interpolation, activation functions, the parts of a
 * transform matrix and packed colours.
 */
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace orvanta::holo {

struct MathTF {
    static float Sigmoid(float x) { return 1 / (1 + std::exp(-x)); }

    /// Component by component.
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, Vec3 t, bool invertY = false) {
        if (invertY) t.y = 1 - t.y;
        return a + (b - a) * t;
    }
    static Vec3 Lerp(Vec3 a, Vec3 b, Vec3 t, bool invertY = false) {
        return LerpUnclamped(a, b, glm::clamp(t, 0.f, 1.f), invertY);
    }
    /// Places a normalised rectangle in the box from `a` to `b`.
    static Rect Lerp(Vec2 a, Vec2 b, Rect rect, bool invertY = false) {
        // Flipping swaps the edges, so the old upper one gives the new minimum: y from 0.1 to 0.4
        // becomes 0.6 to 0.9.
        if (invertY) rect.min.y = 1 - rect.max().y;
        return {a + (b - a) * glm::clamp(rect.min, 0.f, 1.f), (b - a) * rect.size};
    }

    template <std::floating_point T>
    static std::vector<T> Softmax(std::vector<T> values) {
        if (values.empty()) return values;
        // Subtracting the largest value keeps `exp` from overflowing and cancels out in the
        // division. For finite values the sum is at least 1, so it cannot be zero: {1000, 1000}
        // gives {0.5, 0.5}.
        const T largest = std::ranges::max(values);
        T sum = 0;
        for (T& value : values) {
            value = std::exp(value - largest);
            sum += value;
        }
        for (T& value : values) value /= sum;
        return values;
    }
};

inline Quat ExtractRotation(const Mat4& matrix) { return LookRotation(matrix[2], matrix[1]); }
inline Vec3 ExtractPosition(const Mat4& matrix) { return matrix[3]; }
// Lengths have no sign, so a mirrored axis comes out positive.
inline Vec3 ExtractScale(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

inline uint32_t ToRGBA(Pixel pixel) { return uint32_t{pixel.r} << 24 | pixel.g << 16 | pixel.b << 8 | pixel.a; }
// The shift drops alpha from the low end: 0x11223344 as RGBA becomes 0x44112233.
inline uint32_t ToARGB(Pixel pixel) { return uint32_t{pixel.a} << 24 | ToRGBA(pixel) >> 8; }
inline Pixel FromHex(uint32_t rgb) { return Pixel::From(Color::Hex(rgb)); }

}  // namespace orvanta::holo
