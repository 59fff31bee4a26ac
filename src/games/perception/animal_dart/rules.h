#pragma once

#include <algorithm>

namespace orvanta::animal_dart {

/// What a level asks and gives; `level` counts from 0.
struct LevelPlan {
    int target, seconds, darts, animals;
    /// World units a second.
    float speed;

    static LevelPlan Of(int level) {
        return {30 + 30 * level, 60 + 60 * level, 15 + 15 * level, 100 + 30 * level,
                static_cast<float>(std::min(level + 3, 30))};
    }
};

/// The dart's flight up the field and back, in world heights. It leaves the bottom at `kLaunch` upwards, turns back
/// at `kTurn` or when it strikes, comes back twice as fast, and is ready again once it has dropped below the bottom.
struct Flight {
    static constexpr float kLaunch = 8, kBack = -16, kTurn = 2, kBottom = -3;

    float speed = kLaunch;
    /// It moves; a shot is under way.
    bool isCanMove = false, isMoving = false;

    bool out() const { return speed > 0; }
    void Start() { isCanMove = isMoving = true; }
    void Reset() { *this = {}; }
    void Strike() { speed = kBack; }

    /// One frame at height `y`; returns the height after it. A dart that has come back is reset, and reports so.
    struct Step {
        float y;
        bool reset;
    };
    Step Advance(float y, float seconds) {
        if (y < kBottom) {
            Reset();
            return {y, true};
        }
        if (y >= kTurn) speed = kBack;
        if (isCanMove) y += speed * seconds;
        return {y, false};
    }
};

/// The darts left and the points of a level: the last dart ends it as it flies, and so does reaching the target.
struct Tally {
    int target = 0, darts = 0, score = 0;

    static Tally For(const LevelPlan& plan) { return {plan.target, plan.darts, 0}; }

    /// Uses a dart; true when it was the last, which ends the level before it can score.
    bool Throw() {
        darts = std::max(darts - 1, 0);
        return darts == 0;
    }
    /// True when the points reach the target.
    bool Add(int points) {
        score += points;
        return score >= target;
    }
    bool won() const { return score >= target; }
};

/// What the firing hand does with the pointer in one frame. A press on the screen's controls, and the first release
/// after the game starts or after such a press, fire nothing: they only make the next press fire.
struct Trigger {
    bool isOnClickUI = true;

    /// True when this frame's input fires.
    bool Fire(bool overControl, bool pressed, bool released) {
        if (overControl) {
            isOnClickUI = true;
            return false;
        }
        if (isOnClickUI) {
            if (released) isOnClickUI = false;
            return false;
        }
        return pressed;
    }
};

}  // namespace orvanta::animal_dart
