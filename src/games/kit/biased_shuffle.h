#pragma once

#include "engine/base/random.h"

namespace orvanta::kit {

/// Swaps each item with any but the last, so the last one never stays last.
void BiasedShuffle(auto& items, RandomSource& random) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[random.Range(0, count - 1)]);
}

/// Swaps each item, from the first to the last, with any of them, itself included. Not every order is equally
/// likely, and the items may come back as they were: the puzzles that shuffle so make the result playable themselves.
void SwapEachWithAny(auto& items, RandomSource& random) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[random.Range(0, count)]);
}

}  // namespace orvanta::kit
