#pragma once

#include "engine/ui/screen_space.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {

/// A screen on which a game is played and its pictures are looked at.
struct Screen {
    Int2 size;
    bool english;
    int stage;
};

/// A whole-program test that runs once for each screen of `ScreensOf`; `SaveShot` names its pictures after them.
///
///     class FrogCrossing : public OnScreens {};
///     TEST_P(FrogCrossing, ...) { Enter("frog_crossing", GetParam().stage); ... }
///     INSTANTIATE_TEST_SUITE_P(Screens, FrogCrossing, ScreensOf(3, 4), NameOfScreen);
class OnScreens : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    OnScreens() {
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

/// 16:9 and 4:3, each in Chinese and in English, half of them in one stage and half in the other.
inline auto ScreensOf(int firstStage, int secondStage) {
    constexpr Int2 kWide{1920, 1080}, kSquare{1440, 1080};
    return testing::Values(Screen{kWide, false, firstStage}, Screen{kSquare, true, secondStage},
                           Screen{kWide, true, secondStage}, Screen{kSquare, false, firstStage});
}

inline std::string NameOfScreen(const testing::TestParamInfo<Screen>& info) {
    return fmt::format("{}_{}", info.param.english ? "en" : "cn", info.param.size.x == 1920 ? "16x9" : "4x3");
}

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
