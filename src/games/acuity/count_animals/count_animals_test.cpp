/*
 * Plays four turns by reading the herd's size from the scene, then waits for the clock to run out.
 */
#include "count_animals.h"

#include "tests/support/app_test.h"

namespace orvanta::count_animals {
namespace {

class CountAnimals : public AppTest {
protected:
    /// The button that is off the herd's count by that much.
    static Node Answer(int error) {
        const auto& game = The<Counting>();
        for (Node button : game.buttons)
            if (button.Find("Text").Get<Text>().text == ToText(game.animal_group.childCount() + error)) return button;
        return {};
    }
};

TEST_F(CountAnimals, RightCountsScoreUntilTheTimeIsUp) {
    options.size = Int2{1280, 720};
    Enter("countingtheanimals");
    const float start = Time::elapsed();
    // The numbers reach from two below the count to two above, so this button exists. The score
    // cannot drop below 0.
    Tap(Answer(2));
    EXPECT_EQ(Score(), 0);
    for (int turn = 1; turn <= 4; ++turn) {
        const Node right = Answer(0);
        const Vec2 rest = right.anchoredPosition();
        Tap(right);
        Tap(right);  // behind the black panel
        Step(1);
        EXPECT_LT(right.anchoredPosition().y, rest.y - 100);
        // With the second before, 4.2 seconds have passed, just over the pause of 4.
        Step(3.2f);
        EXPECT_EQ(right.anchoredPosition(), rest);
        Tap(Answer(-1));
        // Each turn adds 10 and loses 1, so the fourth ends at 36.
        EXPECT_EQ(Score(), 9 * turn);
    }
    Step(1);
    SaveShot("count_animals");
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 181));
    EXPECT_NEAR(Time::elapsed() - start, 181, 0.5f);
}

}  // namespace
}  // namespace orvanta::count_animals
