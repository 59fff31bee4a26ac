/*
 * Finds fruits by number and eye and taps them in pairs. The tests cover a cleared board being
 * dealt again, the contrast following the answers, and the trophy changing a similar number of
 * pixels for either eye.
 */
#include "fruit_pairs.h"

#include "tests/support/simultaneous_test.h"

namespace orvanta::tss_006 {
namespace {

using enum SteroSide;

class FruitPairs : public SimultaneousTest {
protected:
    static Node Fruit(int id, SteroSide side) {
        for (const auto* fruit : World::FindAll<FruitController_tss_006>())
            if (fruit->Id == id && fruit->side == side) return fruit->node();
        return {};
    }

    void Match(int id) {
        Tap(Fruit(id, Left));
        Tap(Fruit(id, Right));
        // Waits out the 0.3 seconds in which the game judges no picks.
        Step(0.4f);
    }
};

TEST_F(FruitPairs, AClearedBoardIsDealtAgainUntilTimeIsUp) {
    Enter("tss_zhaopipei");
    ExpectForOneEye(Fruit(1, Left), Left);
    ExpectForOneEye(Fruit(1, Right), Right);
    for (int id = 1; id <= kFruitCount; ++id) {
        Match(id);
        if (id == 3) SaveShot("tss_zhaopipei");
    }
    EXPECT_FALSE(World::Find<FruitController_tss_006>());
    // With the 0.4 seconds at the end of the last Match(), this passes the trophy's two seconds,
    // so the new fruits are there.
    Step(2);
    Match(7);
    ExpectEndWithin(180, kFruitCount + 1);
}

TEST_F(FruitPairs, AnswersMoveTheContrastThatTheDimmedEyeSees) {
    Enter("tss_zhaopipei");
    StepFrames(2);
    // Fruit 24 is never picked in this test, so it stays on its tray for all three measurements.
    const float atHalf = ContrastOf(Fruit(24, Right)).y;
    // The first tap has nothing to be compared with, the second repeats the side and the third
    // differs in number: two wrong answers, which take 0.5 to 0.4.
    Tap(Fruit(1, Left));
    Tap(Fruit(1, Left));
    Tap(Fruit(2, Right));
    StepFrames(2);
    EXPECT_NEAR(ContrastOf(Fruit(24, Right)).y, atHalf * 0.4f / 0.5f, 2);

    Tap(Fruit(2, Left));  // goes with the wrong pick before it
    Step(0.4f);
    // Fruit 2 and these nine make ten right answers, which raise 0.4 to 0.45.
    for (int id = 3; id <= 11; ++id) Match(id);
    EXPECT_EQ(Score(), 10);
    Step(1);
    EXPECT_NEAR(ContrastOf(Fruit(24, Right)).y, atHalf * 0.45f / 0.5f, 2);
}

TEST_F(FruitPairs, BothEyesSeeTheWholeTrophy) {
    constexpr int kChange = 24;
    Enter("tss_zhaopipei");
    for (int id = 1; id <= kFruitCount; ++id) Match(id);
    Step(0.5f);
    const Node trophy = The<Controller_tss_006>().winImg;
    ASSERT_TRUE(trophy.active());
    SaveShot("tss_zhaopipei_win");
    const Bitmap with = Shot();
    trophy.Hide();
    const Bitmap without = Shot();
    trophy.Show();
    // The pixels that it changes for the left eye, in red, and for the right eye, in blue.
    Int2 changed{0};
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const Pixel a = with.At(x, y), b = without.At(x, y);
            // Each comparison adds 0 or 1, so x counts the pixels changed in red and y those
            // changed in blue.
            changed += Int2{std::abs(a.r - b.r) >= kChange, std::abs(a.b - b.b) >= kChange};
        }
    EXPECT_GT(changed.x, 0);
    EXPECT_NEAR(static_cast<float>(changed.x) / static_cast<float>(changed.y), 1, 0.25f)
        << changed.x << " pixels for the left eye, " << changed.y << " for the right";
}

}  // namespace
}  // namespace orvanta::tss_006
