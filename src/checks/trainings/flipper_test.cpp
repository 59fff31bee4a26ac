/*
 * Checks how Flipper adapts and how its report is laid out, by feeding it answers without a scene.
 * Right answers turn the flipper and wrong ones do not, which decides how many answers each lens
 * receives.
 */
#include "flipper.h"

#include <gmock/gmock.h>

namespace orvanta::trainings {
namespace {

TEST(TrainingsFlipper, SlowAndWrongAnswersEnlargeTheOptotypeOfTheirOwnLens) {
    Flipper flipper;
    // Answers alternate: five go to plus, four to minus.
    for (int i = 0; i < 9; ++i) flipper.Answer(true, 4);
    EXPECT_EQ(flipper.plus.level, 46);
    EXPECT_EQ(flipper.minus.level, 47);

    // The flipper now stays on minus, which takes all thirty.
    for (int i = 0; i < 30; ++i) flipper.Answer(false, 1);
    EXPECT_FALSE(flipper.isPositive);
    EXPECT_EQ(flipper.minus.level, Lens::kLargest);
    EXPECT_EQ(flipper.plus.level, 46);
}

TEST(TrainingsFlipper, PowersStopAtTheirLimitsAndUnpairedOnesShareLines) {
    Flipper flipper;
    // Eleven minus powers, -3.50 to -8.50, have no plus partner: five pairs, and -8.50 alone.
    for (int i = 0; i < 200; ++i) flipper.Answer(true, 2.25f);
    EXPECT_EQ(flipper.plus.power, 3);
    EXPECT_EQ(flipper.minus.power, -8.5f);
    EXPECT_THAT(flipper.Report(), testing::HasSubstr("\n+3.00D:2.2s 视标:4.8/-3.00D:2.2s 视标:4.6\n"
                                                     "-3.50D:2.2s 视标:4.6/-4.00D:2.2s 视标:4.6\n"));
    EXPECT_THAT(flipper.Report(), testing::EndsWith("\n-8.50D:2.2s 视标:4.8/"));
}

}  // namespace
}  // namespace orvanta::trainings
