#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace orvanta::plane_shooter {

/// The game's states, with the values that the game's code compares.
enum class GameState { None = 0, Created = 1, Runing = 2, Pause = 3, GameOver = 4 };

enum class FJDZEnemyType { smallEnemy = 0, middleEnemy = 1, bigEnemy = 2 };
inline constexpr int kEnemyKinds = 3;

/// Seconds between enemies of each kind and their speeds, which rise as the game goes on. All in 32-bit floats: the
/// steps end where they do because of it (the small enemies' interval stops at 0.5 s, their speed rises 21 times).
struct Difficulty {
    /// Seconds between the kinds' first appearances and the speed-ups.
    static constexpr float kFirstSmall = 1, kFirstMiddle = 10, kFirstBig = 30;
    static constexpr float kFirstDoubleGun = 15, kFirstBomb = 20, kSpeedUpEvery = 20, kHarderEvery = 30;
    /// After each harder step the timers start again after these.
    static constexpr std::array<float, kEnemyKinds> kRestartAfter{1, 3, 6};

    std::array<float, kEnemyKinds> rate{1, 8, 10};
    std::array<float, kEnemyKinds> speed{1, 1, 1};
    float awardType0Rate = 20, awardType1Rate = 15;

    /// A new game's intervals; the speeds stay as they were.
    void Start() { rate = {1, 10, 20}; }
    /// Every 30 s: shorter intervals, down to 0.5 s, 5 s and 8 s.
    void HardLevelUp() {
        if (rate[0] > 0.5f) rate[0] -= 0.1f;
        if (rate[1] > 5) rate[1] -= 1;
        if (rate[2] > 8) rate[2] -= 1;
    }
    /// Every 20 s: faster small and middle enemies; the big ones' limit is below their start, so they keep theirs.
    void HardLevelSpeedUp() {
        if (speed[0] < 3) speed[0] += 0.1f;
        if (speed[1] < 2) speed[1] += 0.1f;
        if (speed[2] < 1) speed[2] += 0.2f;
    }

    /// Where across a new enemy of the kind may appear, and a double-gun or bomb award.
    static constexpr std::array<std::array<float, 2>, kEnemyKinds> kEnemyX{{{-4.8f, 4.2f}, {-4.6f, 4}, {-4, 4}}};
    static constexpr std::array<std::array<float, 2>, 2> kAwardX{{{-4, 4}, {-4.6f, 4}}};
};

/// Half the size of each kind's trigger box, and of the plane's.
inline constexpr std::array<Vec2, kEnemyKinds> kEnemyHalf{{{0.36f, 0.3f}, {0.6f, 0.45f}, {1.05f, 0.8f}}};
inline constexpr Vec2 kPlaneHalf{0.35f, 0.4f};

/// Where the player's plane may go: it never leaves this box.
struct Bounds {
    static constexpr float kMinX = -6.6f, kMaxX = 6.6f, kMinY = -3.34f, kMaxY = 2.96f;
    static Vec3 Clamp(Vec3 at) { return {std::clamp(at.x, kMinX, kMaxX), std::clamp(at.y, kMinY, kMaxY), 0}; }
};

/// The double gun's countdown and which guns fire: the top gun alone, or the left and the right.
struct Guns {
    static constexpr float kSuperGunTime = 10;
    float superGunDaoJiShiTime = 0;
    int gunCount = 1;

    /// A double-gun award: ten seconds from now, also when one runs already.
    void Award() { superGunDaoJiShiTime = kSuperGunTime; }
    /// Counts down; says whether the guns change over.
    bool Tick(float seconds) {
        superGunDaoJiShiTime -= seconds;
        const int wanted = superGunDaoJiShiTime > 0 ? 2 : 1;
        if (wanted == gunCount) return false;
        gunCount = wanted;
        return true;
    }
};

/// An enemy's hit points and the flash after a hit, which runs `resetHitTime` seconds.
struct Hull {
    int hp = 1;
    /// How long a flash lasts, before the enemy starts; then it counts a flash down from `resetHitTime`, and below 0
    /// none shows.
    float hitTimer = 0.2f;
    float resetHitTime = 0;

    /// As the enemy starts: no flash yet.
    void Start() {
        resetHitTime = hitTimer;
        hitTimer = 0;
    }

    /// Says whether the hit was its last.
    bool BeHit() {
        hp -= 1;
        if (hp <= 0) return true;
        hitTimer = resetHitTime;
        return false;
    }
    /// Counts the flash down; the frame of the two that shows, of `frames` a second since the hit, or -1 once it is
    /// over.
    int FlashFrame(float seconds, float frames) {
        if (hitTimer < 0) return -1;
        hitTimer -= seconds;
        if (hitTimer < 0) return -1;
        return static_cast<int>((resetHitTime - hitTimer) * frames) % 2;
    }
};

/// The frame of an explosion that shows `seconds` after it began, or -1 once its `count` frames are over.
inline int ExplosionFrame(float seconds, float frames, int count) {
    const int frame = static_cast<int>(std::floor(seconds * frames));
    return frame < count ? frame : -1;
}

/// The bombs kept in hand.
struct Bombs {
    int count = 0;
    void Add() { count += 1; }
    /// Says whether one went off.
    bool Use() {
        if (count <= 0) return false;
        count -= 1;
        return true;
    }
};

}  // namespace orvanta::plane_shooter
