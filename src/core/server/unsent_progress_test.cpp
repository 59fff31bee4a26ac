/*
 * Checks the order of ProjectProgress and how it is made from reports and plans, without touching
 * the data folder or the account.
 */
#include "core/server/unsent_progress.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ProjectProgress, TheFurtherIsTheOneOfWhichMoreWasTrained) {
    using P = ProjectProgress;
    // Greater than any real number of seconds, as a module not begun must be.
    constexpr float kFresh = std::numeric_limits<float>::infinity();
    struct Case {
        P a, b;
        bool aIsFurther;
    };
    // The columns are completed, eyes done and seconds left. They weigh in that order: one eye
    // done with a fresh module beats no eye done with 30 s left.
    const Case cases[] = {
        {{false, 0, 3570}, {false, 0, 3580}, true},
        {{false, 0, 3580}, {false, 0, 3580}, false},
        {{false, 0, 3590}, {false, 0, 3580}, false},
        // A completion is never undone by time left, nor the right eye's end by the left eye's fresh module.
        {{true, 0, 0}, {false, 0, 37}, true},
        {{false, 0, 37}, {true, 0, 0}, false},
        {{false, 1, kFresh}, {false, 0, 30}, true},
        {{false, 1, 50}, {false, 1, kFresh}, true},
        {{true, 2, 0}, {false, 1, 10}, true},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.a.IsFurtherThan(each.b), each.aIsFurther)
            << each.a.completed << each.a.eyeCompletedStatus << " " << each.a.secondsLeft << " against "
            << each.b.completed << each.b.eyeCompletedStatus << " " << each.b.secondsLeft;
}

TEST(ProjectProgress, AModuleNotYetBegunHasAllOfItsTimeLeft) {
    const Json fresh = Json::Object({{"projectId", 2}, {"treatTime", 0}, {"completed", false}});
    // 599.5 s left beats a fresh module, which has infinity left.
    EXPECT_TRUE(ProjectProgress::OfReport(Json::Object({{"projectId", 2}, {"treatTime", 599.5f}}))
                    .IsFurtherThan(ProjectProgress::OfReport(fresh)));
    TreatManager::TreatPlan plan{.DurationTime = 600, .treatTime = 0};
    // Both sides are infinity, so neither is further.
    EXPECT_FALSE(ProjectProgress::OfReport(fresh).IsFurtherThan(ProjectProgress::OfPlan(plan)));
    plan.completed = true;
    // Completion keeps the 0 from being read as a module not begun.
    EXPECT_EQ(ProjectProgress::OfPlan(plan).secondsLeft, 0);
}

}  // namespace
}  // namespace orvanta
