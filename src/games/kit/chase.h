#pragma once

#include <span>

#include "engine/base/math.h"

namespace orvanta::kit {

/// One of the things that swim or roll about a player who eats the smaller ones and flees the bigger.
struct Prey {
    Vec2 at;
    float radius = 0;
    bool edible = false;
    /// Units a second; where it will be is what counts.
    Vec2 velocity{0};
};

/// How a bot steers such a player.
struct Chase {
    /// How far the player moves in one move.
    float stride = 0.6f;
    /// What it keeps between its rim and a bigger one's.
    float shyness = 1.2f;
    /// How far ahead it looks where the others go, in seconds.
    float lead = 0;
    /// Distances are measured with their x and y times these, so that long things can be taken for round ones:
    /// {0.5, 1} for fish twice as long as high.
    Vec2 squash{1};
    /// Things are boxes, not circles: how far apart they are is the larger of the two squashed distances, and a radius
    /// is half a box's height.
    bool boxes = false;
    /// Where the player may go.
    Vec2 low{-1e9f}, high{1e9f};

    /// The next place of a player at `at`, of `radius`: where it is, a stride towards the nearest that it can eat, or
    /// a stride or half of one each way round, whichever keeps clear of the bigger ones and then comes nearest the
    /// food.
    Vec2 Next(Vec2 at, float radius, std::span<const Prey> others) const;
};

}  // namespace orvanta::kit
