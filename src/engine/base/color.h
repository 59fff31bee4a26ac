/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included.
 * Nothing here clamps, so a sum, difference or scaled colour can leave 0..1.
 */
#pragma once

#include <cstdint>

namespace orvanta {

/// Screen (gamma-encoded) values 0..1 with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // 0xFF8000 gives 255, 128 and 0 with full alpha; the top eight bits are masked away.
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: white times 0.5f is a half-transparent grey. WithAlpha afterwards
    // restores it.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kClear{0, 0, 0, 0}, kBlack{0, 0, 0}, kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
inline constexpr Color kCyan{0, 1, 1}, kMagenta{1, 0, 1}, kYellow{1, 1, 0};
}  // namespace colors

}  // namespace orvanta
