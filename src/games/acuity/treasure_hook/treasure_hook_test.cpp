/*
 * Checks the rules for level rows on short texts, then plays the real scene through taps and keys.
 * The fixture's helpers build on one another: `Grab` aims and lowers the hook, `Haul` waits until
 * it is back, and `WinLevel` repeats the two until the game stops its own frames. They follow
 * `GameManage` by its state and its enabled flag.
 */
#include <gmock/gmock.h>

#include "treasure_hook.h"

#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"
#include "treatment/scene_manager.h"

namespace orvanta::treasure_hook {
namespace {

TEST(TreasureLevels, ALevelWorthLessThanItsTargetOrWithATreasureAtTheHookIsRefused) {
    const auto load = [](std::string_view text) {
        const auto levels = kit::ReadLevelText("levels/treasures", text, ReadLevel);
        CheckLevels("levels/treasures", levels);
        return levels.size();
    };
    // 120 and 140 to win: the mouse's -1000 and the bomb's nothing count for nothing. At 2 lengths a small gold
    // stands clear of the hook.
    EXPECT_EQ(load("BigGold -50 8, Gold 0 8, Mouse 20 8\nSmallGold 0 2, Diamond 10 8, boom 30 5"), 2u);
    // The first row adds up to 80 + 20 + 5 = 105. In the second text the first level passes with
    // 200, and the second has 80 + 40 = 120. In the third a big gold at length 2 is 0.7 from the
    // hook but needs 0.84; column 26 is just past the row's 25 characters, as the check follows
    // the reading of the treasure.
    for (const auto& [text, problem] : {
             std::pair{"BigGold -50 8, SmallGold 10 8, Rock 20 8\nDiamond 0 9",
                       "levels/treasures: level 1: its treasures are worth 105, less than its target of 120"},
             {"Diamond 0 9\nBigGold 0 8, Gold 10 8, Mouse 20 8, boom 30 5",
              "levels/treasures: level 2: its treasures are worth 120, less than its target of 140"},
             {"Diamond 0 9, BigGold 30 2", "levels/treasures:1:26: a treasure touches the hook at rest"},
         })
        EXPECT_THAT([&] { load(text); }, testing::ThrowsMessage<kit::LevelError>(testing::StrEq(problem))) << text;
}

TEST(TreasureLevels, ATreasureLiesOnTheViewHaloAndAllAndALevelBuriesAtMostEighteen) {
    std::string eighteen = "Rock -60 8";
    // The angles run from -60 to -60 + 7 * 17 = 59, so each rock is within the swing and only the
    // count can refuse the nineteenth.
    for (int i = 1; i < 18; ++i) eighteen += fmt::format(", Rock {} 8", -60 + 7 * i);
    // For a big gold straight down, 11.37 lengths put the halo's lower edge at 3.6 - 7.959 - 1.04
    // = -5.399, and 11.38 at -5.406; the edge of the view lies between them.
    ExpectRowsRead(ReadLevel, {
                                  {"BigGold 0 11.37", true},
                                  {"BigGold 0 11.38", false},
                                  {"BigGold 60 14.11", true},
                                  {"BigGold -60 14.13", false},
                                  {eighteen, true},
                                  {eighteen + ", Rock 60 8", false},
                              });
}

class TreasureHook : public AppTest {
protected:
    TreasureHook() {
        options.size = Int2{1280, 720};
        server().SetPlan({{.stage = 4, .seconds = 3600}});
    }

    static GameManage& Game() { return SceneManager::game_curr.Get<GameManage>(); }
    static int PointsOf(Node object) { return object.Get<Treasure>().points; }

    void Grab(Node object) {
        const Vec3 way = Normalized(object.position() - Game().arm.position());
        // The rope hangs along the arm's downward axis. The tolerance of 0.02 is about 1.1 degrees
        // to either side, which the arm at 60 degrees a second takes some 0.04 seconds to cross,
        // so longer frames could step over it.
        ASSERT_TRUE(StepUntil([&] { return glm::distance(way, -Game().arm.up()) < 0.02f; }));
        // The middle of the screen, away from the bomb's button, where a tap would not lower the
        // hook.
        Tap(Vec2{640, 300});
        ASSERT_TRUE(StepUntil([] { return Game().state() == GameManage::State::Shorten; }));
    }

    void Haul() {
        ASSERT_TRUE(StepUntil([] { return Game().state() == GameManage::State::Rock; }));
        StepFrames();
    }

    void WinLevel() {
        while (Game().enabled()) {
            // The most valuable goes first, so mice come last. A fatal failure only leaves the
            // helper it occurs in; the wrapper makes it end this loop too.
            ASSERT_NO_FATAL_FAILURE(Grab(std::ranges::max(Game().treasures.children(), {}, PointsOf)));
            ASSERT_NO_FATAL_FAILURE(Haul());
        }
    }

    void NextLevel() {
        Step(1);
        Tap(QZController::UI->levelCompletePanel.FindInTree<Button>()->node());
        Step(0.5f);
    }
};

TEST_F(TreasureHook, EveryLevelCanBeWon) {
    Enter("sjcj_zhuabao");
    for (int level = 1; level <= 10; ++level) {
        if (level == 7) SaveShot("treasure_hook");
        ASSERT_NO_FATAL_FAILURE(WinLevel()) << level;
        ASSERT_EQ(Time::scale, level < 10 ? 1 : 0) << level;
        if (level < 10) NextLevel();
    }
    // 120 + 140 + ... + 300 is 10 * (120 + 300) / 2 = 2100, and each level ends at its target or
    // above.
    EXPECT_GE(Score(), 2100);  // the sum of the targets
    EXPECT_TRUE(ShowsText("你真棒！"));
}

TEST_F(TreasureHook, ABombSavesFromACatchAndTimeRunsOut) {
    Enter("sjcj_zhuabao");
    // The game starts with one bomb. It is spent here on a rock, whose 5 points are then never
    // added.
    Grab(Game().treasures.Find("Rock"));
    Tap("Bomb");
    Haul();
    EXPECT_EQ(Score(), 0);
    WinLevel();
    NextLevel();
    Grab(Game().treasures.Find("Mouse"));
    PressKey(Key::W);  // there is none left
    Haul();
    EXPECT_EQ(Score(), -1000);
    // Levels after the first last 60 seconds, part of which has already gone, so this wait is long
    // enough.
    EXPECT_TRUE(StepUntil([] { return Time::scale == 0; }, 60));
}

TEST_F(TreasureHook, ItsBackgroundShowsEightPatternsInTurn) {
    Enter("sjcj_zhuabao");
    const Image& bars = Game().node().Find("Gratings/Bars").Get<Image>();
    const auto first = bars.material;
    std::set<const Shader*> patterns;
    // One second in, each sample falls well between two changes. The last step ends at 1 + 8 * 15
    // = 121 seconds, when the first pattern is due again and the first level's 180 seconds are not
    // yet over.
    Step(1);
    for (int i = 0; i < 8; ++i) {
        patterns.insert(&bars.material->shader());
        EXPECT_EQ(bars.material->GetFloat("_E"), SteroController::bandWidth);
        Step(15);
    }
    EXPECT_EQ(patterns.size(), 8u);
    EXPECT_EQ(bars.material, first);
}

}  // namespace
}  // namespace orvanta::treasure_hook
