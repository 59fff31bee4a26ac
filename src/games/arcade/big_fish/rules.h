#pragma once

#include "engine/base/random.h"

namespace orvanta::big_fish {

/// The player's fish as it eats: its size, the speed of new fish, and the score.
struct Growth {
    float currentSize = 1;
    float enemySpeed = 2;
    int score = 0;
    /// Fish eaten since the player's fish last grew.
    int eatsTimers = 0;

    /// A fish no bigger than the player's is eaten; a bigger one ends the game.
    bool CanEat(float size) const { return size <= currentSize; }
    /// Counts one fish eaten: every third makes the player's fish grow, which this returns.
    bool Swallow() {
        const bool grows = eatsTimers == 2;
        eatsTimers = grows ? 0 : eatsTimers + 1;
        if (grows) currentSize += 0.05f;
        return grows;
    }
    /// Each point makes every new fish faster.
    void AddScore(int addNUm) {
        score += addNUm;
        enemySpeed += 0.08f;
    }
};

/// Which way a fish faces: +90° about the vertical axis looks right, −90° left.
enum class Facing { Left = -90, Right = 90 };

inline float Yaw(Facing facing) { return static_cast<float>(facing); }

/// The player's fish turns towards where the pointer went, once it moved more than a hair across.
inline Facing TurnTowards(float dx, Facing now) {
    if (dx > 0.02f) return Facing::Right;
    if (dx < -0.02f) return Facing::Left;
    return now;
}

/// A fish that enters from an edge and swims straight across.
struct NewFish {
    static constexpr float kEdge = 13;
    static constexpr int kKinds = 13;

    float size = 1;
    Facing facing = Facing::Right;
    int kind = 0;
    float x = 0, y = 0;
    /// Signed: positive swims right.
    float speed = 0;

    /// About half are edible, since their size lies around the player's.
    static NewFish Draw(const Growth& growth, RandomSource& random) {
        NewFish fish;
        fish.size = random.Range(0.5f * growth.currentSize, 1.5f * growth.currentSize);
        const bool fromLeft = random.Range(0, 2) == 1;
        fish.kind = random.Range(0, kKinds);
        fish.y = random.Range(-4.f, 5.f);
        fish.facing = fromLeft ? Facing::Right : Facing::Left;
        fish.speed = fromLeft ? growth.enemySpeed + random.Range(0.f, 1.f) : random.Range(0.f, 1.f) - growth.enemySpeed;
        fish.x = fromLeft ? -kEdge : kEdge;
        return fish;
    }

    /// Whether a fish at `x` swimming at `speed` has passed the spawn line of the other side.
    static bool Gone(float x, float speed) { return speed > 0 ? x > kEdge : x < -kEdge; }
};

/// A new fish each time more than a second has passed.
struct SpawnClock {
    float timer = 0;

    bool Tick(float frameTime) {
        timer += frameTime;
        if (timer <= 1) return false;
        timer = 0;
        return true;
    }
};

}  // namespace orvanta::big_fish
