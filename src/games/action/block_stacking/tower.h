#pragma once

#include <algorithm>
#include <cmath>

namespace orvanta::block_stacking {

/// The clock, levels and score of a game of stacking, as a plain value; the blocks themselves are left to physics.
struct Tower {
    static constexpr int kSeconds = 180, kPointsPerBlock = 10;
    /// The levels: 0 an easy start, 1 the base moves, 2 the blocks slide faster too.
    static constexpr int kBaseMoves = 1, kFastBlocks = 2;
    /// Seconds left when the level rises.
    static constexpr int kBaseMovesAt = 120, kFastBlocksAt = 60;
    static constexpr float kBaseSpeed = 3, kHardStartBaseSpeed = 2;
    static constexpr float kSlideSpeed = 6, kFastSlideSpeed = 8;

    /// What one second of the countdown brought.
    struct Second {
        bool over = false;
        /// The base starts moving at `kBaseSpeed`.
        bool baseMoves = false;
        /// The seconds left before it was counted down.
        int shown = 0;
    };

    int level = 0;
    int secondsLeft = kSeconds;
    int score = 0;

    /// A new game at this level: 0 the usual start, 1 the hard one.
    static Tower Start(int level) { return Tower{.level = level}; }

    /// Once a second, the first at the start: a 0 left ends the game, and the level rises at 120 and 60 seconds.
    Second CountDown() {
        Second second;
        if (secondsLeft <= 0) {
            second.over = true;
            return second;
        }
        if (secondsLeft <= kBaseMovesAt && level == 0) {
            level = kBaseMoves;
            second.baseMoves = true;
        }
        if (secondsLeft <= kFastBlocksAt && level == kBaseMoves) level = kFastBlocks;
        second.shown = secondsLeft--;
        return second;
    }

    float slideSpeed() const { return level < kFastBlocks ? kSlideSpeed : kFastSlideSpeed; }
    /// The base's speed when a game starts.
    float startBaseSpeed() const { return level > 0 ? kHardStartBaseSpeed : 0; }

    void Landed() { score += kPointsPerBlock; }
    /// A landed block fell off the stack.
    void Lost() { score -= kPointsPerBlock; }

    /// The stack's scale once its highest block stands at `topY` above the base: it shrinks to stay on screen, to half
    /// size at most.
    static float StackScale(float topY) { return std::max(1 - 0.1f * std::max(topY, 0.f), 0.5f); }

    /// At the end, what a block still in the game adds for the height at which it stands.
    static int HeightBonus(float worldY) { return 10 * static_cast<int>(std::abs(worldY) + 1) + 10; }
    /// After the height bonus: a game that went past the easy start counts double.
    void Finish() {
        if (level > 0) score *= 2;
    }
};

}  // namespace orvanta::block_stacking
