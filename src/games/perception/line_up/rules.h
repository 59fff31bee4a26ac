#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"

namespace orvanta::line_up {

/// Two short segments side by side, the upper at +offset and the lower at -offset. Each move brings them 20 units
/// closer; a confirm at exact alignment passes the level. A confirm too early, or a move once too often, fails it: the
/// same offset comes again with thicker lines. Every third pass makes the lines thinner.
struct Vernier {
    /// Units that each segment travels in one move.
    static constexpr float kStep = 10;
    /// Heights closer than this are aligned.
    static constexpr float kAligned = 0.1f;
    static constexpr std::array<int, 3> kOffsets = {30, 40, 50};
    static constexpr int kFirstOffset = 50, kFirstThickness = 20, kThinnest = 5;
    /// A failure thickens the lines by this much while they are thinner than `kThickest`.
    static constexpr int kThicken = 2, kThickest = 50;
    static constexpr int kPointsPerLevel = 10;

    enum class Outcome { Moved, Passed, Failed };

    int posy = kFirstOffset;
    /// Target heights of the upper and the lower segment.
    float lefPos = kFirstOffset, rigPos = -kFirstOffset;
    int levelCount = 0;
    /// The thickness that a pass gives the lines.
    int siceDeltaY = kFirstThickness;
    /// The lines' thickness now.
    float thickness = kFirstThickness;

    bool aligned() const { return std::abs(lefPos - rigPos) < kAligned; }
    int score() const { return levelCount * kPointsPerLevel; }

    /// The move button. Moving once the segments are aligned fails the level.
    Outcome Move() {
        if (aligned()) return Fail();
        lefPos -= kStep;
        rigPos += kStep;
        return Outcome::Moved;
    }

    /// The confirm button.
    Outcome Confirm() { return aligned() ? Pass() : Fail(); }

    /// The next trial's offset, drawn from `kOffsets`; the caller turns the pair to a new angle.
    void DrawOffset(RandomSource& random) {
        posy = kOffsets[random.Range(0, static_cast<int>(kOffsets.size()))];
        ResetPos();
    }

private:
    Outcome Pass() {
        ++levelCount;
        thickness = siceDeltaY;
        if (levelCount % 3 == 0 && siceDeltaY > kThinnest) thickness = --siceDeltaY;
        return Outcome::Passed;
    }

    Outcome Fail() {
        if (thickness < kThickest) thickness += kThicken;
        ResetPos();
        return Outcome::Failed;
    }

    void ResetPos() {
        lefPos = static_cast<float>(posy);
        rigPos = static_cast<float>(-posy);
    }
};

}  // namespace orvanta::line_up
