/*
 * Checks the shape of the eases, then runs tweens on nodes in a test world and compares positions
 * and calls at chosen times. Expected values follow from distance over time, with exact equality
 * where a step has ended.
 */
#include "engine/anim/tween.h"

#include <fmt/format.h>

#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

using TweenTest = WorldTest;

TEST(Eases, StartAtZeroEndAtOneAndKeepTheirShape) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        // The steepest starts need this much room: `OutCirc` at 0.0001 is already about 0.014.
        EXPECT_NEAR(Eased(Ease(ease), 1e-4f), 0, 0.02) << ease;
        EXPECT_NEAR(Eased(Ease(ease), 1 - 1e-4f), 1, 0.02) << ease;
    }
    const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuart, 0.5f, 0.9375f},
                                                    {Ease::OutCirc, 0.5f, 0.8660254f},
                                                    {Ease::OutCirc, 0.2f, 0.6f},
                                                    {Ease::InOutBounce, 0.5f, 0.5f},
                                                    {Ease::InOutBounce, 0.25f, 0.1171875f},
                                                    {Ease::InOutBounce, 0.75f, 0.8828125f}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-5) << t;
}

// The path is 5 + 0 + 4 = 9 units long and takes 1.8 s, thus 5 units a second: 2.5 after 0.5 s, 5
// at the corner, 7.5 after 1.5 s. The doubled point adds a segment without length, which must not
// disturb the division.
TEST_F(TweenTest, APathRunsThroughItsPointsInTheParentsSpaceAtAnEvenSpeed) {
    const Node fish = Node::Create("Pond").At(10, 0).SetScale(2).Child("Fish");
    std::vector<std::string> calls;
    Tween(fish)
        .Path({{3, 4, 0}, {3, 4, 0}, {3, 0, 0}}, 1.8f)
        .With(Ease::Linear)
        .OnStart([&] { calls.push_back(fmt::format("start at {}", fish.localPosition().x)); })
        .OnComplete([&] { calls.push_back("complete"); });
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(fish.localPosition(), Vec3{1.5f, 2, 0}), 1e-3f);
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(fish.localPosition(), Vec3{3, 4, 0}), 1e-3f);
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(fish.localPosition(), Vec3{3, 1.5f, 0}), 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(fish.localPosition(), (Vec3{3, 0, 0}));
    // The parent's place and scale come in only here: 10 + 2 * 3 = 16.
    EXPECT_EQ(fish.position(), (Vec3{16, 0, 0}));
    EXPECT_THAT(calls, ElementsAre("start at 0", "complete"));
}

TEST_F(TweenTest, ARelativeMoveStartsFromWhereItsStepFindsTheObject) {
    const Node ball = Node::Create("Canvas").SetScale(0.01f).Child("Ball").At(100, 50);
    int starts = 0;
    const Tween tween = Tween(ball).MoveBy(Vec2{20, 0}, 0.5f).MoveBy(Vec2{0, -50}, 0.5f).OnStart([&] { ++starts; });
    RunSeconds(0.5f);
    EXPECT_EQ(ball.anchoredPosition(), (Vec2{120, 50}));
    // The second step reads 120, 50 as its start and ends at 120, 0. The tween has already
    // started, so `OnStart` is not called again.
    tween.Complete();
    EXPECT_EQ(ball.anchoredPosition(), (Vec2{120, 0}));
    EXPECT_EQ(starts, 1);

    // Completed before its first frame, a tween still makes its start call and its whole change.
    Tween(ball).OnStart([&] { ++starts; }).MoveBy(Vec2{5, 5}, 1).Complete();
    EXPECT_EQ(ball.anchoredPosition(), (Vec2{125, 5}));
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace orvanta
