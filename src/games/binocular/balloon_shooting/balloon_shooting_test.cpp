/*
 * Plays both shooting scenes with simulated pointer, gamepad and gaze, and checks the score, the
 * contrast, the eyes' parts and the clocks. Targets come at random places and times, so the tests
 * wait for one to drift into reach instead of counting on a fixed position.
 */
#include "core/gaze/eye_tracer.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "shooting_games.h"
#include "tests/support/simultaneous_test.h"

namespace orvanta::Games_tss_005 {
namespace {

class BalloonShooting : public SimultaneousTest {
protected:
    const Vec2 kEmptySky{30, 560};

    // In these scenes only the targets have a body, so finding bodies finds them under either
    // name. The rectangle keeps out those still below the view or near its edge, where a tap could
    // miss them.
    Node AwaitTarget() {
        Node target;
        EXPECT_TRUE(StepUntil([&] {
            for (const Body2D* body : World::FindAll<Body2D>())
                if (Rect::Around({0, 0}, {12, 6}).Contains(body->node().position())) target = body->node();
            return bool(target);
        }));
        return target;
    }

    // Three hits at 5 points make the 15 that both callers expect at the end; the miss costs
    // contrast but no points.
    void MissOnceAndHitThrice() {
        Tap(AwaitTarget());
        const float contrast = AlphaManager::Alpha;
        for (int press = 0; press < 2; ++press) Tap("StopTips");
        EXPECT_EQ(AlphaManager::Alpha, contrast) << "a press on the frame is no shot";
        Tap(kEmptySky);
        EXPECT_FLOAT_EQ(AlphaManager::Alpha, contrast - 0.05f);
        for (int hit = 0; hit < 2; ++hit) Tap(AwaitTarget());
        Step(0.2f);
        SaveShot(SceneName());
    }
};

TEST_F(BalloonShooting, BalloonsShrinkAndAreShotUntilTimeIsUp) {
    Enter("tss_happyshooting");
    const Node balloon = AwaitTarget();
    ExpectForOneEye(balloon, SteroSide::Right);
    PointerMove(kEmptySky);
    ExpectForOneEye(The<MainAction>().MiaoZhunQi, SteroSide::Left);
    const float size = balloon.localScale().x;
    Step(1);
    // If the shrinking is even, one second out of 14 takes about 7 percent, just more than the 5
    // asked for here. The right eye's copy is measured, as that is what the patient sees.
    EXPECT_LT(balloon.Get<Stero2D>().Right0.node.localScale().x, size * 0.95f);
    Step(5);
    MissOnceAndHitThrice();
    ExpectEndWithin(185, 15);
}

TEST_F(BalloonShooting, AGazeHitsButNeverMisses) {
    Enter("tss_happyshooting");
    QZEyeTracer::Report(kEmptySky);
    QZEyeTracer::Report(ScreenPointOf(AwaitTarget()));
    StepFrames(10);
    EXPECT_EQ(Score(), 5);
    // A miss charged for the glance at the empty sky would have left 0.45.
    EXPECT_EQ(AlphaManager::Alpha, 0.5f);
}

TEST_F(BalloonShooting, TheGamepadSteersAndShoots) {
    Enter("tss_happyshooting");
    Pad(0);
    const Node crosshair = The<MainAction>().MiaoZhunQi;
    const float x = crosshair.position().x;
    PadAxisTo(PadAxis::X, 1);
    Step(1);
    // Full tilt for one second, at 4 units per second.
    EXPECT_NEAR(crosshair.position().x, x + 4, 0.2f);
    PadAxisTo(PadAxis::X, 0);
    // Placed by hand, so that the shot tests the button and not the aim.
    crosshair.SetPosition(Vec2(AwaitTarget().position()));
    Pad(0);
    EXPECT_EQ(Score(), 5);
}

TEST_F(BalloonShooting, BubblesSwapTheEyesAndLastTenMinutes) {
    // Longer than the 600 seconds of the game, so that its own clock can end it.
    server().SetPlan({{.stage = 0, .seconds = 900}});
    Enter("tss_sheqiqiu");
    EXPECT_FALSE(Screen::cursorVisible);
    ExpectForOneEye(AwaitTarget(), SteroSide::Left);
    PointerMove(kEmptySky);
    ExpectForOneEye(The<Tss_003_MainAction>().miaozhunjing_obj, SteroSide::Right);
    Step(8);
    // The sea's clock and the frame's read differently: minutes and seconds, and seconds.
    const std::string frameTime = QZController::UI->TimeText.Find("Value").Get<Text>().text;
    const int left = ParseInt(frameTime).value_or(0);
    // About 12 of the 600 seconds are gone: the 8 above and the wait for the first bubble, which
    // varies, hence the tolerance.
    EXPECT_NEAR(left, 588, 2);
    EXPECT_EQ(The<Tss_003_MainAction>().timeText->text, fmt::format("{}:{:02}", left / 60, left % 60));
    // The sea's clock must not repeat the frame's plain count, so that text is found once.
    EXPECT_EQ(std::ranges::count(Texts(), frameTime), 1);
    SaveShot("tss_sheqiqiu_clock");
    MissOnceAndHitThrice();
    ExpectEndWithin(610, 15);
}

}  // namespace
}  // namespace orvanta::Games_tss_005
