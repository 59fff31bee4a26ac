#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::hold_jump {

/// Jump force per second of charge, so that the nearest box (1.1 away) wants a hold of about 0.4 s and the farthest
/// (5 away) about 1.8 s.
inline constexpr float kFactor = 3;
/// The jump's upward impulse.
inline constexpr float kLift = 5;
/// The largest distance to the next box; the nearest is this.
inline constexpr float kMaxDistance = 5, kMinDistance = 1.1f;
/// A landing nearer than this to the box's middle, across the ground, doubles the last reward.
inline constexpr float kCentre = 0.1f;

/// The rewards of the landings of one game: a landing near the middle doubles the last reward, any other scores 1
/// and starts the chain again.
struct Streak {
    int score = 0;
    int lastReward = 1;

    /// `fromCentre` is the distance in the ground plane between the contact and the box's middle. Returns the reward.
    int Land(float fromCentre) {
        lastReward = fromCentre < kCentre ? lastReward * 2 : 1;
        score += lastReward;
        return lastReward;
    }
};

/// A landing counts only on one face whose normal is straight up: the top of a box, not its edge or side.
inline bool CountsAsLanding(int faceCount, Vec3 normal) {
    const Vec3 off = normal - Vec3{0, 1, 0};
    return faceCount == 1 && glm::dot(off, off) < 1e-10f;
}

/// The light's colours, in 255ths: at a new game, and the three that landings take in turn.
inline constexpr Color kStartLight = Color::Bytes(202, 225, 241);
inline constexpr std::array<Color, 3> kLandingLights{Color::Bytes(211, 230, 247), Color::Bytes(167, 217, 208),
                                                     Color::Bytes(239, 228, 182)};

/// Changes the light at the 4th landing of a game and then at every 3rd, never to the colour that it has.
struct LightCycle {
    int jumpTime = 0;
    int lastColorCount = 0;

    /// The index of the new colour, or none when the light stays.
    std::optional<int> Land(RandomSource& random) {
        std::optional<int> changed;
        if (jumpTime > 2) {
            jumpTime = 0;
            int next = lastColorCount;
            while (next == lastColorCount) next = random.Range(0, 3);
            changed = lastColorCount = next;
        }
        ++jumpTime;
        return changed;
    }
};

/// Where the next box stands and how it looks.
struct NextBox {
    Vec3 position;
    /// Across; its height is always half a unit.
    float width = 1;
    Color color;

    static NextBox Draw(RandomSource& random, Vec3 from, Vec3 direction) {
        NextBox box;
        box.position = from + direction * random.Range(kMinDistance, kMaxDistance);
        box.width = random.Range(0.5f, 1.f);
        box.color = Color{random.Value(), random.Value(), random.Value(), 1};
        return box;
    }
};

/// Along x or along z, with equal chance.
inline Vec3 DrawDirection(RandomSource& random) { return random.Value() < 0.5f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}; }

/// The press that charges a jump. A release counts only after a press that was accepted while the piece stood on a
/// box, so a press begun in flight does not jump with an old start time when it ends after the landing.
struct Charge {
    std::optional<float> startTime;

    /// Accepted only while standing.
    void Press(bool standing, float now) {
        if (standing) startTime = now;
    }
    /// The time held, or none without an accepted press.
    std::optional<float> Release(float now) {
        if (!startTime) return std::nullopt;
        const float held = now - *startTime;
        startTime.reset();
        return held;
    }
    bool charging() const { return startTime.has_value(); }
};

/// The impulse of a jump after a charge of `held` seconds.
inline Vec3 JumpImpulse(float held, Vec3 direction) {
    return {kFactor * held * direction.x, kLift, kFactor * held * direction.z};
}

/// Charging squashes the box under the piece: its height and its place each fall this much per second, until it is
/// this high (from half a unit), so that its top sinks for about 1.33 s.
inline constexpr float kSquashRate = 0.15f, kSquashedHeight = 0.3f, kBoxHeight = 0.5f;

/// How far the top of the box has sunk after a charge of `held` seconds.
inline float SinkAfter(float held) {
    return 2 * kSquashRate * std::min(held, (kBoxHeight - kSquashedHeight) / kSquashRate);
}

/// How far a jump after a charge of `held` seconds carries the piece across the ground, from the sunk top of its box
/// up to the top of the next, for a body of mass 1 under gravity 9.81.
inline float JumpLength(float held) {
    constexpr float kG = 9.81f;
    const float flight = (kLift + std::sqrt(kLift * kLift - 2 * kG * SinkAfter(held))) / kG;
    return kFactor * held * flight;
}

/// The charge that carries the piece `distance` across the ground: the bot's and a careful child's measure.
inline float HoldFor(float distance) {
    float low = 0, high = 10;
    for (int step = 0; step < 40; ++step) {
        const float middle = (low + high) / 2;
        (JumpLength(middle) < distance ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace orvanta::hold_jump
