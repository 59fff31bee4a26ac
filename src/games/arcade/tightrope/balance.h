#pragma once

#include <algorithm>

#include "engine/base/random.h"

namespace orvanta::tightrope {

/// What the player does in one frame. A side is -1 for the left half of the screen and +1 for the right.
struct Controls {
    bool press = false, held = false, release = false;
    int side = 0;
    bool leftKey = false, rightKey = false;
};

/// The walker's balance: a drift that changes at random and grows with the time played tilts it, and the player tilts
/// it back. Angles are degrees about the walking axis; times are seconds.
struct Balance {
    float rotationSpeed = 3;
    float maxRotationAngle = 45;
    float imbalanceRate = 0.5f;
    float imbalanceForce = 1.5f;
    float minImbalanceChangeTime = 1, maxImbalanceChangeTime = 4;
    float balanceNeglectTime = 1;
    float mouseHoldMaxTime = 1;
    float imbalanceMultiplier = 1;
    bool isImbalanceChange = true;

    float targetRotationZ = 0, currentRotationZ = 0;
    bool isMouseDown = false;
    float mouseHoldTimer = 0;
    float imbalanceTimer = 0, nextImbalanceChangeTime = 0;
    /// -1, 0 or +1.
    int currentImbalanceDirection = 0;
    float imbalanceAccumulation = 0;
    float gameTime = 0, lastBalanceTime = 0;

    static constexpr float kMaxAccumulation = 3;
    /// A press turns the target this far at once.
    static constexpr float kPressTurn = 12;
    /// A hold starts to turn the target after this long.
    static constexpr float kHoldDelay = 0.2f;

    /// As when the walker is made, or starts again: no tilt, no drift, then a first drift.
    void Reset(RandomSource& random) {
        isImbalanceChange = true;
        imbalanceTimer = 0;
        targetRotationZ = currentRotationZ = 0;
        currentImbalanceDirection = 0;
        imbalanceAccumulation = 0;
        imbalanceMultiplier = 1;
        nextImbalanceChangeTime = random.Range(minImbalanceChangeTime, maxImbalanceChangeTime);
        ChangeImbalanceDirection(random);
        imbalanceTimer = nextImbalanceChangeTime / 2;
    }

    /// Starts a walk at `now`.
    void Start(RandomSource& random, float now) {
        Reset(random);
        isMouseDown = false;
        mouseHoldTimer = 0;
        gameTime = 0;
        lastBalanceTime = now;
    }

    /// Only when there is no drift, or the player has balanced since the last change.
    void ChangeImbalanceDirection(RandomSource& random) {
        if (currentImbalanceDirection != 0 && !isImbalanceChange) return;
        isImbalanceChange = false;
        const float r = random.Value();
        currentImbalanceDirection = r < 0.33f ? -1 : r < 0.66f ? 1 : 0;
        imbalanceTimer = 0;
        nextImbalanceChangeTime = random.Range(minImbalanceChangeTime, maxImbalanceChangeTime) / imbalanceMultiplier;
        imbalanceAccumulation *= currentImbalanceDirection == 0 ? 0.5f : -0.3f;
    }

    /// One frame of `t` seconds at the time `now`: input, imbalance and tilt, in that order.
    void Step(const Controls& controls, float t, float now, RandomSource& random) {
        gameTime += t;
        HandleInput(controls, t, now);
        UpdateImbalance(t, now, random);
        currentRotationZ += (targetRotationZ - currentRotationZ) * std::clamp(rotationSpeed * t, 0.f, 1.f);
    }

    void HandleInput(const Controls& c, float t, float now) {
        bool balanced = false;
        if (c.press) {
            balanced = isMouseDown = true;
            isImbalanceChange = true;
            mouseHoldTimer = 0;
            if (c.side < 0) {
                targetRotationZ = Tilt(currentRotationZ - kPressTurn);
                imbalanceAccumulation = Accumulation(imbalanceAccumulation + 0.5f);
                if (currentImbalanceDirection == -1) imbalanceAccumulation = Accumulation(imbalanceAccumulation - 0.8f);
            } else {
                targetRotationZ = Tilt(currentRotationZ + kPressTurn);
                imbalanceAccumulation = Accumulation(imbalanceAccumulation - 0.5f);
                if (currentImbalanceDirection == 1) imbalanceAccumulation = Accumulation(imbalanceAccumulation + 0.8f);
            }
        } else if (c.held && isMouseDown) {
            balanced = true;
            mouseHoldTimer += t;
            if (mouseHoldTimer > kHoldDelay) {
                // The half of the screen where the pointer is held now.
                const float s = c.side < 0 ? -1.f : 1.f;
                const float k = std::clamp(mouseHoldTimer / mouseHoldMaxTime, 1.f, 2.f);
                targetRotationZ = Tilt(targetRotationZ + t * s * rotationSpeed * k * 30);
                const float drift = static_cast<float>(currentImbalanceDirection);
                // The sign of 0 counts as +1.
                const float against = currentImbalanceDirection != 0 && Sign(s) - Sign(drift) < 0.01f ? -1.2f : -0.8f;
                imbalanceAccumulation = Accumulation(imbalanceAccumulation + s * against * t);
            }
        }
        if (c.release) {
            isMouseDown = false;
            mouseHoldTimer = 0;
        }
        if (c.rightKey) {
            targetRotationZ = Tilt(targetRotationZ + rotationSpeed * t * 30);
            imbalanceAccumulation = Accumulation(imbalanceAccumulation - 0.8f * t);
        }
        if (c.leftKey) {
            targetRotationZ = Tilt(targetRotationZ - rotationSpeed * t * 30);
            imbalanceAccumulation = Accumulation(imbalanceAccumulation + 0.8f * t);
        }
        if (balanced || c.leftKey || c.rightKey) {
            isImbalanceChange = true;
            lastBalanceTime = now;
        }
    }

    void UpdateImbalance(float t, float now, RandomSource& random) {
        imbalanceMultiplier = std::clamp(1 + gameTime / 60, 1.f, 11.f);
        imbalanceTimer += t;
        if (imbalanceTimer >= nextImbalanceChangeTime) ChangeImbalanceDirection(random);
        if (currentImbalanceDirection != 0) {
            imbalanceAccumulation = Accumulation(imbalanceAccumulation + static_cast<float>(currentImbalanceDirection) *
                                                                             imbalanceRate * t * imbalanceMultiplier);
            targetRotationZ = Tilt(targetRotationZ + t * imbalanceForce * imbalanceAccumulation * 10);
        }
        targetRotationZ = Tilt(targetRotationZ + random.Range(-0.5f, 0.5f) * t * imbalanceMultiplier);
        // Left alone for a while, the walker is pushed about; this step does not clamp.
        if (now - lastBalanceTime > balanceNeglectTime) {
            const float push = random.Chance(0.5f) ? 2 * imbalanceRate : -2 * imbalanceRate;
            imbalanceAccumulation += t * push * imbalanceMultiplier;
        }
    }

    /// The walker's sideways place on the rope.
    float x() const { return std::clamp(currentRotationZ / 40, -1.5f, 1.5f); }
    /// Tilted or off the rope too far: it falls, once the tilt passes 35°.
    bool Falls() const {
        const float tilt = std::abs(currentRotationZ), off = std::abs(x());
        return (tilt > 30 || off > 0.8f) && (tilt > 35 || off > 0.9f);
    }

private:
    float Tilt(float degrees) const { return std::clamp(degrees, -maxRotationAngle, maxRotationAngle); }
    static float Accumulation(float value) { return std::clamp(value, -kMaxAccumulation, kMaxAccumulation); }
    static float Sign(float value) { return value < 0 ? -1.f : 1.f; }
};

/// Points for the distance walked: one whenever the camera is more than a unit further along than where the last was
/// taken.
struct Distance {
    float lastZ = 0;

    int Step(float z) {
        if (z - lastZ <= 1) return 0;
        lastZ = z;
        return 1;
    }
};

}  // namespace orvanta::tightrope
