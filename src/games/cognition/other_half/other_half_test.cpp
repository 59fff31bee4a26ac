/*
 * Plays the puzzle through taps and simulated time, and checks its scores, its clock and what each
 * eye is shown. The helpers find the right option by sprite name rather than by the game's own
 * answer index, so a wrong deal would show up. WinLevel plays a whole round and leaves the next
 * one on screen, which lets the tests chain levels.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "halves_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"

namespace orvanta::other_half {
namespace {

class OtherHalf : public AppTest {
protected:
    OtherHalf() { options.size = Int2{1280, 720}; }

    static FindOtherHalfGameManager& Game() { return The<FindOtherHalfGameManager>(); }

    /// The shown options that do, or do not, complete the given half.
    static std::vector<Node> Options(bool right) {
        // The two halves of a picture share a name under different folders, so "left/crab" is
        // completed by "right/crab".
        const std::string wanted = Replace(Game().givenImage->sprite->name, "left/", "right/");
        std::vector<Node> found;
        for (const auto& option : Game().options)
            if (option.holder.active() && (option.picture->sprite->name == wanted) == right)
                found.push_back(option.holder);
        return found;
    }
    void WaitUntilSecondsLeft(int seconds) {
        ASSERT_TRUE(StepUntil([=] { return Game().secondsLeft() == seconds; }, 91));
    }
    void WinLevel() {
        ASSERT_EQ(Options(true).size(), 1u);
        Tap(Options(true)[0]);
        // Covers the 1 second of filling and the 1.2 seconds before the result.
        Step(2.6f);
        ASSERT_TRUE(ShowsText("恭喜闯关成功"));
        PressLevelButton();
    }
    /// The most that an object's rectangle takes from the ground's red, which the left eye sees, and from its blue.
    static Int2 Ink(const Bitmap& shot, Node node) {
        // Ink is measured as the darkest point of each channel against full brightness: a red of
        // 235 counts as 20, and an untouched ground gives 0.
        const Rect area = ScreenRect(node);
        Int2 ink{0};
        for (int y = area.min.y; y < area.max().y; ++y)
            for (int x = area.min.x; x < area.max().x; ++x)
                ink = glm::max(ink, Int2{255 - shot.At(x, y).r, 255 - shot.At(x, y).b});
        return ink;
    }
};

TEST_F(OtherHalf, EveryBoardIsWonWithMoreOptionsUntilAWrongPickEndsTheGame) {
    Enter("other_half", 3);
    // The bound is inclusive: 21 wins on 20 boards, so the last one is the first board come round
    // again.
    for (size_t level = 0; level <= std::size(kLevelInfos); ++level) {
        EXPECT_EQ(Options(false).size(), level < 6 ? 1u : level < 12 ? 2u : 3u);
        if (level == 15) SaveShot("half_3");
        ASSERT_NO_FATAL_FAILURE(WinLevel());
    }
    // Each of the 21 picks comes while 90 seconds are still showing, which is worth 90 / 30 + 1 =
    // 4 points.
    EXPECT_EQ(Score(), 84);
    Tap(Options(false)[0]);
    Tap(Options(true)[0]);  // too late
    Step(2.3f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_EQ(Preferences::GetInt("FindOtherHalf_TopScore"), 84);
}

TEST_F(OtherHalf, ThePickStopsTheTimeAndTheTimeStopsThePicks) {
    server().SetPlan({{.stage = 4, .seconds = 3600}});
    Enter("other_half", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("half_4");
    for (const auto& [secondsLeft, score] : {std::pair{30, 2}, {29, 3}, {1, 4}}) {
        WaitUntilSecondsLeft(secondsLeft);
        // Picks late within the second that is showing. At 1 second this leaves about 0.2 on the
        // clock, less than the reveal takes, so the win comes through only if the pick stopped the
        // time. The totals grow by 2, 1 and 1.
        Step(0.8f);
        WinLevel();
        EXPECT_EQ(Score(), score);
    }
    WaitUntilSecondsLeft(0);
    Tap(Options(true)[0]);
    Step(1.3f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    // Still hidden since InitLevel, which shows that the late tap never reached TryHalf.
    EXPECT_FALSE(Game().answerImage->node().active());
}

TEST_F(OtherHalf, TheLeftEyeSeesTheGivenHalfAndTheRightEyeTheOptionsOfThisDeal) {
    Enter("other_half", 0);
    // Round all the boards and into the first again, whose options then come anew.
    for (size_t level = 0; level <= std::size(kLevelInfos); ++level) {
        ASSERT_NO_FATAL_FAILURE(WinLevel());
        for (const auto& option : Game().options) {
            if (!option.holder.active()) continue;
            // The right eye looks at a node of its own, whose sprite has to follow the option's at
            // every new deal.
            ASSERT_EQ(option.picture->node().Get<Stero2D>().Right0.node.Get<Image>().sprite->name,
                      option.picture->sprite->name);
        }
    }
    Step(0.5f);
    SaveShot("half_0");
    const Bitmap shot = Shot();
    EXPECT_GT(Ink(shot, Game().question).x, 20);
    EXPECT_EQ(Ink(shot, Game().question).y, 0);
    for (int i = 0; i < 2; ++i) {
        const auto& option = Game().options[i];
        EXPECT_EQ(Ink(shot, option.holder).x, 0);
        EXPECT_GT(Ink(shot, option.holder).y, 20);
        EXPECT_EQ(option.picture->node().Get<Stero2D>().Right0.node.Get<Image>().sprite->name,
                  option.picture->sprite->name);
    }
}

TEST_F(OtherHalf, InStereopsisEachOptionFloatsNearerThanTheLast) {
    Enter("other_half", 2);
    Step(0.5f);
    SaveShot("half_2");
    const float cards = Game().question.Get<Stero2D>().offset;
    for (int i = 0; i < kOptions; ++i) {
        const auto& stereo = Game().options[i].picture->node().Get<Stero2D>();
        // The steps are 4, 8, 12 and 16 from the cards' own offset.
        EXPECT_EQ(stereo.offset, cards - 4 * (i + 1));
        // InitStero asks for the right side, yet in this stage both eyes must get the picture.
        EXPECT_EQ(stereo.steroSide, SteroSide::Both);
    }
}

}  // namespace
}  // namespace orvanta::other_half
