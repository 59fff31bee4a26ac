/*
 * Checks the outlines as data and then the game played to its end. The first tests feed rows and
 * picture names straight to ReadOutline and CheckPictures, without starting the app. The others
 * enter the real scene, where a star counts as waiting while its Twinkle is live, and click
 * through the pictures by tapping whichever star waits.
 */
#include "reveal_picture.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"

namespace orvanta::Games_tss_008 {
namespace {

TEST(RevealPictureOutlines, AnOutlineWhosePictureTheBundleLacksIsRefusedNamingTheFileAndTheLevel) {
    const std::set<std::string> bundle{"picture_star", "picture_cat"};
    const auto has = [&bundle](const std::string& sprite) { return bundle.contains(sprite); };
    const Outline star{.name = "star"}, cat{.name = "cat"}, fox{.name = "fox"};
    EXPECT_NO_THROW(kit::CheckPictures("levels/outlines", std::vector{star, cat}, PicturesOf, has));
    // Levels are counted from 1 in the message, so the fox, second in the list, is level 2.
    const std::pair<std::vector<Outline>, const char*> wrong[] = {
        {{star, fox}, "levels/outlines: level 2: there is no picture picture_fox"},
    };
    for (const auto& [outlines, problem] : wrong)
        EXPECT_THAT([&] { kit::CheckPictures("levels/outlines", outlines, PicturesOf, has); },
                    testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem)))
            << problem;
}

TEST(RevealPictureOutlines, AnOutlineHoldsThreeToTwentyFiveDotsOnThePicture) {
    // The dots run down a diagonal that stays on the picture even for 26 of them, where the last
    // is 750,50. So it is the number of dots alone that gets a row refused.
    const auto dots = [](int count) {
        std::string text = "star";
        for (int i = 0; i < count; ++i) text += fmt::format(" {},{}", 30 * i, 800 - 30 * i);
        return text;
    };
    // 25 is the limit that follows from the sizes: a rim of 4 * 800 pixels holds 25 stars of 128
    // side by side. The last three rows try the edges, where 0 and 800 still belong to the picture
    // while -1 and 801 do not.
    ExpectRowsRead(ReadOutline, {
                                    {dots(3), true},
                                    {dots(2), false},
                                    {dots(25), true},
                                    {dots(26), false},
                                    {"star 0,0 800,800 0,800", true},
                                    {"star 0,0 800,801 0,800", false},
                                    {"star -1,0 800,800 0,800", false},
                                });
}

class RevealPicture : public AppTest {
protected:
    RevealPicture() { options.size = Int2{1280, 720}; }

    static Node WaitingStar() {
        for (const Twinkle* twinkle : World::FindAll<Twinkle>())
            if (twinkle->live()) return twinkle->node();
        // An empty node says that no star waits, which ends the loop over the dots of a picture.
        return {};
    }
};

TEST_F(RevealPicture, NoStarLiesOverTheTip) {
    Enter("reveal_picture");
    const Rect tip = ScreenRect(World::Find("Canvas/Tip"));
    for (const Twinkle* twinkle : World::FindAll<Twinkle>()) EXPECT_FALSE(ScreenRect(twinkle->node()).Overlaps(tip));
    // Goes through the tree rather than by component, so that dots still hidden, and pictures not
    // yet played, are measured as well.
    for (const Node picture : World::Find("Canvas/Pictures").children()) {
        for (const Node dot : picture.Find("PointGroup").children()) {
            EXPECT_FALSE(ScreenRect(dot.Find("Star")).Overlaps(tip)) << picture.name();
            EXPECT_TRUE(Rect({}, Screen::size()).Encloses(ScreenRect(dot.Find("Star")))) << picture.name();
        }
    }
}

TEST_F(RevealPicture, EveryPictureCanBeRevealedAndTheLastOneCountsToo) {
    constexpr int kPictures = 10;
    Enter("reveal_picture");
    EXPECT_TRUE(ClockRuns());
    // Wastes 100 seconds on the first picture, which therefore brings 1694 where the others bring
    // 1794.
    Step(100);
    for (int picture = 0; picture < kPictures; ++picture) {
        for (int dot = 0; const Node star = WaitingStar(); ++dot) {
            if (picture == 7 && dot == 8) SaveShot("reveal_picture");
            Tap(star);
            // The tap must have lit this star: either another one waits now or none does.
            ASSERT_NE(WaitingStar(), star);
        }
        if (picture == kPictures - 1) SaveShot("reveal_picture_shown");
        const int before = Score();
        // EndPicture waits 3 and then 2 seconds before it adds the score, so 5.1 gets just past
        // that and into the next picture.
        Step(5.1f);
        EXPECT_NEAR(Score() - before, picture == 0 ? 1694 : 1794, 2);
    }
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("你真棒！")) << "every picture revealed is a win";
    const int score = Score();
    Leave();
    // The record sent on leaving has to hold the last picture's points too.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

}  // namespace
}  // namespace orvanta::Games_tss_008
