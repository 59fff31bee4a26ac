/*
 * Plays the fishing scene through the pointer: first a wrong catch, then a full level, the next
 * level, and the end of the play time. `Cast` aims ahead of moving fish, and the loops repeat it
 * because a cast may miss.
 */
#include "fishing_game.h"
#include "tests/support/app_test.h"

namespace orvanta::fishing_by_type {
namespace {

class FishingByType : public AppTest {
protected:
    FishingByType() {
        server().SetPlan({{.stage = 3, .seconds = 3600}});
        Enter("sjjx_fishing");
    }

    /// Casts where a fish that is, or is not, wanted will be when the hook gets there.
    void Cast(bool atWanted) {
        auto& game = The<FishingGame>();
        for (Fish* fish : game.fisher->sea.FindAllInTree<Fish>()) {
            const Vec2 at = ScreenPointOf(fish->node());
            // The hook sinks 300 units a second: a fish 300 below it at speed 150 is met one
            // second later, 150 further on.
            const float x = at.x + fish->moveSpeed * (ScreenPointOf(game.fisher->hook).y - at.y) / 300;
            if (!game.fisher->resting() || (fish->fishType == game.fishanswer()) != atWanted) continue;
            if (x > 50 && x < 1870) Tap(Vec2{x, 500});
        }
        Step(0.2f);
    }
};

TEST_F(FishingByType, WantedFishFinishALevelAndThePlayTimeEndsTheGame) {
    auto& game = The<FishingGame>();
    for (int i = 0; i < 200 && game.fisher->bait.childCount() == 0; ++i) Cast(false);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(ShowsText(" X 1"));
    // A full trip of 640 down and back takes under five seconds, so the hook is at rest again.
    Step(8);
    for (int i = 0; i < 700 && !game.goBtnNext.active(); ++i) {
        Cast(true);
        if (i == 5) SaveShot("fishing_by_type");
    }
    EXPECT_EQ(Score(), 3);

    Step(200);  // the play time waits for the button
    Tap("NextLevel");
    // Three points so far, and level 1 asks for min(1 + 0 + 3, 10) = 4 more.
    EXPECT_EQ(game.GoalText->text, "7");
    EXPECT_FALSE(game.fisher->resting());
    EXPECT_TRUE(ClockRuns());
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 180));
    EXPECT_TRUE(QZController::UI->GameOverPanel.active());
}

}  // namespace
}  // namespace orvanta::fishing_by_type
