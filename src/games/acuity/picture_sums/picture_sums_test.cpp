/*
 * Checks the questions by drawing many of them, then plays the quiz to its end to test the lock,
 * the marks and the clock.
 */
#include "picture_sums.h"

#include "tests/support/app_test.h"

namespace orvanta::picture_sums {
namespace {

TEST(PictureSumsQuestion, OffersTheResultInAnyPlaceAmongFourNearNumbers) {
    RandomSource random;
    std::set<long> places;
    for (int draw = 0; draw < 1000; ++draw) {
        const Question question = Question::Draw(random);
        ASSERT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4u);
        // Wrong answers run from 1 to the result + 4. Even a result of 0 leaves four numbers, 1 to
        // 4, for the three that are needed.
        ASSERT_LE(std::ranges::max(question.answers), question.result() + 4);
        ASSERT_GE(question.result(), question.isDifference ? 1 : 0);
        places.insert(std::ranges::find(question.answers, question.result()) - question.answers.begin());
    }
    // The result must have turned up at each of the four indexes.
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3));
}

using PictureSumsGame = AppTest;

TEST_F(PictureSumsGame, ScoresRightAnswersOutsideTheLockUntilTimeIsUp) {
    Enter("sjjx_picture_sums");
    auto& game = The<PictureSums>();
    // Taps the first card whose answer is right, or wrong, as asked.
    const auto answer = [&](bool right) {
        const auto isWanted = [&](int number) { return (number == game.question().result()) == right; };
        const auto& answers = game.question().answers;
        Tap(game.answerTexts[std::ranges::find_if(answers, isWanted) - answers.begin()]->node());
    };
    answer(true);
    // Still inside the lock of 1.5 seconds, so the second right answer earns nothing; the later
    // 0.3 brings the wait to 1.6.
    Step(1.3f);
    answer(true);
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(game.right.active());
    SaveShot("picture_sums");
    Step(0.3f);
    answer(false);
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(game.wrong.active() && !game.right.active());

    // 180.6 seconds have been stepped by now, but the clock's ticks last slightly more than a
    // second each, so the end comes a little later.
    Step(179);
    EXPECT_FALSE(game.isOver()) << "a tick takes 51 steps";
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 4));
    answer(true);
    EXPECT_EQ(Score(), 10);
}

}  // namespace
}  // namespace orvanta::picture_sums
