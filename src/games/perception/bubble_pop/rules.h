#pragma once

#include <algorithm>
#include <array>

#include "engine/base/color.h"
#include "engine/base/random.h"

namespace orvanta::bubble_pop {

/// What a level asks, counted from the start of the game: level n (from 1) wants 100 n points in a fresh 60 n s.
struct LevelPlan {
    static constexpr int timeBase = 60, timeZeng = 60, targetScoreBase = 100, targetScoreZeng = 100;

    /// From 0.
    int levelHard = 0;

    int targetScore() const { return targetScoreBase + targetScoreZeng * levelHard; }
    int seconds() const { return timeBase + timeZeng * levelHard; }
};

/// The colours that a bubble may take; from level 6 on all of them occur.
inline const std::array<Color, 7> kColors = {
    Color{1, 1, 1, 1}, Color{1, 235 / 255.f, 4 / 255.f, 1},
    Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
    Color{0, 1, 1, 1}, Color{1, 0, 0, 1},
    Color{1, 0, 1, 1},
};

/// One bubble as the level draws it.
struct BubbleDraw {
    static constexpr float kLargest = 3;

    /// Of the bubble's template.
    float scale;
    /// World units a second, before the game's factor.
    float speed;
    int colour;
    /// Every bubble of a level is worth the same, whatever its colour.
    int score;

    /// `level` counts from 1.
    static BubbleDraw Of(int level, RandomSource& random) {
        BubbleDraw bubble;
        bubble.scale = random.Range(level <= 3 ? 2.f : 1.f, kLargest);
        bubble.speed = random.Range(0.5f, 1.f) + 0.1f * static_cast<float>(level);
        const int kinds = std::min(level + 1, static_cast<int>(kColors.size()));
        bubble.colour = random.Range(0, kinds);
        bubble.score = kinds;
        return bubble;
    }
};

/// Where and when the spawner lets the next bubble out.
struct SpawnDraw {
    static constexpr float kWaitMin = 0.5f, kWaitMax = 1.5f;
    static constexpr float kHalfWidth = 920, kBottom = -480, kDepth = -1;
    /// The game ends when a bubble's anchored height passes this.
    static constexpr float kTop = 540;

    float x;
    /// Seconds until the next bubble.
    float wait;

    static SpawnDraw Of(RandomSource& random) {
        const float wait = random.Range(kWaitMin, kWaitMax);
        return {random.Range(-kHalfWidth, kHalfWidth), wait};
    }
};

}  // namespace orvanta::bubble_pop
