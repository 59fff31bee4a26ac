#include "games/kit/chase.h"

#include <gtest/gtest.h>

namespace orvanta::kit {
namespace {

TEST(Chase, StepsTowardsTheNearestFoodAroundABiggerOneAndWithinItsBounds) {
    struct Case {
        const char* what;
        std::vector<Prey> others;
        Vec2 low{-1e9f}, high{1e9f};
        Vec2 expected;
    };
    const Prey nearFood{{3, 0}, 0.5f, true}, farFood{{0, -6}, 0.5f, true};
    for (const Case& c : {
             Case{"nearest food", {farFood, nearFood}, Vec2{-1e9f}, Vec2{1e9f}, {1, 0}},
             Case{"nothing about", {}, Vec2{-1e9f}, Vec2{1e9f}, {0, 0}},
             Case{"food behind a bigger one", {nearFood, {{1.6f, 0}, 1, false}}, Vec2{-1e9f}, Vec2{1e9f}, {-1, 0}},
             Case{"held in its bounds", {nearFood}, {-1, -1}, {0.5f, 1}, {0.5f, 0}},
         }) {
        const Vec2 next = Chase{.stride = 1, .low = c.low, .high = c.high}.Next({0, 0}, 0.5f, c.others);
        EXPECT_NEAR(next.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(next.y, c.expected.y, 1e-4f) << c.what;
    }
}

TEST(Chase, KeepsClearOfWhereABiggerOneSwimsAndOfTheEndsOfLongOnes) {
    // A bigger one comes from the right along the player's line, towards food on the left.
    const std::vector<Prey> others{{{3, 0}, 0.5f, false, {-8, 0}}, {{-3, 0}, 0.3f, true}};
    const Vec2 blind = Chase{.stride = 1}.Next({0, 0}, 0.5f, others);
    EXPECT_NEAR(blind.x, -1, 1e-4f) << "where it stands now, the bigger one is far enough";
    const Vec2 ahead = Chase{.stride = 1, .lead = 0.5f}.Next({0, 0}, 0.5f, others);
    EXPECT_GT(std::abs(ahead.y), 0.5f) << "out of the way of where it will be";

    // A long one lies beside the way to the food: beside its end is too close, though a round one would leave room.
    const std::vector<Prey> beside{{{1.2f, 1}, 0.3f, false}, {{0, 4}, 0.3f, true}};
    const Chase round{.stride = 1, .shyness = 0.2f};
    const Chase squashed{.stride = 1, .shyness = 0.2f, .squash = {0.5f, 1}};
    EXPECT_NEAR(glm::distance(round.Next({0, 0}, 0.3f, beside), Vec2{0, 1}), 0, 1e-4f);
    EXPECT_GT(glm::distance(squashed.Next({0, 0}, 0.3f, beside), Vec2{0, 1}), 0.1f);

    // Boxes touch corner to corner sooner than circles.
    const std::vector<Prey> corner{{{0.7f, 1.7f}, 0.3f, false}, {{0, 4}, 0.3f, true}};
    EXPECT_NEAR(glm::distance(Chase{.stride = 1, .shyness = 0.3f}.Next({0, 0}, 0.3f, corner), Vec2{0, 1}), 0, 1e-4f);
    EXPECT_GT(glm::distance(Chase{.stride = 1, .shyness = 0.3f, .boxes = true}.Next({0, 0}, 0.3f, corner), Vec2{0, 1}),
              0.1f);
}

}  // namespace
}  // namespace orvanta::kit
