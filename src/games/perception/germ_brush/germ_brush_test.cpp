/*
 * Checks the germ game at three depths. Plain tests cover the rules for levels, spawns, popups,
 * the scrub and the pulse without a scene. The GermBrushRules tests open the scene in a test
 * world, where a recorded play shows what the game reported, and step it frame by frame. The
 * GermBrush tests then play through whole screens at several stages, with taps from the game's
 * bot, up to the saved record.
 */
#include "games/kit/bot.h"
#include "germ_game.h"
#include "rules.h"
#include "stereo/stereo_object.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::germ_brush {
namespace {

// Seconds are 60 + 30 per level and the target is 10 + 20 per level, so level 10 gives 360 and
// 210.
TEST(GermLevels, GiveThirtySecondsAndTwentyPointsMoreALevel) {
    const struct { int level, seconds, target; } cases[] = {{1, 90, 30}, {2, 120, 50}, {3, 150, 70}, {10, 360, 210}};
    for (const auto& [level, seconds, target] : cases) {
        EXPECT_EQ(LevelPlan{level}.seconds(), seconds);
        EXPECT_EQ(LevelPlan{level}.targetScore(), target);
    }
}

// Level 7 lies past both lists, so it shows that the kinds stop at 5 germs and 4 bubbles instead
// of running beyond the prefabs.
TEST(GermSpawns, AThirdAreBubblesAndEachLevelUnlocksOneMoreKindOfEach) {
    RandomSource random(3);
    for (const int level : {1, 2, 3, 7}) {
        std::set<int> germs, bubbles;
        int bubbleCount = 0;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i) {
            // The 5 and 4 are the counts of germ and bubble kinds on offer.
            const SpawnDraw draw = SpawnDraw::Of(level, 5, 4, random);
            (draw.bubble ? bubbles : germs).insert(draw.index);
            bubbleCount += draw.bubble;
            EXPECT_GE(draw.at.x, -530);
            EXPECT_LE(draw.at.x, 530);
            EXPECT_GE(draw.at.y, -400);
            EXPECT_LE(draw.at.y, 240);
        }
        // With 3000 draws the share strays from a third by about 0.009 as a standard deviation, so
        // 0.03 leaves ample room.
        EXPECT_NEAR(static_cast<float>(bubbleCount) / kDraws, 1 / 3.f, 0.03f);
        EXPECT_EQ(germs.size(), static_cast<size_t>(std::min(level, 5))) << level;
        EXPECT_EQ(bubbles.size(), static_cast<size_t>(std::min(level, 4))) << level;
    }
    for (int i = 0; i < 500; ++i) {
        const float wait = SpawnDraw::Wait(random);
        EXPECT_GE(wait, 1);
        EXPECT_LE(wait, 2);
    }
}

// Zero counts as not won, so it has neither a plus nor the winning colour.
TEST(GermPopups, ShowPointsWonWithAPlusAndOthersWithout) {
    const struct {
        int points;
        const char* text;
        bool won;
    } cases[] = {{3, "+3分", true}, {1, "+1分", true}, {0, "0分", false}, {-2, "-2分", false}};
    for (const auto& [points, text, won] : cases) {
        EXPECT_EQ(Popup::Of(points, "分").text, text);
        EXPECT_EQ(Popup::Of(points, "分").won, won);
    }
}

// Begin sets a new base height but keeps the direction of the strokes. The first scrub ends on an
// up stroke, so the next one opens going down, is already at its base and turns at once without
// moving.
TEST(GermScrub, RunsUpDownUpDownUpAndTheNextStartsWithAnEmptyDownStroke) {
    Scrub scrub;
    const auto run = [&scrub](float from) {
        scrub.Begin(from);
        std::vector<float> turnsAt;
        while (!scrub.done())
            if (!scrub.Step(1 / 60.f)) turnsAt.push_back(scrub.y - from);
        return turnsAt;
    };
    const std::vector<float> first = run(0);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_GE(first[0], 50);
    EXPECT_LE(first[1], 0);
    EXPECT_GE(first[4], 50) << "it ends high";
    const float high = scrub.y;
    const std::vector<float> second = run(high);
    EXPECT_EQ(second[0], 0) << "an empty down stroke";
    EXPECT_GE(second[1], 50);
    EXPECT_LE(second[4], 0) << "it ends low";
}

// One way takes 0.03 / 0.08 = 0.375 seconds, so the 600 frames, 10 seconds, hold about 26 turns. A
// frame moves the scale by about 0.0013, which the tolerance of 0.002 covers.
TEST(GermPulse, SwingsBetweenAQuarterAndALittleMore) {
    Pulse pulse;
    float least = 1, most = 0;
    int turns = 0;
    bool growing = true;
    for (int frame = 0; frame < 600; ++frame) {
        pulse.Step(1 / 60.f);
        least = std::min(least, pulse.currentScale);
        most = std::max(most, pulse.currentScale);
        turns += pulse.growing != growing;
        growing = pulse.growing;
    }
    EXPECT_NEAR(least, 0.25f, 0.002f);
    EXPECT_NEAR(most, 0.28f, 0.002f);
    EXPECT_GE(turns, 20) << "0.03 each way at 0.08 a second";
}

// Opens the game with the slots that it reports to, and gives the tests short ways to reach the
// manager and its items.
class GermBrushRules : public GameWorldTest {
protected:
    GermBrushRules() {
        play.slots = {kit::Slot::Time, kit::Slot::Score, kit::Slot::Target};
        // This data is static, so it is set before a test opens the scene and cleared in the
        // destructor, or it would carry over into other tests.
        QZController::checkData = AdjuectData{};
    }
    ~GermBrushRules() override { QZController::checkData.reset(); }

    static YCBWZGameManager& Game() { return *World::Find<YCBWZGameManager>(); }
    static std::vector<YCBWZGameItem*> Items() { return World::FindAll<YCBWZGameItem>(); }
    // Tells the kinds apart by the sign of the score, and returns null when none of that kind is
    // on the field.
    static YCBWZGameItem* First(bool germ) {
        for (YCBWZGameItem* item : Items())
            if ((item->score > 0) == germ) return item;
        return nullptr;
    }
    // The brush node is active just while it scrubs, and taps on items are ignored until it hides.
    static void WaitForTheBrush() {
        RunUntil([] { return !Game().yaShuaTrans.activeSelf(); }, 3);
    }
    /// Taps with the bot until `done`.
    void PlayUntil(const std::function<bool()>& done, float seconds) {
        // The bot gives no move while the brush is busy or no germ is up, so those frames just
        // pass. `done` is asked before each tap, at 60 frames a second.
        const kit::Bot& bot = *kit::BotOf("germ_brush");
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
            // The game's own labels read what the frame's slots read, at every frame.
            ASSERT_EQ(Game().timeText->text, play.shown.at(kit::Slot::Time)) << frame;
            ASSERT_EQ(Game().scoreText->text, ToText(play.result)) << frame;
            ASSERT_EQ(Game().targetText->text, play.shown.at(kit::Slot::Target)) << frame;
        }
    }
};

TEST_F(GermBrushRules, ALevelStartsWithItsTimeAndTargetAndItemsComeAndGoInFiveSeconds) {
    Open("germ_brush");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "30");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().targetText->text, "30");
    EXPECT_TRUE(Items().empty());
    // The first wait is 1 to 2 seconds, so 2.1 is enough for one item.
    ASSERT_TRUE(RunUntil([] { return !Items().empty(); }, 2.1f));
    const Node first = Items().front()->node();
    const float scale = first.localScale().x;
    EXPECT_GE(scale, 0.25f);
    // At 0.08 a second this grows the scale by about 0.024, short of the 0.375 seconds at which it
    // would turn back.
    RunSeconds(0.3f);
    EXPECT_NE(first.localScale().x, scale) << "it pulses";
    // Together with the 0.3 above this makes 5.1 seconds, just past the item's lifetime of 5.
    RunSeconds(4.8f);
    EXPECT_FALSE(first) << "gone by itself";
    for (YCBWZGameItem* item : Items()) {
        EXPECT_EQ(item->score, item->node().name() == "germ_green(Clone)" ? 1 : -1) << "level 1: the first of each";
    }
}

TEST_F(GermBrushRules, ATapScrubsTheItemAwayForItsPointsAndATapDuringAScrubDoesNothing) {
    Open("germ_brush");
    // Two waits take at most 4 seconds and an item lives for 5, so the first is still there when
    // the second comes.
    ASSERT_TRUE(RunUntil([] { return Items().size() >= 2; }, 5));
    YCBWZGameItem& item = *Items()[0];
    const Node other = Items()[1]->node();
    // Points and place are read before the tap, because the tap destroys the item.
    const int points = item.score;
    const Vec2 at = item.node().anchoredPosition();
    Tap(item.node());
    EXPECT_EQ(play.result, points);
    EXPECT_TRUE(Game().yaShuaTrans.activeSelf());
    EXPECT_NEAR(Game().yaShuaTrans.anchoredPosition().x, at.x, 0.01f);
    // The picture's angle is drawn at random from 45 up to but not including 135.
    const float angle = Game().yaShuaTrans.Find("Picture").angle();
    EXPECT_GE(angle, 45);
    EXPECT_LT(angle, 135);
    const Text* popup = nullptr;
    for (const Text* text : World::FindAll<Text>())
        if (text->node().name() == "ScorePopup(Clone)") popup = text;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text, points > 0 ? "+1分" : "-1分");
    EXPECT_EQ(popup->color, points > 0 ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1}));

    // The second item must survive and the score must stay, since a tap during a scrub returns
    // before it does anything.
    Tap(other);
    EXPECT_EQ(play.result, points) << "the brush is busy";
    EXPECT_TRUE(other);
    WaitForTheBrush();
    RunSeconds(0.6f);
    EXPECT_TRUE(std::ranges::none_of(World::FindAll<Text>(), [](const Text* text) {
        return text->node().name() == "ScorePopup(Clone)";
    })) << "the popup lasts half a second";
}

TEST_F(GermBrushRules, ABubbleTakesTheScoreBelowZero) {
    Open("germ_brush");
    // At least 14 items come in 30 seconds and about a third are bubbles, so one is all but sure
    // to appear.
    ASSERT_TRUE(RunUntil([] { return First(false) != nullptr; }, 30));
    Tap(First(false)->node());
    EXPECT_EQ(play.result, -1);
    EXPECT_EQ(Game().scoreText->text, "-1");
}

TEST_F(GermBrushRules, ReachingTheTargetWinsTheLevelAtOnceAndTheNextHasMoreOfEverything) {
    Open("germ_brush");
    PlayUntil([this] { return play.levelPanel.has_value() || play.gameOvers > 0; }, 90);
    ASSERT_TRUE(play.levelPanel);
    // Level 1 has only the germ worth 1 and the bot leaves bubbles alone, so the score meets the
    // target exactly.
    EXPECT_EQ(play.result, 30);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "恭喜过关\n下一关难度会增加哦！继续游戏吧！");
    EXPECT_TRUE(play.trainingClock) << "the training clock keeps running";
    const std::string time = play.shown.at(kit::Slot::Time);
    RunSeconds(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), time) << "the level's clock stopped";
    const size_t left = Items().size();
    play.PressPanelButton();
    // One frame lets the destruction of the old items take effect. The new spawner waits at least
    // a second, so the field must be empty here.
    RunFrames(1);
    EXPECT_LE(Items().size(), left);
    EXPECT_TRUE(Items().empty()) << "those left from the last level go";
    EXPECT_EQ(Game().curLevel(), 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "50");
    EXPECT_EQ(play.result, 0) << "each level's score starts afresh";
    std::set<int> scores;
    PlayUntil(
        [&] {
            // PlayUntil calls this before each tap, so an item is noted before the bot can remove
            // it. Level 2 unlocks two kinds of each, hence the four scores expected below.
            for (const YCBWZGameItem* item : Items()) scores.insert(item->score);
            return play.levelPanel.has_value();
        },
        120);
    EXPECT_EQ(scores, (std::set<int>{-2, -1, 1, 2}));
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(GermBrushRules, TheTimeRunningOutEndsTheGameAndTheSpawnerStops) {
    Open("germ_brush");
    // The clock counts whole seconds, so at 89.5 it still shows 1, and the last tick comes within
    // the next 0.6.
    RunSeconds(89.5f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(Game().curTime(), 0);
    // Longer than an item lives, so even one that came just before the end is gone, and a new one
    // would mean that the spawner still runs.
    RunSeconds(5.1f);
    EXPECT_TRUE(Items().empty()) << "no more after the end";
}

// The same game on real screens, once for each combination of screen and stage.
class GermBrush : public OnScreens {
protected:
    static YCBWZGameManager& Game() { return The<YCBWZGameManager>(); }
};

TEST_P(GermBrush, IsPlayedToTheNextLevelThenToTheEnd) {
    Enter("germ_brush", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("germ_brush");
    // Three items at once give a sample of sides to check, and they can share the field because
    // waits are at most 2 seconds against a life of 5.
    ASSERT_TRUE(StepUntil([] { return World::FindAll<YCBWZGameItem>().size() >= 3; }, 15));
    std::set<SteroSide> sides;
    for (const YCBWZGameItem* item : World::FindAll<YCBWZGameItem>())
        sides.insert(item->node().Get<Stero2D>().steroSide);
    // The manager gives the picture its side and offset when the spawner starts, so this reads
    // what the level set.
    const Stero2D& brush = Game().yaShuaTrans.Find("Picture").Get<Stero2D>();
    if (GetParam().stage == 0) {
        EXPECT_EQ(brush.steroSide, SteroSide::Left);
        EXPECT_FALSE(sides.contains(SteroSide::Both));
    }
    if (GetParam().stage == 2) {
        EXPECT_LT(brush.offset, 0);
        // Items take the level's one offset, so they lie at the same disparity as the brush.
        EXPECT_EQ(World::FindAll<YCBWZGameItem>().front()->node().Get<Stero2D>().offset, brush.offset);
    }
    SaveShot("germ_brush_play");
    bool shot = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            // The shot is taken once, with the brush out and a few points scored, so that it shows
            // the game in full swing.
            if (!shot && Game().yaShuaTrans.activeSelf() && Game().curScore() >= 4) {
                SaveShot("germ_brush_scrub");
                shot = true;
            }
            // The level number rises as soon as the target is reached, before the panel's button
            // is pressed.
            return Game().curLevel() == 2;
        },
        100));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level passed" : "恭喜过关"));
    // The panel keeps taps from the items behind it.
    const int score = Score();
    for (YCBWZGameItem* item : World::FindAll<YCBWZGameItem>()) Tap(item->node());
    EXPECT_EQ(Score(), score);
    SaveShot("germ_brush_level");
    Tap("Panel/Button");
    EXPECT_EQ(Score(), 0);
    // Nothing is tapped in level 2, so its 120 seconds run out with the score at 0, and 125 leaves
    // a margin.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 125));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    SaveShot("germ_brush_over");
    const int last = Game().curScore();
    EXPECT_EQ(Score(), last) << "the record carries the last level's score";
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), last);
}

INSTANTIATE_TEST_SUITE_P(Screens, GermBrush, ScreensOf(0, 2), NameOfScreen);
// The stage goes into the name because test names must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Acuity, GermBrush, ScreensOf(3, 4), [](const testing::TestParamInfo<ScreenCase>& info) {
    return fmt::format("{}_stage{}", NameOfScreen(info), info.param.stage);
});

}  // namespace
}  // namespace orvanta::germ_brush
