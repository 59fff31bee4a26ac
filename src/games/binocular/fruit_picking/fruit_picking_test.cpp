/*
 * Plays the fruit scene by its pixels: measured offsets tell which fruit lies level with the
 * apple, and the tap goes to that layer. The tests then check the score, the disparity and the
 * spread of the deals. Each pick takes a fresh shot, because the match may be another fruit next
 * time.
 */
#include "fruit_picking.h"

#include <set>

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"

namespace orvanta::fruit_picking {
namespace {

class FruitPicking : public AppTest {
protected:
    FruitPicking() { options.size = Int2{1280, 720}; }

    static Node Layer(int layer) { return The<kit::RandomPoint>().randomImages[layer].imageL->node(); }
    static float Depth(const Bitmap& shot, int layer) {
        return picture::MeasuredOffset(shot, ScreenPointOf(Layer(layer)));
    }

    /// By the picture alone; the layer picked.
    int PickTheMatch() {
        const Bitmap shot = Shot();
        std::vector<int> matches;
        for (int layer = 2; layer <= 5; ++layer) {
            const float lead = Depth(shot, 1) - Depth(shot, layer);
            // The nearer layer has the smaller offset, so the lead is 0 for the match and 6 for a
            // fruit in front of the apple.
            EXPECT_THAT(lead, testing::AnyOf(0, 6));
            if (lead == 0) matches.push_back(layer);
        }
        // Thrown because gtest's fatal assertions cannot stand in a function that returns a value.
        if (matches.size() != 1u) throw DriveError("not one fruit as far as the apple");
        Tap(Layer(matches[0]));
        return matches[0];
    }
};

TEST_F(FruitPicking, OnlyPressesOnTheDotsAreJudged) {
    Enter("lts_jianshuiguo");
    const float start = QZController::changeDisPix;
    for (int i = 0; i < 3; ++i) PickTheMatch();
    EXPECT_EQ(Score(), 300);
    EXPECT_EQ(Depth(Shot(), 1), -(start - 0.5f));
    Step(0.5f);
    SaveShot("lts_jianshuiguo");
    // Layer 1 is the apple, which counts as a wrong answer: 300 drops to 200, and the half step
    // earned is lost.
    Tap(Layer(1));
    EXPECT_EQ(Score(), 200);
    EXPECT_EQ(Depth(Shot(), 1), -start);

    Tap("HelpTipsBtn");
    Step(0.4f);
    Tap(Layer(1));
    // The tap before may have closed the tips already, and a second press would open them again.
    if (QZController::UI->TipsPanel.activeSelf()) Tap("HelpTipsBtn");
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 180));
    Tap(Layer(1));
    EXPECT_EQ(Score(), 200);
}

TEST_F(FruitPicking, TheDealsComeFromTheGamesOwnStreamAndNotFromTheWallClock) {
    Enter("lts_jianshuiguo");
    // Picks a whole second apart, at the same millisecond of the wall clock each time.
    std::set<int> picked;
    for (int round = 0; round < 8; ++round) {
        picked.insert(PickTheMatch());
        StepFrames(58);
    }
    EXPECT_EQ(Score(), 800);
    EXPECT_EQ(picked.size(), 4u);
}

}  // namespace
}  // namespace orvanta::fruit_picking
