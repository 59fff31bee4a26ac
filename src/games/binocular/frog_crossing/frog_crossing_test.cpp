/*
 * Plays the scene through keys and on-screen arrows, timing each hop by the distance to the
 * drifting leaves. Lives and score are read from the game, the disparity from the rendered
 * picture.
 */
#include "frog_crossing.h"

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"

namespace orvanta::frog_crossing {
namespace {

class FrogCrossing : public AppTest {
protected:
    FrogCrossing() { options.size = Int2{1280, 720}; }

    static WaterCon& Game() { return The<WaterCon>(); }
    /// From the frog to the nearest leaf of the next lane.
    static float Gap() {
        // Leaves of every lane count, but one level with the frog is at least 1.5 from the
        // measured point, so it neither passes for the 0.7 of HopOnLeaf nor spoils the 1.2 of
        // Drown.
        float gap = 100;
        for (const auto* leaf : World::FindAll<LotusInfo>())
            gap = std::min(gap, glm::distance(leaf->node().position(), Game().frog.position() + Vec3{0, 1.5f, 0}));
        return gap;
    }
    void HopOnLeaf() {
        ASSERT_TRUE(StepUntil([] { return Gap() < 0.7f; }, 7));
        PressKey(Key::Up);
    }
    void Drown() {
        ASSERT_TRUE(StepUntil([] { return Gap() > 1.2f; }, 7));
        PressKey(Key::W);
    }
    float FrogsOffset() {
        Step(1);
        return picture::MeasuredOffset(Shot(), ScreenPointOf(Game().frog));
    }
};

TEST_F(FrogCrossing, CrossingsMakeItHarderAndTenLostLivesEndIt) {
    Enter("lts_qingwaguohe");
    const float start = QZController::changeDisPix;
    for (int crossing = 0; crossing < 3; ++crossing) {
        for (int lane = 0; lane < 3; ++lane) HopOnLeaf();
        Tap("Controls/ArrowPad/Up");
    }
    EXPECT_EQ(Score(), 30);
    EXPECT_EQ(FrogsOffset(), -(start - 0.5f));

    HopOnLeaf();
    Step(2);
    SaveShot("lts_qingwaguohe");
    // At 0.55 units a second the leaf covers 11 units in this time, more than the 9.6 from the
    // middle to the edge.
    Step(20);  // into the edge
    EXPECT_EQ(Game().lives(), 9);
    EXPECT_EQ(FrogsOffset(), -start);

    Tap("Controls/ArrowPad/Down");
    for (int i = 0; i < 10; ++i) Tap("Controls/ArrowPad/Left");
    EXPECT_EQ(Vec2(Game().frog.position()), Vec2(-9, -2.4f));
    for (int i = 0; i < 6; ++i) PressKey(Key::Right);

    // One life went at the edge, so nine more bring the count to 0.
    for (int i = 0; i < 9; ++i) Drown();
    EXPECT_EQ(Game().lives(), 0);
    EXPECT_TRUE(ShowsText("游戏结束"));
}

}  // namespace
}  // namespace orvanta::frog_crossing
