#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::fruit_slice {

/// The three ways to play, one a scene: Classic ends at the third missed fruit or a cut bomb; Arcade and Relax run a
/// 180-second clock, Arcade with bombs that cost points and power-ups, Relax with fruit alone.
enum class GameModes { Classic = 0, Arcade = 1, Relax = 2 };

/// What the launchers throw besides fruit; also the order of their pools.
enum class ObjectType { TwoTimesScoreBonus = 0, FrenzyBonus = 1, FreezeBonus = 2, MinusTenBomb = 3, GameOverBomb = 4 };
inline constexpr int kObjectTypes = 5;
/// The two bombs; the rest are power-ups.
inline constexpr bool IsBomb(ObjectType type) {
    return type == ObjectType::MinusTenBomb || type == ObjectType::GameOverBomb;
}

/// The cut that a swipe makes, from the way that the blade moved (x across, y up): 0 upright, 1 level, 2 and 3 the two
/// diagonals. It picks the halves and pieces that fly.
inline int CutClass(float dx, float dy) {
    const float angle = std::atan2(dx, dy) * 57.29578f;  // 0 straight up, 90 right, ±180 down
    const float a = std::fabs(angle);
    if (a == 22.5f || a == 67.5f || a == 112.5f || a == 157.5f) return 1;
    if (a > 157.5f || a < 22.5f) return 0;
    if (a > 67.5f && a < 112.5f) return 1;
    const bool rightUpOrLeftDown = (angle > 22.5f && angle < 67.5f) || (angle > -157.5f && angle < -112.5f);
    return rightUpOrLeftDown ? 2 : 3;
}

/// The scores of a game, one a mode, and what each event pays.
struct Scores {
    GameModes mode = GameModes::Classic;
    int classic = 0, arcade = 0, relax = 0;

    int& current() { return mode == GameModes::Classic ? classic : mode == GameModes::Arcade ? arcade : relax; }
    int current() const { return const_cast<Scores*>(this)->current(); }
    /// A fruit cut: 1, or 2 in Arcade while double score is on.
    void FruitCut(bool doubleScore) { current() += mode == GameModes::Arcade && doubleScore ? 2 : 1; }
    void Combo(int bonus) { current() += bonus; }
    /// A minus-ten bomb: Arcade loses 10 points, never going below 0.
    void MinusTen() { arcade = arcade > 10 ? arcade - 10 : 0; }
};

/// Cuts counted in windows of half a second that follow each other at a fixed beat; the third to ninth cut of a window
/// each pay their number on top.
struct ComboWindow {
    float length = 0.5f;
    float left = 0.5f;
    int cuts = 0;

    /// One frame of the window.
    void Tick(float frameTime) {
        if (left <= 0) {
            cuts = 0;
            left = length;
        } else {
            left -= frameTime;
        }
    }
    /// No cuts, and a whole window from now.
    void ResetComboTimer() {
        cuts = 0;
        left = length;
    }
    /// Counts a cut; returns the bonus that it pays (3 to 9), or 0.
    int Record() {
        if (left > 0) ++cuts;
        return cuts >= 3 && cuts <= 9 ? cuts : 0;
    }
};

/// The game's clock in the timed modes, and the text it shows: minutes and seconds as the last frame left them.
struct GameClock {
    float timeLeft = 0;
    bool stop = true;
    int minutes = 0, seconds = 0;

    void Start(float from) {
        stop = false;
        timeLeft = from;
    }
    /// Stops the clock and its display.
    void StopAndResetTimer() { stop = true; }
    /// The clock's text goes once the time is up or the clock stopped.
    bool TextDisabled() const { return timeLeft <= 0 || stop; }
    void Tick(float frameTime) {
        if (stop) return;
        timeLeft -= frameTime;
        minutes = static_cast<int>(std::floor(timeLeft / 60));
        seconds = std::min(static_cast<int>(std::floor(timeLeft - 60.f * minutes)), 59);
        if (minutes < 0) {
            stop = true;
            minutes = seconds = 0;
        }
    }
    /// As "2:05".
    std::string Text() const {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
        return text;
    }
};

/// The launch schedule's numbers, as the scene gives them.
struct LaunchTuning {
    float timeBetweenLaunches = 3;
    float minWaitTime = 0.1f, maxWaitTime = 0.9f;
    int bottomLauncherSalvoAmount = 2;
    int maximumSimultaneousFruitLaunches = 6;
    int resetFruitLauncherAmount = 2;
    int BombSalvoAmount = 1;
    int maxBombSalvoAmt = 3;
    int powerUpSalvoAmount = 1;
    int freezeBonusPowerUpCount = 1, frenzyBonusPowerUpCount = 1, twoTimesScoreBonusPowerUpCount = 1;
    int sideLauncherSalvoAmount = 6;
};

/// Which power-ups are running: none of a kind is thrown while its own is.
struct EffectsOn {
    bool twoTimesScore = false, frenzy = false, freeze = false;
};

/// What to throw from below: `count` fruit, or `count` objects of `type`.
struct Salvo {
    int count = 0;
    std::optional<ObjectType> type;
    bool operator==(const Salvo&) const = default;
};

/// Decides, once a launch interval, what comes next: fruit, fruit with bombs, or fruit with a power-up, by mode.
struct LaunchSchedule {
    LaunchTuning tuning;
    float timeBetweenLaunches = tuning.timeBetweenLaunches;
    float initialTimeBetweenLaunches = tuning.timeBetweenLaunches;
    int bottomLauncherSalvoAmount = tuning.bottomLauncherSalvoAmount;
    int BombSalvoAmount = tuning.BombSalvoAmount;
    int numOfTimesFreezeBonusLaunched = 0, numOfTimesFrenzyBonusLaunched = 0, numOfTimesScoreTimesTwoLaunched = 0;

    /// The other values start from the tuning's.
    explicit LaunchSchedule(LaunchTuning t = {}) : tuning(t) {}

    /// One frame: the salvos to throw now, in order. `clock` is the game clock's time left.
    std::vector<Salvo> Step(float frameTime, GameModes mode, int fruitMissed, float clock, EffectsOn on,
                            RandomSource& random) {
        std::vector<Salvo> out;
        timeBetweenLaunches -= frameTime;
        if (timeBetweenLaunches > 0) return out;
        const int a = random.Range(0, 3);
        switch (mode) {
            case GameModes::Classic:
                if (a == 0) {
                    if (fruitMissed <= 2) {
                        FruitSalvo(out);
                        ResetTimer();
                    }
                } else {
                    out.push_back({BombSalvoAmount + 2, {}});
                    out.push_back({a == 1 ? BombSalvoAmount - 1 : 1, ObjectType::GameOverBomb});
                    BombStep(random);
                }
                break;
            case GameModes::Arcade:
                if (a == 0 && clock > 1.5f) {
                    FruitSalvo(out);
                    ResetTimer();
                } else if (a == 1 && clock > 1.5f) {
                    out.push_back({BombSalvoAmount + 2, {}});
                    out.push_back({BombSalvoAmount, ObjectType::MinusTenBomb});
                    BombStep(random);
                } else if (a == 2 && clock > 1.5f && clock < 40) {
                    out.push_back({tuning.powerUpSalvoAmount + 4, {}});
                    PowerUpChoice(out, on, random);
                    ResetTimer();
                }
                break;
            case GameModes::Relax:
                if (clock > 1.5f) {
                    FruitSalvo(out);
                    ResetTimer();
                }
                break;
        }
        if (bottomLauncherSalvoAmount == tuning.maximumSimultaneousFruitLaunches)
            bottomLauncherSalvoAmount = tuning.resetFruitLauncherAmount;
        std::erase_if(out, [](const Salvo& salvo) { return salvo.count <= 0; });
        return out;
    }

private:
    void ResetTimer() { timeBetweenLaunches = initialTimeBetweenLaunches; }
    void FruitSalvo(std::vector<Salvo>& out) { out.push_back({bottomLauncherSalvoAmount++, {}}); }
    void BombStep(RandomSource& random) {
        ++BombSalvoAmount;
        ResetTimer();
        if (BombSalvoAmount > tuning.maxBombSalvoAmt) BombSalvoAmount = random.Range(1, tuning.maxBombSalvoAmt);
    }
    /// Each power-up comes in at most two salvos a game, and never while its own effect runs.
    void PowerUpChoice(std::vector<Salvo>& out, EffectsOn on, RandomSource& random) {
        const int b = random.Range(0, 3);
        struct Kind {
            bool running;
            int& launched;
            int count;
            ObjectType type;
        };
        const Kind kinds[] = {
            {on.freeze, numOfTimesFreezeBonusLaunched, tuning.freezeBonusPowerUpCount, ObjectType::FreezeBonus},
            {on.frenzy, numOfTimesFrenzyBonusLaunched, tuning.frenzyBonusPowerUpCount, ObjectType::FrenzyBonus},
            {on.twoTimesScore, numOfTimesScoreTimesTwoLaunched, tuning.twoTimesScoreBonusPowerUpCount,
             ObjectType::TwoTimesScoreBonus},
        };
        const Kind& kind = kinds[b];
        if (kind.running || kind.launched >= 2) return FruitSalvo(out);
        out.push_back({kind.count, kind.type});
        ++kind.launched;
    }
};

/// One object on its way: it leaves after `wait` game seconds, from a random launcher below or the next one at the
/// sides.
struct PendingThrow {
    float wait = 0;
    std::optional<ObjectType> type;
    bool fromSide = false;
};

/// The throws of salvos, each with its own short delay, so that a salvo comes as a spread.
struct ThrowQueue {
    std::vector<PendingThrow> pending;

    void Bottom(const Salvo& salvo, float minWait, float maxWait, RandomSource& random) {
        for (int i = 0; i < salvo.count; ++i) pending.push_back({random.Range(minWait, maxWait), salvo.type, false});
    }
    void Side(int count, RandomSource& random) {
        for (int i = 0; i < count; ++i) pending.push_back({random.Range(0.f, 5.f), {}, true});
    }
    /// Those due in this frame, in the order they were asked for.
    std::vector<PendingThrow> Due(float frameTime) {
        std::vector<PendingThrow> due;
        for (PendingThrow& one : pending) {
            one.wait -= frameTime;
            if (one.wait <= 0) due.push_back(one);
        }
        std::erase_if(pending, [](const PendingThrow& one) { return one.wait <= 0; });
        return due;
    }
};

/// How a launcher throws: fruit with 0.35 of the drawn force, bombs and power-ups with all of it; sideways by a factor
/// of that force. The result is along the launcher's own axes.
struct LaunchForce {
    float forceMin = 80, forceMax = 95;
    float minXValue = -0.15f, maxXValue = 0.15f;

    struct Throw {
        float x, y;
    };
    Throw Draw(bool fruit, RandomSource& random) const {
        const float force = random.Range(forceMin, forceMax) * (fruit ? 0.35f : 1.f);
        const float s = random.Range(minXValue, maxXValue);
        return {s * force, force};
    }
};

/// The fade of the shared routine: from `from` towards `to`, a share `t` of the way; a result of 0.1 or less shows as
/// 0.
inline float FadeAlpha(float from, float to, float t, bool snap = true) {
    const float alpha = from + std::clamp(t, 0.f, 1.f) * (to - from);
    return snap && alpha <= 0.1f ? 0 : alpha;
}

/// Kept on the device: the total of all scores, and the level that it makes.
inline int LevelOf(int experience) { return experience / 500; }

}  // namespace orvanta::fruit_slice
