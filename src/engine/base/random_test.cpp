#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>

namespace orvanta {

TEST(Random, IntegerRangesExcludeTheirTop) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

}  // namespace orvanta
