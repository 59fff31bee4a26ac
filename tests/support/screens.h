#pragma once

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {

/// A screen on which a game is played and its pictures are looked at.
struct ScreenCase {
    Int2 size;
    bool english;
    int stage;
};

/// A whole-program test that runs once for each screen of `ScreensOf`; `SaveShot` names its pictures after them.
///
///     class FrogCrossing : public OnScreens {};
///     TEST_P(FrogCrossing, ...) { Enter("frog_crossing", GetParam().stage); ... }
///     INSTANTIATE_TEST_SUITE_P(Screens, FrogCrossing, ScreensOf(3, 4), NameOfScreen);
class OnScreens : public AppTest, public testing::WithParamInterface<ScreenCase> {
protected:
    OnScreens() {
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

/// 16:9 and 4:3, each in Chinese and in English, half of them in one stage and half in the other.
inline auto ScreensOf(int firstStage, int secondStage) {
    constexpr Int2 kWide{1920, 1080}, kSquare{1440, 1080};
    return testing::Values(ScreenCase{kWide, false, firstStage}, ScreenCase{kSquare, true, secondStage},
                           ScreenCase{kWide, true, secondStage}, ScreenCase{kSquare, false, firstStage});
}

inline std::string NameOfScreen(const testing::TestParamInfo<ScreenCase>& info) {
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

/// The frame's open game-over or level-complete card and a game's own account of the play stand side by side, each
/// whole on the screen, and only the card has buttons that a press reaches.
inline void ExpectBesideTheFrameCard(Node own) {
    const UIFrame& frame = *QZController::UI;
    const Node panel = frame.GameOverPanel.activeSelf() ? frame.GameOverPanel : frame.levelCompletePanel;
    ASSERT_TRUE(panel.activeSelf()) << "no card is open";
    ASSERT_TRUE(own.active()) << own.path();
    const Rect screen{{}, Screen::size()}, card = ScreenRect(panel.Find("Panel")), ours = ScreenRect(own);
    EXPECT_EQ(Intersection(card, screen), card) << "the card is cut off by the screen";
    EXPECT_EQ(Intersection(ours, screen), ours) << own.path() << " is cut off by the screen";
    EXPECT_FALSE(card.Overlaps(ours)) << own.path() << " and the card overlap";
    for (const Button* button : own.FindAllInTree<Button>())
        ADD_FAILURE() << button->node().path() << ": one set of buttons acts, the card's";
}

}  // namespace orvanta
