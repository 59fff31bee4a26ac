#pragma once

#include <algorithm>
#include <string>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::germ_brush {

/// What a level asks, by its number from 1: 60 s and 30 s more a level, and a target of 10 and 20 more a level.
struct LevelPlan {
    int level = 1;

    int seconds() const { return 60 + 30 * level; }
    int targetScore() const { return 10 + 20 * level; }
};

/// The next germ or bubble: which list and template, where in the field, and how long the spawner waits first.
struct SpawnDraw {
    /// The field's rectangle, in the local units of the items' parent.
    static constexpr float minX = -530, maxX = 530, minY = -400, maxY = 240;
    static constexpr float kWaitMin = 1, kWaitMax = 2;

    bool bubble = false;
    /// In its list: level n draws among the first n templates, or all of them when there are fewer.
    int index = 0;
    Vec2 at{};

    static float Wait(RandomSource& random) { return random.Range(kWaitMin, kWaitMax); }

    static SpawnDraw Of(int level, int germs, int bubbles, RandomSource& random) {
        SpawnDraw draw;
        // One chance in three of a bubble.
        draw.bubble = random.Range(0, 3) == 0;
        draw.index = random.Range(0, std::min(level, draw.bubble ? bubbles : germs));
        const float x = random.Range(minX, maxX);
        draw.at = {x, random.Range(minY, maxY)};
        return draw;
    }
};

/// The popup of a tap: "+3" and the unit in green for points won, "-2" and the unit in red otherwise.
struct Popup {
    std::string text;
    bool won = false;

    static Popup Of(int points, const std::string& unit) {
        return {(points > 0 ? "+" : "") + std::to_string(points) + unit, points > 0};
    }
};

/// The brush's scrub: strokes of `kDistance` up and down at `kSpeed`, a step each `kStepSeconds`, until `kStrokes`
/// turns. Its direction lasts from one scrub to the next, as the brush keeps it.
struct Scrub {
    static constexpr float kDistance = 50, kSpeed = 500, kStepSeconds = 0.02f;
    static constexpr int kStrokes = 5;

    float originY = 0;
    float y = 0;
    int turns = 0;
    bool movingUp = true;

    void Begin(float at) {
        originY = y = at;
        turns = 0;
    }
    bool done() const { return turns >= kStrokes; }
    /// One step of `seconds`: a move, or a turn at either end. Says whether it moved.
    bool Step(float seconds) {
        if (movingUp && y < originY + kDistance) {
            y += kSpeed * seconds;
            return true;
        }
        if (!movingUp && y > originY) {
            y -= kSpeed * seconds;
            return true;
        }
        movingUp = !movingUp;
        ++turns;
        return false;
    }
};

/// An item's gentle pulse between two scales, up at `kSpeed` a second and down again, for as long as it lives.
struct Pulse {
    static constexpr float minScale = 0.25f, maxScale = 0.28f, scaleSpeed = 0.08f;

    float currentScale = minScale;
    bool growing = true;

    /// One frame of `seconds`.
    void Step(float seconds) {
        if (growing && currentScale >= maxScale) growing = false;
        if (!growing && currentScale <= minScale) growing = true;
        currentScale += (growing ? scaleSpeed : -scaleSpeed) * seconds;
    }
};

}  // namespace orvanta::germ_brush
