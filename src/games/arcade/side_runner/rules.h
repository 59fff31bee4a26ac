#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace orvanta::side_runner {

enum class Wujinxiaoqiu_GameState { Play = 0, Pause = 1, End = 2 };
enum class Wujinxiaoqiu_PlayerMoveStatus { Run = 0, Jump = 1, DoubleJump = 2, Die = 3 };

/// What a tap (or the jump key) does in each state of the runner: on the ground it jumps, in a jump it jumps once
/// more, and after that nothing until it lands.
enum class JumpMove { None, Jump, DoubleJump };

inline JumpMove OnTap(Wujinxiaoqiu_PlayerMoveStatus status) {
    using enum Wujinxiaoqiu_PlayerMoveStatus;
    if (status == Jump) return JumpMove::DoubleJump;
    if (status == Run) return JumpMove::Jump;
    return JumpMove::None;
}

/// The distance run and the pace: every 50 m, up to 300 m, a level up makes the blocks 3 units a second faster and
/// the sky scroll 0.1 faster.
struct Race {
    static constexpr float kStartSpeed = 5, kSpeedStep = 3, kScrollStart = 0.5f, kScrollStep = 0.1f;
    static constexpr float kMetresALevel = 50;
    /// The level of the last level up: from 300 m the pace stays.
    static constexpr int kTopLevel = 7;

    int GameLv = 1;
    float GameSpeed = kStartSpeed;
    float ScrollSpeed = kScrollStart;
    float Meter = 0;

    /// One frame of play; says whether it levelled up. At most one level up a frame.
    bool Run(float frameTime) {
        Meter += frameTime * GameSpeed;
        if (GameLv >= kTopLevel || Meter < kMetresALevel * static_cast<float>(GameLv)) return false;
        ++GameLv;
        GameSpeed += kSpeedStep;
        ScrollSpeed += kScrollStep;
        return true;
    }
};

/// A number as "{0:N0}" shows it: rounded to a whole number, halves away from zero, with commas between thousands.
inline std::string FormatN0(float value) {
    const long long whole = std::llround(static_cast<double>(value));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

/// The metres as the label shows them, the unit in pink.
inline std::string MeterText(float meter) { return FormatN0(meter) + "<color=#ff3366> m</color>"; }

/// The black overlay's fade: in, it goes from `max` to clear over `time` seconds; out, from clear to `max`.
struct Fade {
    float Fade_Time = 2, Fade_Max = 1;
    float _time = 0;
    bool FadeIn_ing = true, FadeOut_ing = false;

    void In() { FadeIn_ing = true, FadeOut_ing = false, _time = 0; }
    void Out() { FadeOut_ing = true, FadeIn_ing = false, _time = 0; }

    /// One frame; the overlay's alpha, or none when no fade runs.
    std::optional<float> Step(float frameTime) {
        if (!FadeIn_ing && !FadeOut_ing) return std::nullopt;
        _time += frameTime;
        const float t = std::clamp(_time / Fade_Time, 0.f, 1.f);
        const float alpha = FadeIn_ing ? Fade_Max * (1 - t) : Fade_Max * t;
        if (_time >= Fade_Time) _time = 0, FadeIn_ing = FadeOut_ing = false;
        return alpha;
    }
};

/// The camera widens as the runner rises: its target size is the runner's height plus 5, kept within 5.5 and 7.5,
/// and it eases there over `easeTime` seconds.
struct CameraZoom {
    static constexpr float MaxSize = 7.5f, MinSize = 5.5f, CameraSize = 6;

    static float Target(std::optional<float> runnerY) {
        return std::clamp(runnerY ? *runnerY + 5 : CameraSize, MinSize, MaxSize);
    }
    static float Next(float size, std::optional<float> runnerY, float frameTime, float easeTime) {
        return size + (Target(runnerY) - size) * std::clamp(frameTime / easeTime, 0.f, 1.f);
    }
};

/// A block that rises and sinks: it eases towards its top or its bottom, and turns every `Speed` seconds.
struct UpDown {
    float Speed = 1;
    float Up_Position = 0, Down_Position = 0;
    bool UpOrDown = true;
    float sinceTurn = 0;

    /// `rise` is how far above its start it goes.
    void Start(float startHeight, float rise) {
        Up_Position = startHeight + rise;
        Down_Position = startHeight;
    }
    /// The next height.
    float Step(float height, float frameTime) {
        const float goal = UpOrDown ? Up_Position : Down_Position;
        const float next = height + (goal - height) * std::clamp(frameTime / Speed, 0.f, 1.f);
        sinceTurn += frameTime;
        if (sinceTurn >= Speed) sinceTurn -= Speed, UpOrDown = !UpOrDown;
        return next;
    }
};

/// The runner's vertical pace in units a second: a jump's push, and the smaller push of the jump in the air.
inline constexpr float kJumpPower = 400;
/// How strongly the runner falls, as a multiple of gravity, so that a jump lasts about 0.8 s.
inline constexpr float kRunnerGravity = 3;
/// The fixed step in which a force acts.
inline constexpr float kForceStep = 0.02f;
inline constexpr float JumpLift(JumpMove move) {
    return move == JumpMove::Jump         ? 1.5f * kJumpPower * kForceStep
           : move == JumpMove::DoubleJump ? kJumpPower * kForceStep
                                          : 0;
}

}  // namespace orvanta::side_runner
