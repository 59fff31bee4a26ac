#include "number_picture.h"
#include "tests/support/app_test.h"

namespace orvanta::number_order {
namespace {

class NumberOrder : public AppTest {
protected:
    void TapNumber(int number) {
        for (Node label : The<NumberPicture>().numsParent.children())
            if (label.ChildAt(0).Get<Text>().text == std::to_string(number)) return Tap(label);
        FAIL() << "no " << number;
    }
};

TEST_F(NumberOrder, EveryPictureIsRevealedAndTheScoreAddsUp) {
    Enter("sjjx_caibilainshuzi");
    int total = 0;
    for (int picture = 0; picture < 8; ++picture) {
        const std::string entry = "Picture" + std::to_string(picture);
        Step(0.5f);
        if (picture == 3) SaveShot("number_order_choice");
        Tap(entry);
        TapNumber(1);
        EXPECT_EQ(Score(), total);
        const int count = The<NumberPicture>().numsParent.childCount();
        for (int number = 0; number < count; ++number) {
            TapNumber(number);
            if (picture == 4 && number == 8) SaveShot("number_order");
        }
        TapNumber(0);
        EXPECT_EQ(Score(), total += count);
        // The board counts the right taps in words of its own, beside the frame's score.
        EXPECT_TRUE(ShowsText(fmt::format("点对{}个", total)));
        EXPECT_EQ(std::ranges::count_if(Texts(), [](const std::string& text) { return text.find("得分") == 0; }), 1);
        Step(5.5f);
        EXPECT_FALSE(FindControl(entry));
    }
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 240));
    EXPECT_EQ(Score(), 220);
    // Not all the numbers were found in time: a loss, with no praise.
    Step(0.5f);
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！"));
    EXPECT_FALSE(ShowsText("你真棒！"));
}

}  // namespace
}  // namespace orvanta::number_order
