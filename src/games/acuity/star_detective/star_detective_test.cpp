#include "case.h"
#include "search.h"
#include "tests/support/app_test.h"

namespace orvanta::star_detective {
namespace {

using StarDetective = AppTest;

TEST_F(StarDetective, EveryLevelIsWonAndOpensTheNext) {
    Enter("stardetective");
    Tap("Role");
    EXPECT_TRUE(ShowsText("侦探小月"));
    for (int level = 1; level <= kLevels; ++level) {
        if (level == 4) SaveShot("star_detective_map");
        Tap("Level" + std::to_string(level));
        const auto targets = The<stardetectiveGame>().targets();
        for (const auto& target : targets) {
            if (level == 8 && &target == &targets[4]) {
                Step(1);
                SaveShot("star_detective");
            }
            Tap(target.thing);
        }
        Step(level == 1 ? 200 : 0.5f);  // waiting never turns a win into a loss
        Edata::load_stardetective();
        ASSERT_EQ(Edata::stardetective_level_max, level);
        Tap("LevelCompletePanel/Panel/Button");
    }
}

TEST_F(StarDetective, WrongTapsUseUpTheTime) {
    options.size = Int2{1024, 768};
    Enter("stardetective");
    Tap("Level1");
    Tap("tip");
    const Node thing = The<stardetectiveGame>().targets().front().thing;
    for (int tap = 0; tap < 9; ++tap) Tap(thing);  // once found, it counts as wrong
    EXPECT_TRUE(ClockRuns());
    Tap(thing);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Edata::stardetective_level_max, 0);
}

TEST_F(StarDetective, LeavingInALevelLosesItAndGoesBackToTheMap) {
    Enter("stardetective");
    Tap("Level1");
    const stardetectiveGame& game = The<stardetectiveGame>();
    Tap(game.targets().front().thing);
    // What the level's end shows, before the frame closes it as the game is left.
    bool gameOverShown = false, mapShown = false;
    const auto quit = QZController::UI->OnQuiteGame;
    QZController::UI->OnQuiteGame = [&] {
        quit();
        gameOverShown = QZController::UI->GameOverPanel.active() && ShowsText("游戏结束");
        mapShown = game.map.active() && !game.node().active();
    };
    Tap("QuitGame");
    EXPECT_TRUE(gameOverShown);
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_EQ(Edata::stardetective_level_max, 0);
}

}  // namespace
}  // namespace orvanta::star_detective
