/*
 * Plays the scene with simulated taps, keys, pointer and gamepad, and checks the eyes, the price
 * of a miss, the steering, the speed-up and the final score.
 */
#include "animal_frames.h"

#include "tests/support/simultaneous_test.h"

namespace orvanta::tss_002 {
namespace {

class AnimalFrames : public SimultaneousTest {
protected:
    static ktdw& Game() { return The<ktdw>(); }

    void Catch() {
        ASSERT_TRUE(StepUntil([] { return Game().animal().position().x < Game().coop().position().x + 0.3f; }));
        Tap("Catch");
        Step(0.3f);
        if (Score() == 4) SaveShot("tss_kuangtaodongwu");
        PressKey(Key::Space);  // the result still shows
        Step(1.3f);
    }
};

TEST_F(AnimalFrames, CatchesScoreAndSpeedTheAnimalUpAndMissesCost) {
    Enter("tss_kuangtaodongwu");
    ExpectForOneEye(Game().animal(), SteroSide::Right);
    ExpectForOneEye(Game().coop(), SteroSide::Left);
    PressKey(Key::Space);
    EXPECT_FLOAT_EQ(AlphaManager::Alpha, 0.45f);
    Step(1.6f);
    // The miss came at a score of zero, which must not go negative.
    EXPECT_EQ(Score(), 0);

    const Vec2 button = ScreenPointOf(FindControl("MoveRight"));
    PointerDown(button);
    Step(0.5f);
    PointerUp(button);
    Step(0.5f);
    // After the miss the frame stands at 6 - 9 = -3, and half a second at 5 units per second
    // carries it 2.5 to the right.
    EXPECT_NEAR(Game().coop().position().x, -3 + 2.5f, 0.2f);

    for (int animal = 0; animal < 5; ++animal) Catch();
    EXPECT_EQ(Game().speed, 1.5f);
    Catch();
    EXPECT_EQ(Game().speed, 2);
    // The new pair is still apart, so this press is a miss: 12 - 1 leaves the 11 expected at the
    // end.
    Pad(0);
    ExpectEndWithin(180, 11);
}

}  // namespace
}  // namespace orvanta::tss_002
