#pragma once

#include "stereo/stereo_color.h"
#include "tests/support/app_test.h"
#include "treatment/alpha_manager.h"

namespace orvanta {

/// A patient whose right eye is dimmed to half, behind a red glass on the left and a blue one on the right.
class SimultaneousTest : public AppTest {
protected:
    SimultaneousTest() {
        options.size = Int2{1280, 720};
        server().AddCheck("simultaneousvisioncheck", "左眼被抑制", "对比度:0.5");
    }

    /// The most that an object changes any pixel for the left eye (x) and for the right eye (y).
    static Int2 ContrastOf(Node object) {
        const Bitmap with = Shot();
        object.Hide();
        const Bitmap without = Shot();
        object.Show();
        Int2 most{0};
        for (int y = 0; y < with.height(); y += 2)
            for (int x = 0; x < with.width(); x += 2) {
                const Pixel a = with.At(x, y), b = without.At(x, y);
                most = {std::max(most.x, std::abs(a.r - b.r)), std::max(most.y, std::abs(a.b - b.b))};
            }
        return most;
    }

    void ExpectForOneEye(Node object, SteroSide side) {
        StepFrames(2);
        const Int2 contrast = ContrastOf(object);
        const bool left = side == SteroSide::Left;
        EXPECT_GT(left ? contrast.x : contrast.y, 40) << object.path();
        EXPECT_EQ(left ? contrast.y : contrast.x, 0) << object.path();
    }

    /// Waits for the game-over panel, which lets no press through, and sees the score on the server.
    void ExpectEndWithin(float seconds, int score) {
        ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, seconds));
        EXPECT_TRUE(ShowsText("游戏结束"));
        const float contrast = AlphaManager::Alpha = 0.5f;
        for (int press = 0; press < 2; ++press) Tap(Vec2{60, 400});
        EXPECT_EQ(AlphaManager::Alpha, contrast);
        Leave();
        EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
    }
};

}  // namespace orvanta
