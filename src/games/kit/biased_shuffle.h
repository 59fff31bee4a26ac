#pragma once

#include "engine/base/random.h"

namespace orvanta::kit {

/// Swaps each item with any but the last, so the last one never stays last.
void BiasedShuffle(auto& items, RandomSource& random) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[random.Range(0, count - 1)]);
}

}  // namespace orvanta::kit
