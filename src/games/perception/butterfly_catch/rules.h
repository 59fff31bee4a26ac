#pragma once

#include <array>
#include <cmath>
#include <string>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::butterfly_catch {

inline constexpr int kLevels = 21;
/// Each level's seconds and butterflies; the last ones cannot be won.
inline constexpr std::array<float, kLevels> kLevelLimitTime = {50, 45, 40, 35, 30, 25, 20, 18, 16, 14, 12,
                                                               10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
inline constexpr std::array<int, kLevels> kKillTargets = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12,
                                                          14, 16, 18, 20, 25, 30, 35, 40, 45, 50};

/// What the level clock shows after `useTime` seconds of a level of `duration` seconds: whole seconds count, so a
/// level of 50 s shows 50 for its first second. At 0 or less the level is lost.
inline int Remaining(float duration, float useTime) { return static_cast<int>(duration - std::floor(useTime)); }

/// Which of the three butterflies a new one copies, from a draw of 0 to 98.
inline int TemplateOf(int draw) { return draw <= 33 ? 0 : draw <= 66 ? 1 : 2; }
inline int DrawTemplate(RandomSource& random) { return TemplateOf(random.Range(0, 99)); }

/// The cells of a 3 by 3 wing sheet, as texture offsets, in the order that the wings beat through them.
inline constexpr std::array<Vec2, 9> kWingOffsets = {Vec2{0.66f, 0},     Vec2{0.33f, 0},     Vec2{0, 0},
                                                     Vec2{0, 0.33f},     Vec2{0.33f, 0.33f}, Vec2{0.66f, 0.33f},
                                                     Vec2{0.66f, 0.66f}, Vec2{0.33f, 0.66f}, Vec2{0, 0.66f}};
/// The first cell shown when a butterfly appears.
inline constexpr int kFirstWingCell = 1;
inline constexpr float kWingSeconds = 0.1f;

/// The sprite of a sheet's cell at a texture offset: "<sheet>_<row>_<column>", rows counted from the bottom.
inline std::string CellSprite(const std::string& sheet, Vec2 offset) {
    const auto cell = [](float part) { return static_cast<int>(std::lround(part * 3)); };
    return sheet + "_" + std::to_string(cell(offset.y)) + "_" + std::to_string(cell(offset.x));
}

/// One fixed step of flight at one world unit a second: toward the target and never past it. Returns the new place;
/// `arrived` says whether the butterfly was there already, so that it needs a new target.
struct Flight {
    static constexpr float kSpeed = 1, kNear = 0.01f;

    Vec2 position;
    bool arrived;

    static Flight Step(Vec2 from, Vec2 target, float seconds) {
        const Vec2 way = target - from;
        const float distance = glm::length(way);
        if (distance <= kNear) return {from, true};
        const float step = kSpeed * seconds;
        return {step >= distance ? target : from + way / distance * step, false};
    }
};

}  // namespace orvanta::butterfly_catch
