#pragma once

#include <array>
#include <string_view>

#include "engine/base/random.h"

namespace orvanta::see_or_hear {

/// What a stimulus shows or says, by its number: the digits 1 and 2, the letter A, an apple and a banana. 3 is not
/// used.
enum Stimulus { kOne = 0, kTwo = 1, kLetterA = 2, kApple = 4, kBanana = 5 };
inline constexpr int kStimuli = 6;

/// A level's target, which the patient answers with a click, its distractor, which the patient lets pass, and the
/// instruction that says which is which.
struct Level {
    Stimulus target, distractor;
    std::string_view instruction;
};

inline constexpr std::array<Level, 5> kLevels{{
    {kOne, kTwo, "数字1、2，当看到或听到1时点击鼠标左键或屏幕"},
    {kLetterA, kTwo, "当看到或听到A时点击鼠标左键或屏幕"},
    {kOne, kLetterA, "当看到或听到1时点击鼠标左键或屏幕"},
    {kLetterA, kBanana, "香蕉，当看到或听到A时点击鼠标左键或屏幕"},
    {kApple, kBanana, "当看到或听到苹果时点击鼠标左键或屏幕"},
}};

/// Each level lasts a minute longer than the one before.
inline float SecondsOf(int level) { return static_cast<float>(level) * 60 + 60; }

/// One trial's stimulus: the target or the distractor, shown as its picture or played as its sound.
struct Trial {
    Stimulus stimulus = kOne;
    bool picture = false, target = false;

    /// Target or distractor, and picture or sound, each with chance one half.
    static Trial Draw(const Level& level, RandomSource& random);
};

/// The score across levels, which never falls below 0, and the errors of the level.
struct Tally {
    int score = 0, wrongCount = 0;

    void Judge(bool right) {
        if (right) return void(++score);
        ++wrongCount;
        score = std::max(0, score - 1);
    }
};

/// What follows a level: the next level, the end of the last one, or the end of the game after too many errors.
enum class LevelEnd { Next, Finished, Lost };
inline constexpr int kMostErrors = 3;
inline LevelEnd EndOf(int level, int wrongCount) {
    if (wrongCount > kMostErrors) return LevelEnd::Lost;
    return level + 1 < std::ssize(kLevels) ? LevelEnd::Next : LevelEnd::Finished;
}

/// The time of one level, stepped frame by frame: while more than 4 s are left, a pause of 1 s and then a trial
/// whose response window lasts 3 s; then it waits for the last second, and ends.
class LevelRun {
public:
    static constexpr float kPauseSeconds = 1, kWindowSeconds = 3, kLastTrialBefore = 4, kEndAt = 1;

    enum class Event { None, TrialBegins, WindowCloses, Ends };

    explicit LevelRun(int level) : secondsLeft_(SecondsOf(level)) { NextPhase(); }

    /// Advances the level's time. A window that closes without a response is judged by the caller.
    Event Step(float seconds);
    /// A click, which counts only while a window is open and only once in it: whether it was taken.
    bool Click();

    float secondsLeft() const { return static_cast<float>(secondsLeft_); }
    /// Since the stimulus appeared, up to the response or the window's end.
    float sinceStimulus() const { return static_cast<float>(sinceStimulus_); }
    /// A click is taken as a response now.
    bool open() const { return phase_ == Phase::Window; }
    bool responded() const { return responded_; }
    bool ended() const { return phase_ == Phase::Ended; }

private:
    enum class Phase { Pause, Window, LastSeconds, Ended };

    void NextPhase();

    Phase phase_ = Phase::Pause;
    // In double: single-precision sums of a frame's time drift by a frame or more over a level of five minutes, which
    // would move a trial across the level's last 4 s.
    double secondsLeft_;
    double inPhase_ = 0, sinceStimulus_ = 0;
    bool responded_ = false;
};

}  // namespace orvanta::see_or_hear
