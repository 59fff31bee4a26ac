/*
 * Plays the game through keys and on-screen arrows, and compares the disparity measured in a
 * screenshot with QZController::changeDisPix before and after scoring. A greedy player rates the
 * resting places of the current piece on the real field, presses its way to the cheapest and drops
 * it. Once the score is reached, pieces are dropped unsteered until the game stops time.
 */
#include "depth_blocks.h"

#include "tests/support/app_test.h"

namespace orvanta::depth_blocks {
namespace {

class FloatingBlocks : public AppTest {
protected:
    FloatingBlocks() { options.size = Int2{1280, 720}; }

    static DepthBlocks& Game() { return The<DepthBlocks>(); }

    /// The lower a piece comes to rest, and the fewer gaps it roofs over, the better.
    static int Cost(Piece piece) {
        // INT_MAX makes a place that is blocked from the outset lose to any that can be reached.
        // Otherwise the copy sinks until it collides and goes back up one row.
        const Field& field = Game().field();
        if (field.Collides(piece)) return INT_MAX;
        while (!field.Collides(piece)) --piece.corner.y;
        ++piece.corner.y;
        const auto cells = piece.cells();
        int cost = 0;
        // A cell at height 3 over a gap costs 3 + 12 = 15. The piece's own cells don't count as
        // gaps, and the test for height 0 keeps IsTaken from a negative row.
        for (Int2 cell : cells) {
            const Int2 below = cell - Int2{0, 1};
            cost += cell.y + 12 * (cell.y > 0 && !field.IsTaken(below) && !std::ranges::count(cells, below));
        }
        return cost;
    }

    void Press(Key key, int times) {
        for (int i = 0; i < times; ++i) PressKey(key, 0.22f);
    }

    void Drop() {
        Tap("Controls/ArrowPad/Down");
        // If the piece still stood in its start row, the wait below would end at once.
        Step(0.25f);
        ASSERT_TRUE(StepUntil([] { return Game().piece().corner.y == Field::kRows || Time::scale == 0; }));
    }

    void PlayWell() {
        // Tuples compare by cost first, so equal costs go to fewer turns and then to the leftmost
        // shift.
        std::tuple best{INT_MAX, 0, 0};
        for (int turns = 0; turns < 4; ++turns)
            for (int shift = -5; shift <= 6; ++shift) {
                const Piece& piece = Game().piece();
                best = std::min(
                    best, {Cost({piece.shape, piece.turns + turns, piece.corner + Int2{shift, 0}}), turns, shift});
            }
        const auto [cost, turns, shift] = best;
        Press(Key::Up, turns);
        Press(shift < 0 ? Key::Left : Key::Right, std::abs(shift));
        Drop();
    }

    /// The disparity of the well's floor, found by matching the two eyes' dots.
    static float MeasuredDisparity() {
        // Compares red at x with green at x + distance around a cell of the floor. The distance
        // with the most matches wins, and half of it is returned: -12 gives 6.
        const Bitmap shot = Shot();
        const Int2 floor = ScreenPointOf(Game().board.Find("0_5"));
        std::pair best{0, 0};
        for (int distance = -80; distance <= 0; ++distance) {
            int matches = 0;
            for (int y = floor.y - 8; y < floor.y + 8; ++y)
                for (int x = floor.x - 60; x < floor.x + 60; ++x)
                    matches += shot.At(x, y).r == shot.At(x + distance, y).g;
            best = std::max(best, {matches, distance});
        }
        return -best.second / 2.f;
    }
};

TEST_F(FloatingBlocks, TheShownDisparityFollowsThePlayToItsEnd) {
    Enter("lts_blocks");
    const float start = QZController::changeDisPix;
    EXPECT_NEAR(MeasuredDisparity(), start, 0.25);

    for (int pieces = 0; pieces < 40 && Score() < 300; ++pieces) PlayWell();
    ASSERT_GE(Score(), 300);
    SaveShot("lts_blocks");
    EXPECT_EQ(QZController::changeDisPix, start - 0.5f);
    EXPECT_NEAR(MeasuredDisparity(), start - 0.5f, 0.25);

    for (int pieces = 0; pieces < 30 && Time::scale > 0; ++pieces) Drop();
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！")) << "a full well is a loss, with points";
}

}  // namespace
}  // namespace orvanta::depth_blocks
