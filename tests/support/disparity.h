#pragma once

#include <climits>

#include "engine/render/bitmap.h"

namespace orvanta::picture {

/// The stereo offset of what lies around a screen point, found by matching the red eye's picture with the blue eye's.
inline float MeasuredOffset(const Bitmap& shot, Int2 at, int radius = 20) {
    constexpr int kWidestDistance = 90;
    std::pair best{INT_MAX, 0};
    for (int distance = -kWidestDistance; distance <= kWidestDistance; ++distance) {
        int difference = 0;
        for (int y = at.y - radius; y < at.y + radius; y += 2)
            for (int x = at.x - radius - distance / 2; x < at.x + radius - distance / 2; ++x)
                difference += std::abs(shot.At(x, y).r - shot.At(x + distance, y).b);
        best = std::min(best, {difference, distance});
    }
    return best.second / 2.f;
}

}  // namespace orvanta::picture
