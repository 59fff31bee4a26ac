#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/screen_space.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {

/// A screen and a language in which to look at a game.
struct ScreenLook {
    Int2 size;
    bool english;
};

/// 16:9 and 4:3, each in Chinese and in English.
inline auto ScreenLooks() {
    return testing::Values(ScreenLook{{1920, 1080}, false}, ScreenLook{{1920, 1080}, true},
                           ScreenLook{{1440, 1080}, false}, ScreenLook{{1440, 1080}, true});
}
inline std::string NameOfLook(const testing::TestParamInfo<ScreenLook>& info) {
    return fmt::format("{}x{}_{}", info.param.size.x, info.param.size.y, info.param.english ? "en" : "cn");
}

/// A game's test in each of `ScreenLooks`: `INSTANTIATE_TEST_SUITE_P(Looks, X, ScreenLooks(), NameOfLook)`.
template <class GameTest>
class InScreenLooks : public GameTest, public testing::WithParamInterface<ScreenLook> {
protected:
    InScreenLooks() {
        this->options.size = GetParam().size;
        if (GetParam().english) AppTest::UseEnglish();
    }
};

/// None of the game's rectangles lies over a slot or a button of the frame's top bar.
inline void ExpectClearOfTheFrame(const std::vector<Node>& ours) {
    for (const Node& side : {QZController::UI->LeftTop, QZController::UI->RightTop})
        for (const Node& slot : side.children()) {
            if (!slot.active()) continue;
            for (const Node& node : ours)
                EXPECT_FALSE(ScreenRect(node).Overlaps(ScreenRect(slot))) << node.path() << " over " << slot.path();
        }
}

}  // namespace orvanta
