/*
 * Checks the path rules on small hand-written boards, then plays the scene by tapping fruits. The
 * played part follows the disparity through wrong and right pairs, clears a whole board and lets
 * the time run out on the next.
 */
#include "fruit_link.h"

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"

namespace orvanta::fruit_link {
namespace {

// A letter's character code serves as its picture and a dot leaves the cell empty. Depth
// alternates by column, so look-alikes in neighbouring columns differ in depth and still have to
// count as linked.
Board BoardOf(std::vector<std::string> rows) {
    Board board(rows[0].size(), rows.size());
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x)
            if (rows[y][x] != '.') board[{x + 1, y + 1}] = {rows[y][x], x % 2 == 0};
    return board;
}

TEST(FruitBoard, IsDeadlockedUnlessAPathWithAtMostTwoTurnsJoinsLookAlikes) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"bcde", "faag", "hijk"}, false},  // neighbours, at different depths
        {{"abca"}, false},                  // round the outside
        {{"a.", "ba"}, false},
        {{"bcde", "a..f", "gh.a"}, false},
        {{"ab", "ba"}, true},
        {{"bcde", "afag", "hijk"}, true},
        {{".."}, true},
    };
    for (const auto& [rows, deadlocked] : cases) EXPECT_EQ(BoardOf(rows).IsDeadlocked(), deadlocked) << rows[0];
}

class FruitLinks : public AppTest {
protected:
    FruitLinks() { options.size = Int2{1280, 720}; }

    static std::vector<Fruit_lts_001*> Fruits() { return World::FindAll<Fruit_lts_001>(); }
    void Pick(Node fruit) {
        // Longer than the 0.2 seconds that the game waits between picks; a quicker tap would be
        // ignored.
        Step(0.25f);
        Tap(fruit);
    }
    /// Two fruits of one picture.
    void PickPair(bool sameDepth) {
        for (const auto* a : Fruits())
            for (const auto* b : Fruits()) {
                if (a == b || a->value.picture != b->value.picture || (a->value == b->value) != sameDepth) continue;
                Pick(a->node());
                Pick(b->node());
                // Lets the pair vanish, so that the next search no longer finds it.
                return Step(0.25f);
            }
        FAIL() << "no such pair";
    }
    static float ShownOffset() {
        const auto fruits = Fruits();
        // The result is dereferenced unchecked, so a fruit at the trained disparity must still be
        // on the board.
        const auto* fruit = *std::ranges::find_if(fruits, [](auto* each) { return each->value.trained; });
        return picture::MeasuredOffset(Shot(), ScreenPointOf(fruit->node()), 30);
    }
};

TEST_F(FruitLinks, PairsAdaptTheDisparityAndAClearedBoardBringsTheNext) {
    Enter("lts_lianliankan");
    const float start = QZController::changeDisPix;
    PickPair(false);
    Step(1);
    EXPECT_EQ(ShownOffset(), start + 0.5f);
    // One wrong pair added half a pixel; three right ones take it off again.
    for (int i = 0; i < 3; ++i) PickPair(true);
    Step(1);
    EXPECT_EQ(ShownOffset(), start);
    SaveShot("lts_lianliankan");

    // With the three before, these make 18 pairs: all 36 fruits, at 5 points a pair 90 points.
    for (int i = 0; i < 15; ++i) PickPair(true);
    EXPECT_EQ(Score(), 90);
    // The board is cleared by now and the clock stopped, so neither the two seconds nor the new
    // deal may change this value.
    const int secondsLeft = The<kit::Countdown>().secondsLeft();
    Step(2);
    EXPECT_TRUE(ShowsText("你真棒"));
    Tap(QZController::UI->levelCompletePanel.FindInTree<Button>()->node());
    EXPECT_EQ(Fruits().size(), 36u);
    EXPECT_EQ(The<kit::Countdown>().secondsLeft(), secondsLeft);

    The<kit::Countdown>().Run(2);
    Step(2.1f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！")) << "the time ran out with fruits on the board";
}

}  // namespace
}  // namespace orvanta::fruit_link
