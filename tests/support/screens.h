#pragma once

#include "tests/support/app_test.h"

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

/// 16:9 in Chinese in one stage, and 4:3 in English in another.
inline auto ScreensOf(int wideStage, int squareStage) {
    return testing::Values(Screen{{1920, 1080}, false, wideStage}, Screen{{1440, 1080}, true, squareStage});
}

inline std::string NameOfScreen(const testing::TestParamInfo<Screen>& info) {
    return info.param.english ? "en_4x3" : "cn_16x9";
}

}  // namespace orvanta
