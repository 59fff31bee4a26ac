/*
 * Plays the cannon by tapping eggs, which both aims and fires. One test clears four levels and
 * then wastes a whole load of shells to reach the end. The other checks the reach of a shell on a
 * 4:3 screen.
 */
#include "egg_cannon.h"

#include "tests/support/simultaneous_test.h"

namespace orvanta::tss_001 {
namespace {

class EggCannon : public SimultaneousTest {
protected:
    static Tss_001_MainControl& Game() { return The<Tss_001_MainControl>(); }

    static std::vector<Node> Eggs() {
        std::vector<Node> eggs = Game().ballGroup.children();
        std::erase_if(eggs, [](Node egg) { return !egg.activeSelf(); });
        return eggs;
    }
};

TEST_F(EggCannon, EachLevelHasOneEggMoreAndTheTenthShellEndsTheGame) {
    Enter("tss_dacaidan");
    ExpectForOneEye(Eggs().at(0), SteroSide::Left);
    ExpectForOneEye(Game().Paotong1, SteroSide::Right);
    for (size_t level = 1; level <= 4; ++level) {
        ASSERT_EQ(Eggs().size(), level);
        for (Node egg : Eggs()) Tap(egg);
        Step(0.5f);
        if (level == 4) SaveShot("tss_dacaidan");
        ASSERT_TRUE(StepUntil([] { return Eggs().empty(); }, 2));
        // The next level's eggs come after 1 + 2 seconds.
        Step(3.1f);
    }
    const float contrast = AlphaManager::Alpha;
    // These shots go off to the left of the eggs. Two more taps than there are shells show that
    // the count stops at 0.
    for (int shell = 0; shell < 12; ++shell) TapWorld(Vec2{-8, -2});
    EXPECT_EQ(Game().paodanText->text, "0");
    ASSERT_TRUE(StepUntil([&] { return AlphaManager::Alpha < contrast; }, 2));
    // Levels 1 to 4 hold 1 + 2 + 3 + 4 = 10 eggs, at 5 points each.
    ExpectEndWithin(1, 50);
}

TEST_F(EggCannon, AShellReachesEverySlotOfANarrowScreen) {
    options.size = Int2{1024, 768};
    Enter("tss_dacaidan");
    const std::vector<Node> slots = Game().ballGroup.children();
    // Showing the whole grid puts other eggs in the way to the last slot.
    for (Node egg : slots) egg.Show();
    StepFrames(2);
    SaveShot("tss_dacaidan_narrow");
    Tap(slots.back());  // the farthest
    Step(2.1f);
    EXPECT_FALSE(slots.back().activeSelf());
    EXPECT_GT(Score(), 5) << "it flies on through the eggs in its way";
}

}  // namespace
}  // namespace orvanta::tss_001
