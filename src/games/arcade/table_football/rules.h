#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::table_football {

/// How hard the game is, and the points: every third goal of the player makes it harder, every goal conceded easier.
struct Difficulty {
    float rivalSpeed = 2;
    float ballSpeed = 3;
    float playerScale = 3;
    int winNum = 0;
    int score = 0;

    /// What follows a goal: a step of difficulty shows the win message for 2 s; another goal only waits 1 s.
    enum class After { Goal, Message };

    After Win() {
        score += 10;
        if (++winNum < 3) return After::Goal;
        if (playerScale >= 1) playerScale -= 0.2f;
        winNum = 0;
        rivalSpeed += 0.05f;
        ballSpeed += 0.2f;
        return After::Message;
    }

    void Lost() {
        if (score >= 10) score -= 10;
        if (rivalSpeed > 1.8f) rivalSpeed -= 0.1f;
        if (ballSpeed > 3) ballSpeed -= 0.2f;
        if (playerScale < 3) playerScale += 0.2f;
    }
};

/// A new ball: always towards +x and +z, between 26.6 and 45 degrees off the z axis.
struct Serve {
    /// The ball's own `velocity`, of length `ballSpeed`.
    Vec3 velocity;
    /// Its body's, `ballSpeed` times as fast.
    Vec3 bodyVelocity;

    static Serve Draw(float ballSpeed, RandomSource& random) {
        const Vec3 direction = Normalized(Vec3{random.Range(0.5f, 1.f), 0, 1});
        return {direction * ballSpeed, direction * ballSpeed * ballSpeed};
    }
};

/// A ball that runs nearly along a wall gets a random nudge across at its next contact.
struct AntiStall {
    static constexpr float kMinVelocity = 0.3f;
    static constexpr float kRandomFactor = 0.3f;

    static Vec3 Nudge(Vec3 velocity, RandomSource& random) {
        if (std::abs(velocity.x) >= kMinVelocity && std::abs(velocity.z) >= kMinVelocity) return velocity;
        velocity.x += random.Range(-kRandomFactor, kRandomFactor);
        velocity.z += random.Range(-kRandomFactor, kRandomFactor);
        return velocity;
    }
};

}  // namespace orvanta::table_football
