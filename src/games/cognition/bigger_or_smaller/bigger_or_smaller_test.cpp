/*
 * Tests the game in layers, from the bare rules to the whole app. Question and Quiz are tried
 * without a scene, with fixed seeds. GameWorldTest then opens the scene with a recording frame,
 * whose play holds the shown texts, the result and the game over, and AppTest runs it in the full
 * app. The upper layers ask the game for its current question to know the right arrow, and wait
 * for isCanClick because taps during the pause after an answer don't count.
 */
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "quiz_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::bigger_or_smaller {
namespace {

using Form = Question::Form;

TEST(BiggerOrSmallerQuestion, TheTargetStepsAsideFromTheValueAndTheArrowsJudgeIt) {
    struct Case {
        int target;
        Form form;
        int first, second;
        int shownTarget, value, greaterOperand;
        int rightArrow;
    };
    // The arrow says how the value compares with the target, and a tie is broken by lowering the
    // target by one. For {40, Difference, 20, 60} the operands are swapped to 60 - 20 = 40, which
    // equals the target, so 39 is shown and "greater" is right.
    const Case cases[] = {
        {50, Form::Number, 7, 0, 50, 7, 7, Question::kSmaller},
        {1, Form::Number, 1, 0, 0, 1, 1, Question::kGreater},  // the target may show 0
        {42, Form::Number, 42, 0, 41, 42, 42, Question::kGreater},
        {40, Form::Difference, 20, 60, 39, 40, 60, Question::kGreater},  // the larger operand comes first
        {70, Form::Difference, 90, 30, 70, 60, 90, Question::kSmaller},
        {99, Form::Sum, 98, 97, 99, 195, 98, Question::kGreater},  // a sum may pass 99
        {9, Form::Sum, 4, 5, 8, 9, 5, Question::kGreater},
    };
    for (const Case& c : cases) {
        const Question question = Question::Of(c.target, c.form, c.first, c.second);
        SCOPED_TRACE(testing::Message() << c.target << " against " << c.first << ", " << c.second);
        EXPECT_EQ(question.target, c.shownTarget);
        EXPECT_EQ(question.value(), c.value);
        EXPECT_EQ(question.first, c.greaterOperand);
        EXPECT_TRUE(question.RightAnswer(c.rightArrow));
        // The two arrows are 0 and 1, so 1 - arrow is the other one, and 2 is no arrow at all.
        EXPECT_FALSE(question.RightAnswer(1 - c.rightArrow));
        EXPECT_FALSE(question.RightAnswer(2));
        EXPECT_EQ(question.smaller(), c.rightArrow == Question::kSmaller);
    }
}

TEST(BiggerOrSmallerQuiz, RunsOfThreeRaiseTheStepAndSumsComeAfterTheNinthRightAnswer) {
    struct Case {
        const char* answers;  ///< r right, w wrong, in turn
        int diffUpAfter;      ///< the step of the question that follows them
        int score;
    };
    // Traced for "rrrwrrwrr": three right answers lead to step 2, the wrong one opens a new run
    // that two right ones complete for step 3, and the same again gives step 4. The score goes 1,
    // 2, 3, 2, 3, 4, 3, 4, 5.
    const Case cases[] = {
        {"", 1, 0},          {"rr", 1, 2},    {"rrr", 2, 3}, {"rrrrrrrr", 3, 8},
        {"rrrrrrrrr", 4, 9}, {"w", 1, 0},  // the score stays at 0, and the wrong answer counts as the first of a run
        {"rrw", 1, 1},       {"rrwrr", 2, 3},  // after a wrong answer two right ones complete a run
        {"rrrwrrwrr", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        RandomSource random(7);
        Quiz quiz;
        Question question = quiz.Next(random);
        for (const char* answer = c.answers; *answer; ++answer) {
            const int right = question.smaller() ? Question::kSmaller : Question::kGreater;
            EXPECT_EQ(quiz.Answer(question, *answer == 'r' ? right : 1 - right), *answer == 'r');
            question = quiz.Next(random);
        }
        EXPECT_EQ(quiz.diffUp, c.diffUpAfter);
        EXPECT_EQ(quiz.score, c.score);
        // Plain numbers up to step 3 and expressions at step 4, which the rows reach after nine
        // right answers or after the mixed run of nine.
        EXPECT_EQ(question.form != Form::Number, c.diffUpAfter >= Quiz::kExpressionsFrom);
    }
}

TEST(BiggerOrSmallerQuiz, NumbersStayBelowAHundredAndNeverEqualTheTarget) {
    std::set<Form> forms;
    // 300 seeds with four questions each; the count at the end makes sure that all three forms
    // came up among them, so that no bound went untried.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        Quiz quiz{.diffUp = 2};
        for (int i = 0; i < 4; ++i) {
            const Question question = quiz.Next(random);
            forms.insert(question.form);
            EXPECT_NE(question.target, question.value());
            EXPECT_GE(question.target, 0);
            EXPECT_LT(question.target, 99 + 1);
            // Neither operand of a sum or difference may be 0, whereas a plain number leaves
            // second unused at 0. With second no greater than first, a difference can't turn
            // negative.
            EXPECT_GE(question.second, question.form == Form::Number ? 0 : 1);
            EXPECT_LE(question.second, question.first);
            EXPECT_LT(question.first, 100);
        }
    }
    EXPECT_EQ(forms.size(), 3u);
}

class BiggerOrSmallerRules : public GameWorldTest {
protected:
    BiggerOrSmallerRules() { play.slots = {kit::Slot::Time, kit::Slot::Score}; }

    static BiDaXaioManager& Game() { return *World::Find<BiDaXaioManager>(); }
    static void Answer(bool right) {
        // Equality picks the arrow for both wishes: if the value is smaller, a right answer taps
        // the smaller arrow; if it is greater, a wrong answer does.
        const bool smaller = Game().question().smaller();
        Tap(smaller == right ? Game().smallerArrow : Game().greaterArrow);
    }
    static std::string Shown(const kit::DigitNumber& number) {
        std::string shown;
        for (int digit : number.digits()) shown += std::to_string(digit);
        // A hidden number reads as empty, so comparing it with digits fails even if its old digits
        // are still stored.
        return number.node().active() ? shown : "";
    }
};

TEST_F(BiggerOrSmallerRules, EachAnswerScoresOnceAndTheNextQuestionComesASecondLater) {
    Open("bigger_or_smaller");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "99");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Shown(*Game().targetNum), std::to_string(Game().question().target));
    EXPECT_EQ(Shown(*Game().shuZiNum), std::to_string(Game().question().value()));
    EXPECT_FALSE(Game().suanShuObj.active());

    Answer(false);
    EXPECT_EQ(play.result, 0);  // never below 0
    Answer(true);               // during the pause
    EXPECT_EQ(play.result, 0);
    // 0.9 and then 0.2 seconds put the end of the pause between them, so it lasts about one
    // second, neither much shorter nor longer.
    RunSeconds(0.9f);
    EXPECT_FALSE(Game().isCanClick());
    RunSeconds(0.2f);
    ASSERT_TRUE(Game().isCanClick());
    Answer(true);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(World::Find<BiDaXiaoScoreTextAni>()->node().Get<Text>().text, "+1");
}

TEST_F(BiggerOrSmallerRules, TheBotAnswersRightUntilTheClockEndsTheGameAfterAHundredSeconds) {
    // An earlier best that the bot must beat, so the check at the end shows that the record is
    // replaced.
    Preferences::SetInt("BiDaXiao_Hight_Score", 40);
    Open("bigger_or_smaller");
    const kit::Bot& bot = *kit::BotOf("bigger_or_smaller");
    bool sawSum = false, sawDifference = false;
    // The frame count is a stop for the case that the clock never reaches 0; at 60 frames a second
    // it allows 100 seconds.
    for (int frame = 0; frame < 100 * 60 && play.shown.at(kit::Slot::Time) != "0"; ++frame) {
        // The bot has no move during the pause, so some frames pass without a tap.
        if (const auto move = bot()) Tap(move->from);
        if (Game().suanShuObj.active()) {
            EXPECT_EQ(Shown(*Game().suanShuNum1), std::to_string(Game().question().first));
            EXPECT_EQ(Shown(*Game().suanShuNum2), std::to_string(Game().question().second));
            (Game().jiaHaoObj.active() ? sawSum : sawDifference) = true;
        }
        RunFrames(1);
    }
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // The clock at 0 is not yet the end: the game over follows about a second later, again checked
    // from both sides.
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.9f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_TRUE(sawSum && sawDifference);
    // With a second's pause after each answer, about a hundred answers fit into the time.
    EXPECT_GE(play.result, 95);
    EXPECT_EQ(kit::Play::Best("BiDaXiao_Hight_Score"), play.result);
    // A hundred presses later both buttons have their own size.
    EXPECT_NEAR(Game().smallerArrow.localScale().x, 1, 1e-4f);
    EXPECT_NEAR(Game().greaterArrow.localScale().x, 1, 1e-4f);
}

class BiggerOrSmaller : public AppTest {
protected:
    static BiDaXaioManager& Game() { return The<BiDaXaioManager>(); }
    // An ASSERT in here leaves this helper but not the test, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    void Answer(bool right) {
        ASSERT_TRUE(StepUntil([] { return Game().isCanClick(); }, 2));
        const bool smaller = Game().question().smaller();
        Tap(smaller == right ? Game().smallerArrow : Game().greaterArrow);
    }
};

TEST_F(BiggerOrSmaller, RightAnswersScoreThroughTheFrameUntilTheTimeIsUp) {
    Enter("bigger_or_smaller", 3);
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(ShowsText("99"));
    // The fourth answer is wrong: three points, down to 2, then eight more make 10.
    for (int i = 0; i < 12; ++i) ASSERT_NO_FATAL_FAILURE(Answer(i != 3));
    EXPECT_EQ(Score(), 10);
    SaveShot("bigger_or_smaller");
    ASSERT_TRUE(StepUntil([] { return Game().suanShuObj.active(); }, 30));
    SaveShot("bigger_or_smaller_sum");
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 100));
    // Nobody answers while the time runs out, so the 10 points stand at the end and as the best
    // score.
    ExpectTheEnd("游戏结束", "bigger_or_smaller_end", 10);
    EXPECT_EQ(Preferences::GetInt("BiDaXiao_Hight_Score"), 10);
}

class BiggerOrSmallerLooks : public OnScreens {};

TEST_P(BiggerOrSmallerLooks, SumsFitTheTrayInBothLanguagesAndShapes) {
    // The backdrop in Chinese, the gratings in English.
    Enter("bigger_or_smaller", GetParam().stage);
    // Gratings are demanded in English alone; in Chinese the first part is true and nothing is
    // checked.
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    // Nine right answers bring the first expression, and the tenth answers it. The short step
    // below stays within the pause, so the screenshot still has that expression on the tray.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(StepUntil([] { return The<BiDaXaioManager>().isCanClick(); }, 2));
        Tap(The<BiDaXaioManager>().question().smaller() ? The<BiDaXaioManager>().smallerArrow
                                                        : The<BiDaXaioManager>().greaterArrow);
    }
    Step(0.2f);
    SaveShot("bigger_or_smaller");
    EXPECT_TRUE(ShowsText(GetParam().english ? "Bigger" : "更大"));
}

INSTANTIATE_TEST_SUITE_P(Screens, BiggerOrSmallerLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::bigger_or_smaller
