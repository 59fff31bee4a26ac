#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::pin_circle {

/// One level: how fast the wheel turns, how many pins the child shoots, and the pins that stand on it from the start.
struct Level {
    float speed = 5;  ///< degrees a second, clockwise
    int pins = 18;
    std::vector<float> preset;  ///< their angles on the wheel, in degrees
};

/// The stage's measures, in world units. A pin's origin is its point; its head hangs `kPinLength` below.
namespace place {
inline constexpr Vec2 kWheel{0, 3}, kReady{0, -2.2f}, kSpawn{0, -6};
/// The rig stands a little above the middle of the stage.
inline constexpr Vec3 kRig{0, 0.87f, 0};
inline constexpr float kWheelRadius = 1, kStopDistance = 0.95f, kPinLength = 1.6f, kHeadRadius = 0.15f;
inline constexpr float kMoveRate = 18;
/// A pin that flies ends where the wheel catches it, straight below its middle.
inline constexpr float kLandingAngle = -90;
}  // namespace place

/// A pin's states, in their order.
enum class PinState { Idle, Readying, ReadyOK, Fly };

/// A pin's step towards where it goes: a share of the way that grows with the frame's time.
inline Vec3 Approach(Vec3 position, Vec3 target, float frameTime, float rate) {
    return position + (target - position) * Clamp01(frameTime * rate);
}

/// How a level counts: the score is the pins shot, and the last one wins.
struct Tally {
    int total = 18;
    int score = 0;

    int left() const { return total - score; }
    bool won() const { return left() < 1; }
};

/// A pin on the wheel: its angle in the wheel's own turn, and how far its head stands from the middle.
struct Stuck {
    float angle;
    float reach;
};

/// The wheel as a plain value: its turn and the pins on it, where heads touch, and where the next pin will land.
struct Wheel {
    float turn = 0;
    std::vector<Stuck> pins;

    static Wheel Of(const Level& level) {
        Wheel wheel;
        for (const float angle : level.preset) wheel.pins.push_back({angle, place::kStopDistance + place::kPinLength});
        return wheel;
    }

    /// Clockwise, as the camera sees it.
    void Turn(float speed, float frameTime) { turn -= speed * frameTime; }

    /// The angle on the wheel of a pin that lands now.
    float AngleOfLanding() const { return place::kLandingAngle - turn; }

    static bool HeadsTouch(Stuck a, Stuck b) {
        const float apart = (a.angle - b.angle) * kDegToRad;
        const float squared = a.reach * a.reach + b.reach * b.reach - 2 * a.reach * b.reach * std::cos(apart);
        const float touching = 2 * place::kHeadRadius;
        return squared < touching * touching;
    }

    /// Whether a head at this angle and reach would stand clear of every other by `room` degrees more than touching.
    bool Clear(Stuck head, float room = 0) const {
        for (const Stuck pin : pins)
            for (const float side : {-room, 0.f, room})
                if (HeadsTouch({head.angle + side, head.reach}, pin)) return false;
        return true;
    }

    /// Sticks a pin that lands now; returns whether its head touches another.
    bool Stick(float reach) {
        const Stuck pin{AngleOfLanding(), reach};
        const bool touches = !Clear(pin);
        pins.push_back(pin);
        return touches;
    }
};

/// Frames of a pin's way: from the spawn point to the ready one, and then until the wheel catches it, with how far its
/// head then reaches from the middle.
struct Flight {
    int readyFrames = 0, flyFrames = 0;
    float reach = 0;

    static Flight Of(float frameTime = 1.f / 60) {
        Flight flight;
        for (Vec3 at{place::kSpawn, 0}; glm::length(at - Vec3{place::kReady, 0}) > 0.1f; ++flight.readyFrames)
            at = Approach(at, Vec3{place::kReady, 0}, frameTime, place::kMoveRate);
        const Vec3 target{place::kWheel, 0};
        // The ready point puts a pin one unit back, which the flight makes up.
        Vec3 at{place::kReady, 1};
        for (; glm::length(at - target) > place::kStopDistance; ++flight.flyFrames)
            at = Approach(at, target, frameTime, place::kMoveRate);
        flight.reach = glm::length(Vec2{at - target}) + place::kPinLength;
        return flight;
    }
};

/// Degrees of room beyond a touch that a careful player wants on either side of where its pin will land, and the
/// seconds that it waits for each pin at most.
inline constexpr float kCarefulRoom = 4, kMostSecondsAPin = 5;

/// Plays a level as a careful child would, frame by frame: it shoots whenever the pin's landing place is clear by
/// `room` degrees, and says whether every pin went in without a touch.
struct Solution {
    Wheel wheel;
    bool won = false;
    int frames = 0;

    static Solution Of(const Level& level, float room, int maxFrames = 60 * 600) {
        constexpr float kFrame = 1.f / 60;
        const Flight flight = Flight::Of(kFrame);
        Solution solution{Wheel::Of(level)};
        int shot = 0, waiting = flight.readyFrames;
        for (; solution.frames < maxFrames && shot < level.pins; ++solution.frames) {
            Wheel ahead = solution.wheel;
            ahead.Turn(level.speed, kFrame * static_cast<float>(flight.flyFrames));
            if (--waiting <= 0 && ahead.Clear({ahead.AngleOfLanding(), flight.reach}, room)) {
                // Kept in the wheel's own turn, the pin may be counted in before it lands.
                if (ahead.Stick(flight.reach)) return solution;
                solution.wheel.pins = ahead.pins;
                ++shot;
                waiting = flight.readyFrames;
            }
            solution.wheel.Turn(level.speed, kFrame);
        }
        solution.won = shot == level.pins;
        return solution;
    }
};

/// Why a level cannot be played, or nothing: pins that stand on the wheel from the start with their heads touching
/// end it before the first throw, and a wheel that stands still takes every pin at one place, so it can take only one,
/// and none where a head stands already. A wheel so slow, or so full, that a careful player cannot put every pin in
/// within `kMostSecondsAPin` each is refused too.
inline std::optional<std::string_view> UnplayableLevel(const Level& level) {
    const Wheel start = Wheel::Of(level);
    for (size_t i = 0; i < start.pins.size(); ++i)
        for (size_t j = i + 1; j < start.pins.size(); ++j)
            if (Wheel::HeadsTouch(start.pins[i], start.pins[j])) return "the heads of two pins on the wheel touch";
    if (level.speed == 0 && (level.pins > 1 || !start.Clear({start.AngleOfLanding(), Flight::Of().reach})))
        return "a wheel that stands still takes one pin, where no head stands";
    const int frames = static_cast<int>(std::ceil(kMostSecondsAPin * 60 * static_cast<float>(level.pins)));
    if (!Solution::Of(level, kCarefulRoom, frames).won) return "a careful player cannot put in every pin in time";
    return std::nullopt;
}

}  // namespace orvanta::pin_circle
