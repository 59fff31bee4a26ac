/*
 * Checks that the word on a text button differs enough from the button's colour in both the red
 * and the blue channel, for each crayon listed.
 */
#include "core/look/widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using Look = AppTest;

TEST_F(Look, AButtonsWordStandsOutOnEveryCrayonForBothEyes) {
    // Through the glasses one eye sees only the red channel, the other only the blue.
    constexpr float kLeast = 0.15f;
    Boot();
    Node canvas = widgets::ScreenCanvas(Node::Create("Buttons"));
    for (const Color crayon : {palette::kRed, palette::kOrange, palette::kYellow, palette::kGreen, palette::kTeal,
                               palette::kBlue, palette::kPurple, palette::kPink, palette::kBrown, palette::kGrey}) {
        // The empty braces stand for no click action, so that the crayon can follow as the last
        // argument.
        const Node button = widgets::TextButton(canvas, "Button", "开始", {0, 0, 320, 110}, {}, crayon).node();
        const Color word = button.Find("Text").Get<Text>().color;
        // The weaker channel decides: a word that differs by 0.5 in red but by 0.1 in blue fails.
        EXPECT_GE(std::min(std::abs(word.r - crayon.r), std::abs(word.b - crayon.b)), kLeast)
            << crayon.r << " " << crayon.g << " " << crayon.b;
    }
}

}  // namespace
}  // namespace orvanta
