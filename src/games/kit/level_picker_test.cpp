#include "games/kit/level_picker.h"

#include <gtest/gtest.h>

namespace orvanta::kit {
namespace {

// Cards stand inside their area, apart, in reading order, and no larger than drawn, whatever their number.
TEST(LayCards, HoldsEveryCardInsideTheArea) {
    const widgets::Place area{0, 50, 1340, 530};
    const Vec2 card{315, 245}, gap{20, 15};
    for (const auto& [count, columns, scale] :
         {std::tuple{1, 4, 1.f}, {8, 4, 1.f}, {16, 4, 0.f}, {24, 4, 0.f}, {100, 4, 0.f}}) {
        SCOPED_TRACE(count);
        const CardGrid laid = LayCards(count, area, card, gap, columns);
        ASSERT_EQ(std::ssize(laid.places), count);
        if (scale > 0) {
            EXPECT_EQ(laid.scale, scale);
        }
        EXPECT_LE(laid.scale, 1);
        for (int i = 0; i < count; ++i) {
            const widgets::Place& at = laid.places[i];
            EXPECT_FLOAT_EQ(at.width, card.x * laid.scale);
            EXPECT_GE(at.x - at.width / 2, area.x - area.width / 2 - 0.01f);
            EXPECT_LE(at.x + at.width / 2, area.x + area.width / 2 + 0.01f);
            EXPECT_GE(at.y - at.height / 2, area.y - area.height / 2 - 0.01f);
            EXPECT_LE(at.y + at.height / 2, area.y + area.height / 2 + 0.01f);
            if (i == 0) continue;
            const widgets::Place& before = laid.places[i - 1];
            // The next to the right in its row, or lower down at the start of a row.
            EXPECT_TRUE((at.y == before.y && at.x >= before.x + at.width) || at.y <= before.y - at.height) << i;
        }
    }
    // Eight at full size keep the four columns that they were drawn in.
    EXPECT_EQ(LayCards(8, area, card, gap, 4).places[4].x, LayCards(8, area, card, gap, 4).places[0].x);
    EXPECT_TRUE(LayCards(0, area, card, gap, 4).places.empty());
}

}  // namespace
}  // namespace orvanta::kit
