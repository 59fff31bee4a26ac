/*
 * Checks drawn questions on their own, then a whole game through taps and simulated time. The
 * second test reads the current question to find the right stick, and steps past the lock after
 * each answer before it taps again.
 */
#include "ring_toss.h"

#include "tests/support/app_test.h"

namespace orvanta::ring_toss {
namespace {

TEST(RingTossQuestion, HasItsAnswerOnOneOfTheFirstTenSticks) {
    RandomSource random;
    for (int draw = 0; draw < 900; ++draw) {
        // The first argument runs from 10 to 18, with 100 draws for each value.
        const Question question = Question::Draw(10 + draw % 9, random);
        ASSERT_EQ(std::set(question.numbers.begin(), question.numbers.end()).size(), 11u);
        // A result missing from the numbers would give an index of at least 11, so this also
        // proves that it is there.
        ASSERT_LT(std::ranges::find(question.numbers, question.result()) - question.numbers.begin(), 10);
        ASSERT_GE(std::min(question.num1, question.num2), 0);
    }
}

using RingTossGame = AppTest;

TEST_F(RingTossGame, AnswersLockForTwoSecondsAndTenRightOnesWin) {
    Enter("sjjx_shuzitaoquan");
    auto& game = The<RingToss>();
    const auto tapRightStick = [&] {
        const auto& numbers = game.question().numbers;
        Tap(game.sticks[std::ranges::find(numbers, game.question().result()) - numbers.begin()]);
    };
    Tap("Rules");
    EXPECT_TRUE(ShowsText("答对十题"));
    Tap("Rules");
    EXPECT_FALSE(ShowsText("答对十题"));

    // A wrong answer locks the sticks too: the right one, tapped after 1.8 seconds, scores
    // nothing, and after 2.2 seconds the question is still the same.
    const auto numbers = game.question().numbers;
    Tap(game.sticks.back());
    Step(1.8f);
    tapRightStick();
    Step(0.4f);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(game.question().numbers, numbers);

    for (int answers = 1; answers <= 10; ++answers) {
        EXPECT_TRUE(ClockRuns());
        tapRightStick();
        EXPECT_EQ(Score(), answers * 10);
        Step(1.6f);
        if (answers == 3) SaveShot("ring_toss");
        Step(0.5f);
        // Leaves the rules open during the tenth answer, so that the game ends while they are up.
        if (answers == 9) Tap("Rules");
    }
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("你真棒！")) << "100 points win";
    EXPECT_FALSE(World::Find("RulesCard")) << "the rules give way to the end";
    EXPECT_FALSE(ClockRuns());
}

}  // namespace
}  // namespace orvanta::ring_toss
