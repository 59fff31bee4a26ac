/*
 * Moves the pointer under a falling egg or far away from it, through a full round and into the
 * next, until the fifth broken egg ends the game.
 */
#include "egg_game.h"
#include "tests/support/app_test.h"

namespace orvanta::egg_catching {
namespace {

class EggCatching : public AppTest {
protected:
    EggCatching() { Enter("pickingeggs"); }

    static Node FallingEgg() { return The<EggGame>().yard.Find("Egg(Clone)"); }

    /// Returns the seconds that the egg fell.
    float Play(bool catchIt) {
        EXPECT_TRUE(StepUntil([] { return bool(FallingEgg()); }));
        const float start = Time::elapsed();
        const Vec2 egg = ScreenPointOf(FallingEgg());
        // For a miss the pointer goes to the far side: 0 for an egg beyond 1100, otherwise 1900.
        PointerMove({catchIt ? egg.x : (egg.x > 1100 ? 0 : 1900), 300});
        Step(1);
        if (Score() == 3 && catchIt) SaveShot("egg_catching");
        EXPECT_TRUE(StepUntil([] { return !FallingEgg(); }));
        return Time::elapsed() - start;
    }
};

TEST_F(EggCatching, RoundsSpeedUpAndFiveBrokenEggsEndTheGame) {
    const float firstFall = Play(false);
    // The broken egg takes a point, but the score stays at 0.
    EXPECT_EQ(Score(), 0);
    for (int caught = 1; caught <= 15; ++caught) {
        Play(true);
        // The basket is full after these two catches and must be emptied before another egg comes.
        if (caught != 5 && caught != 10) continue;
        Step(3);
        EXPECT_FALSE(FallingEgg());
        Tap("Empty");
        Tap("Empty");  // must not start a second stream of eggs
    }
    Step(3);
    EXPECT_EQ(Score(), 15);
    EXPECT_FALSE(FallingEgg() || FindControl("Empty"));
    Tap("NextRound");
    // One egg broke in the first round, and these four make five, as the number carries over.
    for (int broken = 2; broken <= 5; ++broken) {
        EXPECT_TRUE(ClockRuns());
        EXPECT_LT(Play(false), firstFall - 0.1f);
    }
    EXPECT_FALSE(ClockRuns());
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！"));
    // 15 caught, less the four broken since.
    EXPECT_EQ(Score(), 11);
}

}  // namespace
}  // namespace orvanta::egg_catching
