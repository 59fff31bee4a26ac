#include "moles.h"

#include "tests/support/app_test.h"

namespace orvanta::moles {
namespace {

class Moles : public AppTest {
protected:
    static Node MoleUp(bool bad) {
        for (const Mole_Touch* mole : World::FindAll<Mole_Touch>())
            if (mole->touchPossible() && mole->bad() == bad) return mole->node();
        return {};
    }

    void HitTwice(bool bad) {
        ASSERT_TRUE(StepUntil([bad] { return bool(MoleUp(bad)); }, 60));
        const Node mole = MoleUp(bad);
        Tap(mole);
        Tap(mole);
    }
};

TEST_F(Moles, BadMolesCountAndGoodOnesCost) {
    options.size = Int2{1280, 720};
    server().SetPlan({{.stage = 4, .seconds = 900}});
    Enter("sjcj_moles");
    ASSERT_TRUE(StepUntil([] { return The<Mole_Manager>().playing(); }, 31));
    const float start = Time::elapsed();
    const std::pair<bool, int> hits[] = {{false, 0}, {true, 0}, {true, 1}, {true, 2}, {false, 1}};
    for (const auto& [bad, score] : hits) {
        HitTwice(bad);
        EXPECT_EQ(Score(), score);
    }
    const Image& red = The<Mole_Manager>().redScreen.Get<Image>();
    EXPECT_GT(red.color.a, 0);
    Step(2);
    EXPECT_EQ(red.color.a, 0);
    ASSERT_TRUE(StepUntil([] { return MoleUp(true) && MoleUp(false); }, 200));
    SaveShot("moles");
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 300));
    EXPECT_NEAR(Time::elapsed() - start, 300, 0.5f);
}

}  // namespace
}  // namespace orvanta::moles
