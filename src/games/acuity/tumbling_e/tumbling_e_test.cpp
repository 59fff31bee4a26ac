/*
 * Tests the E's scale on its own, then plays both games through keys and taps. `Answer` reads the
 * direction that the game holds and presses a key that is right or wrong for it, so the random
 * turns need no fixed seed.
 */
#include "e_game.h"
#include "engine/ui/screen_space.h"
#include "tests/support/app_test.h"
#include "tests/support/floating_signs.h"

namespace orvanta::tumbling_e {
namespace {

TEST(TumblingEStaircase, ShrinksAtEveryThirdRightAnswerAndGrowsAtAMiss) {
    // "nr" grows and shrinks in one step, 1.2 * 0.8 = 0.96. Four misses would reach 2.07 and
    // thirty right answers 0.8 to the tenth, but the limits hold them at 1.5 and 0.5.
    const std::pair<std::string, float> cases[] = {{"rr", 1},         {"rrr", 0.8f},  {"rrrrr", 0.8f},
                                                   {"rrrrrr", 0.64f}, {"rw", 1.2f},   {"rrw", 0.96f},
                                                   {"nr", 0.96f},     {"wwww", 1.5f}, {std::string(30, 'r'), 0.5f}};
    for (const auto& [steps, scale] : cases) {
        Staircase stairs(0.5f, 1.5f);
        for (char step : steps) step == 'r' ? stairs.Right() : step == 'w' ? stairs.Wrong() : stairs.NewLevel();
        EXPECT_FLOAT_EQ(stairs.scale(), scale) << steps;
    }
}

class TumblingE : public AppTest {
protected:
    TumblingE() { options.size = Int2{1280, 720}; }

    void Answer(bool right) {
        // The keys follow the order of `kit::Direction`; the one after the right key is always
        // wrong.
        constexpr Key kKeys[] = {Key::Right, Key::W, Key::A, Key::Down};
        PressKey(kKeys[(static_cast<int>(The<EGame>().arrow()) + !right) % 4]);
    }
};

TEST_F(TumblingE, WanderingScoresUntilItsRoundIsOver) {
    Enter("sjjx_wandering_e");
    Answer(false);
    EXPECT_EQ(Score(), 0);
    Tap(kit::NameOf(The<EGame>().arrow()));
    StepFrames();
    Answer(false);
    // The first miss stays at the floor of 0, the tap adds 5 and the second miss takes 1.
    EXPECT_EQ(Score(), 4);
    Step(2);
    SaveShot("wandering_e");
    // With the 2 seconds before, this makes 179 of the round's 180.
    Step(177);
    EXPECT_TRUE(ClockRuns());
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 2));
    Answer(true);
    EXPECT_EQ(Score(), 4);
}

TEST_F(TumblingE, TheSignOfAnAnswerStaysClearOfTheArrowsWhereverTheEIs) {
    Enter("sjjx_wandering_e");
    for (const float x : {-800.f, 0.f, 800.f}) {
        for (float y = -450; y <= 450; y += 150) {
            // The verdict appears where the carrier stands when the answer is judged, which comes
            // before `OnFrame` brings it back to the E.
            The<EGame>().carrier.At(x, y);
            Answer(x < 0);
            EXPECT_THAT(ControlsUnderFloatingSigns(*this), testing::IsEmpty()) << x << ", " << y;
        }
    }
}

TEST_F(TumblingE, JumpingEndsAfterFifteenLevels) {
    Enter("sjjx_jumping_e");
    SaveShot("jumping_e");
    const Node card = The<EGame>().carrier.Find("Picture");
    for (int level = 1; level <= 15; ++level) {
        for (int i = 0; i < (level == 1 ? 10 : level + 5); ++i) {
            ASSERT_TRUE(ClockRuns());
            Answer(true);
            for (const kit::Direction arrow : kit::kDirections)
                EXPECT_FALSE(
                    ScreenRect(card).Overlaps(ScreenRect(The<EGame>().canvas->node().Find(kit::NameOf(arrow)))));
        }
        ASSERT_FALSE(ClockRuns());
        Step(0.5f);
        EXPECT_TRUE(ShowsText(fmt::format("第{}关", level + 1)));
        Tap("btnNext");
    }
    EXPECT_EQ(Time::scale, 0);
    EXPECT_TRUE(ShowsText("你真棒！"));
    // 10 right answers for the first level and 7 + 8 + ... + 20 = 189 for the others, at 5 points
    // each.
    EXPECT_EQ(Score(), 199 * 5);
}

}  // namespace
}  // namespace orvanta::tumbling_e
