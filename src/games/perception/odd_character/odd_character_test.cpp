/*
 * Tests the odd-character game at three depths: the plain rules with no scene, the game component
 * in a bare world where `play` records what the frame is told, and the whole app with real taps
 * and screenshots. Both fixtures sort the lanterns by comparing their text with `correct()`, so a
 * test taps the right or a wrong one without knowing where the scatter put it. A scene must be
 * opened before the game is asked for, and a won level goes on only once the panel's button is
 * pressed.
 */
#include "games/kit/bot.h"
#include "odd_game.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/eyes.h"
#include "tests/support/picture.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::odd_character {
namespace {

// Advances a fresh `Progress` by the wins of each case and reads everything derived from it. For
// 23 * 4 + 2 = 94 wins, four full passes leave two more, so the third pair is up with 20 buttons
// and 60 - 4 * 10 = 20 seconds. After nine passes the formula would give -30 seconds, which the
// floor raises to 10. The score counts the level in hand as passed, because `levelNum` starts at 1
// and the game reads the score before it advances.
TEST(OddCharacterRules, PairsGrowCrowdedAndEachPassGivesTenSecondsLessDownToTen) {
    struct Case {
        int levelsWon;
        int count, level, buttons, seconds;
        std::string_view find, among;
    };
    for (const Case& c : {
             Case{0, 1, 0, 10, 60, "体", "休"},
             Case{1, 2, 0, 15, 60, "孑", "子"},
             Case{5, 6, 0, 25, 60, "荼", "茶"},
             Case{22, 23, 0, 25, 60, "羸", "嬴"},
             Case{23, 1, 1, 10, 50, "体", "休"},
             Case{23 * 4 + 2, 3, 4, 20, 20, "丨", "1"},
             Case{23 * 5, 1, 5, 10, 10, "体", "休"},
             Case{23 * 9 + 22, 23, 9, 25, 10, "羸", "嬴"},
         }) {
        Progress progress;
        for (int i = 0; i < c.levelsWon; ++i) progress.Advance();
        EXPECT_EQ(progress.count, c.count) << c.levelsWon;
        EXPECT_EQ(progress.level, c.level) << c.levelsWon;
        EXPECT_EQ(progress.levelNum, c.levelsWon + 1);
        EXPECT_EQ(progress.buttons(), c.buttons) << c.levelsWon;
        EXPECT_EQ(progress.seconds(), c.seconds) << c.levelsWon;
        EXPECT_EQ(progress.pair().find, c.find);
        EXPECT_EQ(progress.pair().among, c.among);
        EXPECT_EQ(progress.score(), 10 * (c.levelsWon + 1));
    }
    // A pair of equal characters would make every lantern a right answer.
    for (const Pair& pair : kPairs) EXPECT_NE(pair.find, pair.among);
}

// Asks for far more buttons than fit, over fifty seeds, so that both outcomes of `Place` occur: a
// free place, and none after its hundred tries.
TEST(OddCharacterRules, TheScatterKeepsButtonsApartAndLeavesOutThoseThatFindNoRoom) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        Scatter scatter({Vec2{0, 0}});
        std::vector<Vec2> placed;
        for (int i = 0; i < 200; ++i)
            if (const auto at = scatter.Place(random)) placed.push_back(*at);
        // About fourteen by eight buttons fit; the last of two hundred find no room.
        EXPECT_LT(placed.size(), 200u);
        // 25 is the most buttons a level asks for, so a full level has room even when the places
        // fall badly.
        EXPECT_GE(placed.size(), 25u);
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_LE(std::abs(placed[i].x), Scatter::kHalfWidth);
            EXPECT_LE(std::abs(placed[i].y), Scatter::kHalfHeight);
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(std::abs(placed[i].x - placed[j].x) >= 100 || std::abs(placed[i].y - placed[j].y) >= 100);
            // Each button's text lies at its own anchored place, the middle, which no later button may crowd.
            if (i > 0) {
                // The first button is exempt because the text's place is recorded only along with
                // a button; until then the middle is free.
                EXPECT_TRUE(std::abs(placed[i].x) >= 100 || std::abs(placed[i].y) >= 100);
            }
        }
    }
}

class OddCharacterGame : public GameWorldTest {
protected:
    UIManager& Game() { return *World::Find<UIManager>(); }
    // The lanterns whose text is the character asked for, or with false the others. Ask again
    // after going on to a new level, since that destroys the old lanterns.
    std::vector<Node> Showing(bool answer) {
        std::vector<Node> found;
        for (const Node& button : Game().btns())
            if ((button.ChildAt(0).Get<Text>().text == Game().correct()) == answer) found.push_back(button);
        return found;
    }
    void WinLevel() {
        ASSERT_EQ(Showing(true).size(), 1u);
        Tap(Showing(true)[0]);
        ASSERT_TRUE(play.levelPanel);
        play.PressPanelButton();
        RunFrames(1);
    }
};

TEST_F(OddCharacterGame, AWrongTapStopsTheClockUntilTheNextRightOne) {
    Open("odd_character");
    EXPECT_TRUE(play.trainingClock);
    // An upper bound only, as the scatter leaves out a button that finds no room.
    EXPECT_LE(Game().btns().size(), 10u);
    EXPECT_EQ(Game().correct(), "体");
    EXPECT_EQ(Game().upleftTitle->text, "任务:找到 “体”");
    for (const Node& button : Showing(false)) EXPECT_EQ(button.ChildAt(0).Get<Text>().text, "休");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    // The frame's time and the bar's countdown read alike at every frame, from the first.
    const auto readAlike = [this] { return Game().countDownText->text == "倒计时:" + play.shown.at(kit::Slot::Time); };
    // This text is there before any tick, because starting the countdown also writes the full time
    // itself.
    EXPECT_EQ(Game().countDownText->text, "倒计时:60");
    for (int frame = 0; frame < 180; ++frame) {
        ASSERT_TRUE(readAlike()) << frame;
        RunFrames(1);
    }
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "57");
    EXPECT_EQ(Game().countDownText->text, "倒计时:57");

    // A wrong tap stops the clock first and then shows the popup. Confirming it only hides the
    // popup, since the last answer was wrong: the pair, the lanterns and the halted clock stay as
    // they are.
    Tap(Showing(false)[0]);
    EXPECT_TRUE(readAlike());
    EXPECT_TRUE(Game().popup.active());
    EXPECT_EQ(Game().hint->text, "闯关失败");
    Tap(Game().confirm->node());
    EXPECT_FALSE(Game().popup.active());
    // Longer than the whole 60 seconds, so a clock that still ran would have ended the game.
    RunSeconds(70);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "57");
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(Game().correct(), "体");

    Tap(Showing(true)[0]);
    EXPECT_EQ(play.result, 10);
    EXPECT_EQ(Game().scoreText->text, "得分：10");
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_TRUE(play.levelPanel->won);
    // The button's callback advances the level before it restarts the clock, so the new time comes
    // from the new level. It is a full 60 seconds again, not the 57 that were left.
    play.PressPanelButton();
    EXPECT_EQ(Game().correct(), "孑");
    EXPECT_EQ(Game().levelDesign->text, "关卡:2");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
}

TEST_F(OddCharacterGame, TheTimeRunningOutEndsTheGame) {
    Open("odd_character");
    // The two runs stop on either side of the 60 seconds: 59.5, then 60.5.
    RunSeconds(59.5f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.trainingClock);
}

TEST_F(OddCharacterGame, TheBotFindsEveryPairAndThePassesComeFasterDownToTenSeconds) {
    Open("odd_character");
    const kit::Bot& bot = *kit::BotOf("odd_character");
    // Six passes go from 60 seconds down to 10, the sixth being the first at the floor.
    for (int pass = 0; pass < 6; ++pass) {
        EXPECT_EQ(play.shown.at(kit::Slot::Time), ToText(std::max(10, 60 - 10 * pass)));
        for (int pair = 0; pair < 23; ++pair) {
            ASSERT_EQ(Game().correct(), kPairs[pair].find);
            // `pair` counts from 0 here, but `ButtonsOfPair` from 1. Equality also means that no
            // lantern was left out for lack of room.
            EXPECT_EQ(std::ssize(Game().btns()), ButtonsOfPair(pair + 1));
            // `value()` throws if the bot has no move, so a field without the right character
            // fails the test here.
            Tap(bot().value().from);
            ASSERT_TRUE(play.levelPanel) << "pass " << pass << ", pair " << pair + 1;
            play.PressPanelButton();
        }
    }
    EXPECT_EQ(play.result, 23 * 6 * 10);
    EXPECT_EQ(play.gameOvers, 0);
}

class OddCharacter : public AppTest {
protected:
    OddCharacter() { options.size = Int2{1280, 720}; }

    static UIManager& Game() { return The<UIManager>(); }
    static std::vector<Node> Showing(bool answer) {
        std::vector<Node> found;
        for (const Node& button : Game().btns())
            if ((button.ChildAt(0).Get<Text>().text == Game().correct()) == answer) found.push_back(button);
        return found;
    }
    // Leaves a won level by the panel's button, which lays out the next field. Lanterns collected
    // before this are gone afterwards.
    void GoOn() {
        Step(0.4f);
        PressLevelButton();
        Step(0.2f);
    }
    // Channel 0 holds what the left eye sees and channel 2 what the right eye sees.
    Rect SeenIn(const std::vector<Node>& nodes, int channel) { return eyes::SeenIn(*this, nodes, channel); }
};

TEST_F(OddCharacter, IsPlayedByTapsToAScoreAndEndsWhenTheTimeRunsOut) {
    Enter("odd_character", 3);
    SaveShot("odd_3");
    Tap(Showing(false)[0]);
    Step(0.5f);
    EXPECT_TRUE(ShowsText("不是这个，再仔细找一找吧！"));
    SaveShot("odd_wrong");
    EXPECT_FALSE(FindControl("Lantern(Clone)")) << "the popup covers the lanterns";
    Tap("Confirm");
    Step(0.3f);
    for (int level = 1; level <= 3; ++level) {
        Tap(Showing(true)[0]);
        EXPECT_EQ(Score(), 10 * level);
        EXPECT_TRUE(ShowsText("你真棒！"));
        // Behind the panel the lanterns take no taps.
        Tap(Showing(true)[0]);
        EXPECT_EQ(Score(), 10 * level);
        GoOn();
    }
    EXPECT_EQ(Game().correct(), "甪");
    EXPECT_TRUE(ShowsText("关卡:4"));
    SaveShot("odd_4th");
    // A second more than the first pass allows, since the third win restarted the clock at 60. The
    // score of the three wins must outlast the end.
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 61));
    EXPECT_EQ(Score(), 30);
    EXPECT_FALSE(ClockRuns());
}

TEST_F(OddCharacter, ItsOwnButtonsReplayTheGameAndLeaveIt) {
    Enter("odd_character", 3);
    Tap(Showing(true)[0]);
    GoOn();
    ASSERT_EQ(Game().correct(), "孑");
    Tap("Bar/Replay");
    Settle();
    ASSERT_EQ(SceneName(), "odd_character");
    EXPECT_EQ(Game().correct(), "体");
    EXPECT_EQ(Score(), 0);
    Tap("Bar/Quit");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    // The last record is that of the replayed game, so the 10 points won before the replay must
    // not show in it.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 0);
}

TEST_F(OddCharacter, OverTheGratingsTheBackdropStepsAside) {
    Enter("odd_character", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("odd_4");
}

TEST_F(OddCharacter, InSimultaneousVisionEachCharacterShowsToOneEyeAndTheTaskToBoth) {
    Enter("odd_character", 0);
    Step(0.5f);
    SaveShot("odd_0");
    std::map<SteroSide, std::vector<Node>> texts;
    for (const Node& button : Game().btns()) {
        // At this stage the lantern is only put on the plain canvas layer; its character alone
        // becomes a stereo object.
        EXPECT_FALSE(button.TryGet<Stero2D>());
        const Node text = button.ChildAt(0);
        const auto& stereo = text.Get<Stero2D>();
        EXPECT_EQ(stereo.steroLayer, SteroLayer::Near);
        texts[stereo.steroSide].push_back(text);
    }
    // Looking up a side adds its key, so two keys mean that both eyes were given characters. It
    // must hold before the checks below, which would otherwise look at an empty list.
    ASSERT_EQ(texts.size(), 2u) << "ten characters, all for one eye";
    EXPECT_GT(SeenIn(texts[SteroSide::Left], 0).size.x, 0);
    EXPECT_EQ(SeenIn(texts[SteroSide::Left], 2).size.x, 0);
    EXPECT_EQ(SeenIn(texts[SteroSide::Left], 1).size.x, 0);
    EXPECT_EQ(SeenIn(texts[SteroSide::Right], 0).size.x, 0);
    EXPECT_GT(SeenIn(texts[SteroSide::Right], 2).size.x, 0);
    // What the child reads reaches both eyes.
    for (const char* text : {"Task/Text", "Bar/Info/CountDown"}) {
        const Node node = Game().node().Find("Canvas/" + std::string(text));
        EXPECT_GT(SeenIn({node}, 0).size.x, 0) << text;
        EXPECT_GT(SeenIn({node}, 2).size.x, 0) << text;
    }
}

TEST_F(OddCharacter, InStereopsisTheCharactersFloatBeforeTheirLanterns) {
    Enter("odd_character", 2);
    Step(0.5f);
    SaveShot("odd_2");
    for (const Node& button : Game().btns()) {
        const auto& lantern = button.Get<Stero2D>();
        const auto& text = button.ChildAt(0).Get<Stero2D>();
        EXPECT_EQ(lantern.steroSide, SteroSide::Both);
        EXPECT_EQ(text.steroSide, SteroSide::Both);
        EXPECT_LT(lantern.offset, 0);
        // A lower offset is nearer. The character lies four pixels in front of its own lantern,
        // whatever depth that lantern drew: at -10 the character is at -14.
        EXPECT_EQ(text.offset, lantern.offset - 4);
        EXPECT_EQ(text.steroLayer, SteroLayer::Near);
        // Each eye's character lies on that eye's lantern.
        for (auto copy : {&Stero2D::Left0, &Stero2D::Right0})
            EXPECT_TRUE(ScreenRect((lantern.*copy).node).Encloses(ScreenRect((text.*copy).node)));
    }
}

// Rewrites one lantern's text and compares whole screenshots. A character that draws nothing
// leaves no changed area against the blank shot, and two that look the same leave none against
// each other.
TEST_F(OddCharacter, TheFontDrawsEveryCharacterAndKeepsEachPairApart) {
    Enter("odd_character", 3);
    Text& text = Game().btns().front().ChildAt(0).Get<Text>();
    const auto drawn = [&](std::string_view character) {
        text.text = character;
        return Shot();
    };
    const Bitmap blank = drawn("");
    for (const Pair& pair : kPairs) {
        const Bitmap find = drawn(pair.find), among = drawn(pair.among);
        EXPECT_GT(picture::ChangedArea(blank, find).size.x, 0) << pair.find;
        EXPECT_GT(picture::ChangedArea(blank, among).size.x, 0) << pair.among;
        EXPECT_GT(picture::ChangedArea(find, among).size.x, 0) << pair.find << " " << pair.among;
    }
}

class OddCharacterLooks : public OddCharacter, public testing::WithParamInterface<ScreenCase> {
protected:
    // Runs after the base constructor, so the case's size replaces the 1280 by 720 set there.
    OddCharacterLooks() {
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

TEST_P(OddCharacterLooks, TheLanternsTheTaskAndTheBarKeepClearOfTheFrame) {
    Enter("odd_character", GetParam().stage);
    // Five wins bring up the sixth pair, the first one shown on 25 lanterns, which is why the task
    // below asks for “荼”.
    for (int level = 0; level < 5; ++level) {  // up to a full field
        Tap(Showing(true)[0]);
        GoOn();
    }
    std::vector<Node> ours = Game().btns();
    ours.push_back(Game().node().Find("Canvas/Task"));
    ours.push_back(Game().node().Find("Canvas/Bar"));
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Find “荼”" : "任务:找到 “荼”"));
    SaveShot("odd_look");
}

INSTANTIATE_TEST_SUITE_P(Screens, OddCharacterLooks, ScreensOf(3, 0), NameOfScreen);

}  // namespace
}  // namespace orvanta::odd_character
