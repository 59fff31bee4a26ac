/*
 * Plays the balloon scene through the app, with taps, then with a gamepad, then with a training
 * plan that brings up the gratings. Scores are checked right after each shot, and the gratings are
 * measured in the pixels of a screenshot.
 */
#include "balloons.h"

#include "tests/support/app_test.h"

namespace orvanta::balloons {
namespace {

class Balloons : public AppTest {
protected:
    Balloons() { options.size = Int2{1280, 720}; }

    // Gives an empty node while no balloon is in the area, which lets `StepUntil` wait on it.
    static Node InView() {
        for (const BallAction* balloon : World::FindAll<BallAction>())
            if (Rect::Around({0, 0}, {14, 7}).Contains(Vec2(balloon->node().position()))) return balloon->node();
        return {};
    }
};

TEST_F(Balloons, HitsScoreUntilTheTimeIsUp) {
    Enter("sjcj_balloons");
    const float start = Time::elapsed();
    // Nothing can have crossed from the left yet, so this shot must miss and score nothing.
    TapWorld(Vec2{5, 0});
    EXPECT_EQ(Score(), 0);
    Step(8);
    SaveShot("balloons");
    for (int hit = 1; hit <= 5; ++hit) {
        ASSERT_TRUE(StepUntil([] { return bool(InView()); }, 30));
        TapWorld(InView().position());
        EXPECT_EQ(Score(), 2 * hit);
    }
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 125));
    // The clock's 120 s and the one second after zero make 121.
    EXPECT_NEAR(Time::elapsed() - start, 121, 0.5f);
}

TEST_F(Balloons, TheGamepadAimsAndShoots) {
    Enter("sjcj_balloons");
    Pad(0);
    const Node mark = The<Shooting>().mark.At(0, 0);
    PadAxisTo(PadAxis::X, 1);
    Step(0.5f);
    PadAxisTo(PadAxis::X, 0);
    // Half a second at 600 units a second is 300; the tolerance is about 0.04 s of travel.
    EXPECT_NEAR(mark.anchoredPosition().x, 300, 25);
    // Brings a balloon under the mark, so the shot does not depend on where one drifts.
    The<BallAction>().node().SetPosition(mark.position());
    Pad(0);
    EXPECT_EQ(Score(), 2);
}

TEST_F(Balloons, GratingsFollowTheTrainedEyeAndChangeTheirPattern) {
    server().AddCheck("visualchack", "", "左眼:0.4;右眼:0.1");
    server().SetPlan({{.stage = 4, .eyes = "右眼"}});
    Enter("sjcj_balloons");
    const Bitmap shot = Shot();
    const int row = shot.height() / 2 + 5;
    int edges = 0;
    // Counts the changes between dark and light along 800 pixels: bars 50 wide give 16, one more
    // or less by where the first begins.
    for (int x = 400; x < 1200; ++x) edges += (shot.At(x, row).r > 128) != (shot.At(x + 1, row).r > 128);
    EXPECT_NEAR(edges, 800 / 50.f, 1);  // the optotype of 0.1 is 50 pixels wide

    const Image& bars = The<Shooting>().node().Find("Gratings/Bars").Get<Image>();
    const auto first = bars.material;
    Step(14);
    EXPECT_EQ(bars.material, first);
    Step(1.1f);
    EXPECT_NE(bars.material, first);
}

}  // namespace
}  // namespace orvanta::balloons
