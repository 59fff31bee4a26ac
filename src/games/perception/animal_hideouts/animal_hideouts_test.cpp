/*
 * Checks the recall game on three levels: the bare rules, the game component in a test world, and
 * the whole app on its screens. The rule tests call the functions directly with chosen numbers.
 * The world tests open the scene, let scene time pass and tap hiding places, reading the expected
 * place from the game's own recall so that random orders do not matter. Their waits follow the
 * game's routines: peeks, a hint, the taps, then the level panel whose button starts the next
 * turn. Score and progress carry over between turns, so later checks in a test build on earlier
 * ones.
 */
#include "core/panels/timer.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "hideout_game.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::animal_hideouts {
namespace {

TEST(AnimalHideoutsRules, EachTurnShowsDistinctPlacesOneMoreThanTheLevelUpToThePlacesThereAre) {
    RandomSource random(11);
    for (int seed = 0; seed < 300; ++seed) {
        // Levels 0 to 11 cross the cap: level 7 already uses all 8 places, and level 11 still
        // gives 8 rather than 12.
        const int level = seed % 12;
        const std::vector<int> order = DrawOrder(level, 8, random);
        ASSERT_EQ(std::ssize(order), std::min(level + 1, 8)) << level;
        const std::set<int> distinct(order.begin(), order.end());
        EXPECT_EQ(distinct.size(), order.size());
        EXPECT_TRUE(std::ranges::all_of(order, [](int place) { return place >= 0 && place < 8; }));
    }
    // Every place can come first.
    std::set<int> firsts;
    // With 8 places and 200 deals, an even draw would miss some place about twice in a hundred
    // billion runs, so a gap here means that the draw is skewed.
    for (int deal = 0; deal < 200; ++deal) firsts.insert(DrawOrder(0, 8, random)[0]);
    EXPECT_EQ(firsts.size(), 8u);
}

TEST(AnimalHideoutsRules, AnimalsStayOutShorterFromLevelSixAsTheTemplatesTimeSays) {
    struct Case {
        int level, curTime;
        float seconds;
    };
    // From level 6 on, the cut is (curTime - 5) / 10 but at least 1. A curTime of 20 cuts 1.5 and
    // leaves 0.1 s; 30 would cut 2.5, and the stay is held at 0. Level 5 ignores curTime, even at
    // 40.
    for (const Case& c : {Case{0, 0, 1.6f}, Case{5, 40, 1.6f}, Case{6, 0, 0.6f}, Case{9, 15, 0.6f}, Case{6, 20, 0.1f},
                          Case{6, 30, 0}}) {
        EXPECT_NEAR(ShowSeconds(c.level, c.curTime), c.seconds, 1e-6f) << c.level << " " << c.curTime;
    }
}

TEST(AnimalHideoutsRules, EveryThirdCleanTurnAddsAnAnimalAndASpoiledOneCountsNothing) {
    Progress progress;
    // The spoiled turns neither add to the count nor reset it: two clean ones among five leave 2.
    // The next clean turn makes 3, which raises the level and starts the count again at 0.
    for (const bool clean : {true, false, true, false, false}) progress.TurnEnded(clean);
    EXPECT_EQ(progress.level, 0);
    EXPECT_EQ(progress.passed, 2);
    progress.TurnEnded(true);
    EXPECT_EQ(progress.level, 1);
    EXPECT_EQ(progress.passed, 0);
}

TEST(AnimalHideoutsRules, AWrongTapSpoilsTheTurnButEachPositionStillGetsItsTap) {
    // The order has three different places, so the second tap on 3 is measured against 5 and is
    // wrong, while the tap on 1 is right again for the last position.
    Recall recall({3, 5, 1});
    EXPECT_TRUE(recall.Tap(3));
    EXPECT_FALSE(recall.Tap(3));  // the same place again answers the next position
    EXPECT_FALSE(recall.clean());
    EXPECT_FALSE(recall.done());
    EXPECT_TRUE(recall.Tap(1));
    EXPECT_TRUE(recall.done());
    EXPECT_FALSE(recall.clean());
}

class AnimalHideoutsGame : public GameWorldTest {
protected:
    AnimalHideoutsGame() {
        play.slots = {kit::Slot::Score};
        // The best score is stored outside the scene, so it is set to 0 before each test;
        // otherwise an earlier test's best would show up in the panel's message.
        Preferences::SetInt(JYZXMGameManager::kBestKey, 0);
    }
    static JYZXMGameManager& Game() { return *World::Find<JYZXMGameManager>(); }
    /// A pop's last place is the one of its last step before it is over, at most one step short of the top.
    static void ExpectPoppedUp(Node animal) {
        constexpr float kTop = JYZXMGameManager::kHiddenY + JYZXMGameManager::kPopRise;
        EXPECT_LT(animal.anchoredPosition().y, kTop);
        // The top is -20 and one step of 0.02 s covers 8.4 units. The pop's last step is at f =
        // 0.96, which puts the animal at -25.6, between -28.4 and the top.
        EXPECT_GE(animal.anchoredPosition().y, kTop - JYZXMGameManager::kPopRise * 3 * 0.02f);
    }
    static void TapPlace(int place) { Tap(Game().maoParentBtnList[place]); }
    // The next place along, wrapping from 7 to 0, so it always differs from the expected one. Like
    // expected(), it may be called only while the turn has positions left.
    static int Wrong() { return (Game().recall().expected() + 1) % std::ssize(Game().maoParentBtnList); }
    /// Waits for taps and answers every position of the order, rightly or not.
    void Answer(const std::vector<bool>& rights) {
        // A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(RunUntil([] { return Game().isStartFind(); }));
        for (const bool right : rights) TapPlace(right ? Game().recall().expected() : Wrong());
    }
};

TEST_F(AnimalHideoutsGame, TheAnimalPeeksOutThenTapsAreTakenAndARightOneScoresAndBringsItOut) {
    Open("animal_hideouts");
    ASSERT_EQ(Game().recall().order().size(), 1u);
    const int place = Game().recall().order()[0];
    const Node animal = Game().maoTransList[place];
    EXPECT_TRUE(animal.active());
    TapPlace(place);  // too early: the animal is still showing
    // The rise takes 17 fixed steps, 0.34 s, so at 0.4 s the animal is up and staying.
    RunSeconds(0.4f);
    ExpectPoppedUp(animal);
    // Now at 2.0 s: the rise and the stay of 1.6 s ended at 1.94 s, and the hint has begun its one
    // second, during which taps are still refused.
    RunSeconds(1.6f);
    EXPECT_FALSE(animal.active());
    EXPECT_EQ(animal.anchoredPosition().y, JYZXMGameManager::kHiddenY);
    EXPECT_TRUE(Game().hintObj.active());
    EXPECT_EQ(Game().hintText->text, "可以开始找藏起来的小动物啦~");
    EXPECT_FALSE(Game().isStartFind());
    ASSERT_TRUE(RunUntil([] { return Game().isStartFind(); }, 1.1f));
    EXPECT_FALSE(Game().hintObj.active());
    // The early tap was on the right place, so a score of 0 proves that it was ignored rather than
    // counted.
    EXPECT_EQ(play.result, 0);

    TapPlace(place);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(Game().scoreText->text, "得分：1");
    // The order has a single place, so this tap ends the turn and closes it to further taps at
    // once.
    EXPECT_FALSE(Game().isStartFind());
    RunSeconds(0.4f);
    EXPECT_TRUE(animal.active());
    ExpectPoppedUp(animal);
    // At 0.9 s after the tap the animal has gone, at 0.84 s, but the panel is not due until 1 s.
    // The next 0.15 s passes that moment.
    RunSeconds(0.5f);
    EXPECT_FALSE(animal.active());
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(0.15f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "闯关成功 \n 本次得分：1 \n 最高得分：1");
    EXPECT_EQ(Preferences::GetInt(JYZXMGameManager::kBestKey), 1);
    play.PressPanelButton();
    EXPECT_EQ(Game().recall().order().size(), 1u);
    EXPECT_EQ(Game().progress().passed, 1);
}

TEST_F(AnimalHideoutsGame, AWrongTapCostsAPointShowsAHintAndTheScoreStopsAtZero) {
    // Replaces the 0 that the fixture stored, to show that a lower score leaves the best alone.
    Preferences::SetInt(JYZXMGameManager::kBestKey, 5);
    Open("animal_hideouts");
    ASSERT_NO_FATAL_FAILURE(Answer({false}));
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(Game().hintText->text, "啊哦，记错了，继续找下一个吧~");
    // The hint lasts 0.6 s, so it is checked at 0.55 s and again at 0.65 s.
    RunSeconds(0.55f);
    EXPECT_TRUE(Game().hintObj.active());
    RunSeconds(0.1f);
    EXPECT_FALSE(Game().hintObj.active());
    ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 1));
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "再来一次");
    EXPECT_EQ(play.levelPanel->message, "闯关失败 \n 本次得分：0 \n 最高得分：5");
    play.PressPanelButton();

    // A clean turn raises the score and the count to 1. The spoiled turn after it takes the point
    // back but leaves the count.
    ASSERT_NO_FATAL_FAILURE(Answer({true}));
    ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 2));
    play.PressPanelButton();
    ASSERT_NO_FATAL_FAILURE(Answer({false}));
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(Game().progress().passed, 1);
}

TEST_F(AnimalHideoutsGame, ThreeCleanTurnsBringASecondAnimalAndASpoiledTurnStillTakesEveryTap) {
    Open("animal_hideouts");
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_NO_FATAL_FAILURE(Answer({true}));
        ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 2));
        play.PressPanelButton();
    }
    ASSERT_EQ(Game().recall().order().size(), 2u);
    EXPECT_NE(Game().recall().order()[0], Game().recall().order()[1]);
    // The two animals come out one after the other.
    RunSeconds(1);
    const auto out = [] {
        std::vector<int> shown;
        for (int place = 0; place < 8; ++place)
            if (Game().maoTransList[place].active()) shown.push_back(place);
        return shown;
    };
    EXPECT_EQ(out(), std::vector<int>{Game().recall().order()[0]});
    RunSeconds(1.2f);
    EXPECT_EQ(out(), std::vector<int>{Game().recall().order()[1]});

    // Only the first of two positions is answered, so taps are still taken. The score goes from 3
    // to 2, then back to 3, yet the turn stays lost.
    ASSERT_NO_FATAL_FAILURE(Answer({false}));
    EXPECT_TRUE(Game().isStartFind());
    EXPECT_EQ(play.result, 2);
    TapPlace(Game().recall().expected());
    EXPECT_EQ(play.result, 3);
    ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 2));
    EXPECT_FALSE(play.levelPanel->won);
}

TEST_F(AnimalHideoutsGame, TheBotRemembersItsWayToEightAnimalsAndNoMore) {
    Open("animal_hideouts");
    const kit::Bot& bot = *kit::BotOf("animal_hideouts");
    int turns = 0;
    // Level 8 needs three clean turns at each of the levels 0 to 7, so 24; the bound of 30 keeps a
    // stuck game from looping for ever.
    while (Game().progress().level < 8 && turns < 30) {
        ASSERT_TRUE(RunUntil([&] { return bot().has_value(); }, 30)) << turns;
        while (const auto move = bot()) Tap(move->from);
        ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 3)) << turns;
        EXPECT_TRUE(play.levelPanel->won);
        play.PressPanelButton();
        ++turns;
    }
    EXPECT_EQ(turns, 24);
    EXPECT_EQ(Game().recall().order().size(), 8u);
    // Three turns at each count of animals from 1 to 8 give 3 * 36 = 108 points, which also shows
    // that the score is kept from turn to turn.
    EXPECT_EQ(play.result, 3 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
    EXPECT_EQ(Preferences::GetInt(JYZXMGameManager::kBestKey), play.result);
    EXPECT_EQ(play.gameOvers, 0);
}

class AnimalHideouts : public OnScreens {
protected:
    static JYZXMGameManager& Game() { return The<JYZXMGameManager>(); }
};

TEST_P(AnimalHideouts, IsPlayedByTapsToAScoreAndLeftThroughTheFrame) {
    Enter("animal_hideouts", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Step(0.5f);
    for (const Node& bush : Game().maoParentBtnList)
        EXPECT_FALSE(Timer::Covers(ScreenRect(bush))) << bush.path() << " under the remaining training time";
    SaveShot("hideouts_peek");
    const kit::Bot& bot = *kit::BotOf("animal_hideouts");
    // Three clean turns of one animal lead to a fourth with two. There the wrong tap uses up the
    // first position, and the bot answers the one that is left.
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(StepUntil([&] { return bot().has_value(); }, 30)) << turn;
        if (turn == 3) {
            SaveShot("hideouts_find");
            Tap(Game().maoParentBtnList[(Game().recall().expected() + 1) % 8]);
            Step(0.2f);
            SaveShot("hideouts_wrong");
        }
        while (const auto move = bot()) Tap(move->from);
        ASSERT_TRUE(StepUntil([] { return ShowsText(GetParam().english ? "Best:" : "最高得分"); }, 3)) << turn;
        if (turn == 3) SaveShot("hideouts_panel");
        Step(0.4f);
        PressLevelButton();
    }
    // Three clean turns of one animal each, then a turn of two whose first tap was wrong: 3 - 1 + 1.
    EXPECT_EQ(Score(), 3);
    std::vector<Node> ours = Game().maoParentBtnList;
    ours.push_back(Game().node().Find("Canvas/Sign"));
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ClockRuns());
    // Read before leaving, while the game's screen is still there, to compare with the record that
    // the server received.
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnimalHideouts, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::animal_hideouts
