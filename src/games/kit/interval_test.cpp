#include "games/kit/interval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::kit {
namespace {

TEST(Interval, EndsEachPeriodOnceAndDropsTheTimeBeyondIt) {
    struct Case {
        float period;
        std::vector<float> steps;
        /// '+' for a step that ends a period.
        std::string ends;
    };
    const Case cases[] = {
        {0.5f, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, "..+..+."},
        {1, {0.25f, 0.75f, 0.5f, 0.5f}, ".+.+"},
        // A long frame ends one period, and the next starts from nothing.
        {1, {2.5f, 0.5f, 0.5f}, "+.+"},
        {1, {0, 0}, ".."},
    };
    for (const Case& c : cases) {
        Interval interval;
        std::string ends;
        for (const float step : c.steps) ends += interval.Tick(step, c.period) ? '+' : '.';
        EXPECT_EQ(ends, c.ends) << c.period;
    }

    Interval interval;
    EXPECT_FALSE(interval.Tick(0.9f));
    interval.Restart();
    EXPECT_FALSE(interval.Tick(0.9f)) << "a restart forgets the time added";
    EXPECT_TRUE(interval.Tick(0.1f));
}

}  // namespace
}  // namespace orvanta::kit
