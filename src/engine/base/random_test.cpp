/*
 * Checks the bounds of integer ranges and that a scene's draws depend on the seed, its name and
 * its count of openings.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace orvanta {

TEST(Random, IntegerRangesExcludeTheirTop) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    // Equality checks both ends: -1 must occur and 3 must not.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(Random, AnOpeningSceneDrawsTheSameWhateverWasDrawnBeforeButNotTheSameTwice) {
    const auto draws = [] {
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) drawn.push_back(Random().Range(0, 1000));
        return drawn;
    };
    SeedRandom(5);
    SeedRandomFor("ball_run");
    const auto first = draws();
    // The comma operator reseeds before drawing.
    const auto second = (SeedRandomFor("ball_run"), draws());
    const auto other = (SeedRandomFor("tangram"), draws());
    EXPECT_NE(first, second);
    EXPECT_NE(first, other);

    // Seeding again resets the opening counts, so ball_run counts as newly opened below.
    SeedRandom(5);
    for (int i = 0; i < 37; ++i) Random().Value();  // the lobby's own draws
    SeedRandomFor("tangram");
    // Tangram has opened in between this time, which must not shift ball_run's stream.
    SeedRandomFor("ball_run");
    EXPECT_EQ(draws(), first);
    EXPECT_EQ((SeedRandomFor("ball_run"), draws()), second);

    SeedRandom(6);
    SeedRandomFor("ball_run");
    EXPECT_NE(draws(), first);
}

}  // namespace orvanta
