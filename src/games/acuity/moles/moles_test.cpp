/*
 * Plays the moles scene to its end and compares the score, the red flash and the final tally with
 * the hits made. Kinds and pauses are random, so the tests step until a mole of the wanted kind
 * can be hit. They know the end of a game by the time scale falling to 0.
 */
#include "moles.h"

#include "tests/support/app_test.h"

namespace orvanta::moles {
namespace {

class Moles : public AppTest {
protected:
    static Node MoleUp(bool bad) {
        for (const Mole_Touch* mole : World::FindAll<Mole_Touch>())
            if (mole->touchPossible() && mole->bad() == bad) return mole->node();
        // An empty node counts as false, so StepUntil can wait on this result.
        return {};
    }

    void HitTwice(bool bad) {
        ASSERT_TRUE(StepUntil([bad] { return bool(MoleUp(bad)); }, 60));
        const Node mole = MoleUp(bad);
        Tap(mole);
        // The mole has been hit by now, so this tap must change neither count.
        Tap(mole);
    }

    /// The moles hit and the points that they made, as the result panel shows them.
    static std::vector<std::string> Tally() {
        const Mole_Manager& manager = The<Mole_Manager>();
        EXPECT_TRUE(manager.resultPanel.active());
        return {manager.Final_BedCount->text, manager.Final_GoodCount->text, manager.Final_Score->text};
    }
};

TEST_F(Moles, BadMolesCountAndGoodOnesCost) {
    options.size = Int2{1280, 720};
    server().SetPlan({{.stage = 4, .seconds = 900}});
    Enter("sjcj_moles");
    // The longest pause is 30 seconds and the rise takes 0.25, so some mole is up within 31.
    ASSERT_TRUE(StepUntil([] { return The<Mole_Manager>().playing(); }, 31));
    const float start = Time::elapsed();

    Tap("HelpTipsBtn");
    EXPECT_FALSE(The<Mole_Manager>().hammer.active());
    EXPECT_EQ(Time::scale, 0);
    Tap("HelpTipsBtn");
    EXPECT_TRUE(The<Mole_Manager>().hammer.active());
    EXPECT_EQ(Time::scale, 1);

    // Kind, and score shown after the hit. The true differences are -1, 0, 1, 2 and 1; the first
    // is shown as 0.
    const std::pair<bool, int> hits[] = {{false, 0}, {true, 0}, {true, 1}, {true, 2}, {false, 1}};
    for (const auto& [bad, score] : hits) {
        HitTwice(bad);
        EXPECT_EQ(Score(), score);
    }
    // The last hit was a good mole, so the flash is under way here; it takes 0.1 + 0.9 seconds and
    // is over after the step of 2.
    const Image& red = The<Mole_Manager>().redScreen.Get<Image>();
    EXPECT_GT(red.color.a, 0);
    Step(2);
    EXPECT_EQ(red.color.a, 0);
    ASSERT_TRUE(StepUntil([] { return MoleUp(true) && MoleUp(false); }, 200));
    SaveShot("moles");
    EXPECT_FALSE(The<Mole_Manager>().resultPanel.active());
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 300));
    // Counted from the first mole up, as the clock stands still before that.
    EXPECT_NEAR(Time::elapsed() - start, 300, 0.5f);
    EXPECT_THAT(Tally(), testing::ElementsAre("3", "2", "100"));
    EXPECT_TRUE(QZController::UI->GameOverPanel.active());
    SaveShot("moles_end");
}

TEST_F(Moles, SparingTooFewFriendsEndsBelowZero) {
    UseEnglish();
    server().SetPlan({{.stage = 4, .seconds = 900}});
    Enter("sjcj_moles");
    for (const bool bad : {false, false, true}) HitTwice(bad);
    EXPECT_EQ(Score(), 0);
    // Up to 31 seconds for the first mole, and 300 on the clock.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 331));
    // (1 - 2) * 100 is -100, while the frame's score stays at 0.
    EXPECT_THAT(Tally(), testing::ElementsAre("1", "2", "-100"));
    EXPECT_EQ(Score(), 0);
    SaveShot("moles_end_english");
}

}  // namespace
}  // namespace orvanta::moles
