/*
 * Checks the listening game from its rules up to the whole app. The first tests deal boards and
 * judge taps with no scene. The HearAndFindRules tests open the scene and step time around the two
 * delays that shape a round: five seconds before the first sound and two from a tap to the next.
 * The last ones play through the app's frame. Nearly all of them find their target by comparing an
 * object's name with broadcastResult, which is also the stem of the voice clip's name.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "listening_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::hear_and_find {
namespace {

using Game = ListenAndRecognitionGameManager;

TEST(HearAndFindBoard, EveryPlaceTakesADifferentObjectAndEveryObjectComesToTheBoard) {
    constexpr int kObjects = 36;
    std::set<int> seen;
    std::set<std::vector<int>> boards;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const std::vector<int> board = DealBoard(kObjects, Game::kPlaces, random);
        ASSERT_EQ(board.size(), size_t{Game::kPlaces});
        EXPECT_EQ(std::set(board.begin(), board.end()).size(), board.size());
        EXPECT_THAT(board, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(kObjects))));
        seen.insert(board.begin(), board.end());
        // Boards are kept as ordered lists, so two deals of the same objects to different places
        // count as different. The 200 seeds must therefore give 200 distinct deals.
        boards.insert(board);
    }
    EXPECT_EQ(seen.size(), size_t{kObjects});
    EXPECT_EQ(boards.size(), 200u);
    RandomSource random(3);  // as many objects as places: each comes once
    std::vector<int> all = DealBoard(Game::kPlaces, Game::kPlaces, random);
    std::ranges::sort(all);
    EXPECT_EQ(all.back(), Game::kPlaces - 1);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());
}

TEST(HearAndFindListening, TapsAreJudgedAgainstTheLastSoundAndEveryRightTapScoresTen) {
    struct Case {
        std::vector<std::string> announcedThenTapped;  ///< "=name" announces, a plain name taps
        std::vector<std::optional<bool>> verdicts;
        int score;
    };
    // A tap has three outcomes: no verdict before a sound, wrong, or right. In the last row "dog"
    // replaces "cat", so the tap on "cat" is wrong, the one on "dog" is right, and the score is
    // 10.
    const Case cases[] = {
        {{"cat"}, {std::nullopt}, 0},  // nothing is heard yet
        {{"=cat", "cat"}, {true}, 10},
        {{"=cat", "dog"}, {false}, 0},                            // a wrong tap costs nothing
        {{"=cat", "cat", "cat", "cat"}, {true, true, true}, 30},  // before the next sound, again and again
        {{"=cat", "=dog", "cat", "dog"}, {false, true}, 10},      // a sound heard before no longer counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.announcedThenTapped));
        Listening listening;
        std::vector<std::optional<bool>> verdicts;
        // Announcements here set the answer directly rather than draw it, so each row fixes
        // exactly what was heard last.
        for (const std::string& step : c.announcedThenTapped)
            if (step.starts_with('='))
                listening.answer = step.substr(1);
            else
                verdicts.push_back(listening.Tap(step));
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(listening.score, c.score);
    }
    Listening listening;
    RandomSource random(5);
    const std::vector<std::string> names{"cat", "dog", "owl"};
    std::set<std::string> heard;
    // Sixty draws from three names, with a fixed seed, must bring up every one, so no name is left
    // out of the draw.
    for (int i = 0; i < 60; ++i) heard.insert(listening.Announce(names, random));
    EXPECT_EQ(heard, std::set<std::string>(names.begin(), names.end()));
}

class HearAndFindRules : public GameWorldTest {
protected:
    HearAndFindRules() { play.slots = {kit::Slot::Time, kit::Slot::Score}; }

    static Game& TheGame() { return *World::Find<Game>(); }
    static Node OnBoard(bool heard) {
        for (const Node& object : TheGame().onBoard())
            if ((object.name() == TheGame().broadcastResult()) == heard) return object;
        return {};
    }
    static std::vector<std::string> Voices() {
        std::vector<std::string> voices;
        // The suffix picks the spoken names out from the other sounds that a tap or the scene may
        // start.
        for (const std::string& clip : Audio::TakeStarted())
            if (clip.ends_with("_cn")) voices.push_back(clip);
        return voices;
    }
};

TEST_F(HearAndFindRules, ThirtyThingsLieOnTheBoardAndTheFirstIsNamedAfterFiveSeconds) {
    Open("hear_and_find");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    int shown = 0;
    // Each active flag adds 0 or 1, so this counts the visible objects among all of them, while
    // onBoard lists the dealt ones.
    for (const Node& object : TheGame().objects) shown += object.active();
    EXPECT_EQ(shown, Game::kPlaces);
    std::set<std::pair<float, float>> places;
    for (const Node& object : TheGame().onBoard())
        places.insert({object.anchoredPosition().x, object.anchoredPosition().y});
    // A set drops repeats, so two objects lying on the same spot would make it smaller than the
    // number of places.
    EXPECT_EQ(places.size(), size_t{Game::kPlaces});

    Tap(TheGame().onBoard().front());  // before the first sound
    EXPECT_EQ(play.result, 0);
    Audio::TakeStarted();
    // The checks at 4.9 s and 5.1 s close in on the first sound from both sides.
    RunSeconds(4.9f);
    EXPECT_TRUE(TheGame().broadcastResult().empty());
    RunSeconds(0.2f);
    ASSERT_FALSE(TheGame().broadcastResult().empty());
    EXPECT_THAT(Voices(), testing::ElementsAre(TheGame().broadcastResult() + "_cn"));
    EXPECT_TRUE(OnBoard(true).active());
}

TEST_F(HearAndFindRules, ARightTapScoresTenWithATickAndEachTapBringsTheNextSoundTwoSecondsLater) {
    Open("hear_and_find");
    RunSeconds(5.1f);
    Audio::TakeStarted();
    // The wrong tap comes first to show that it leaves the answer standing: the right tap after it
    // still scores.
    Tap(OnBoard(false));
    EXPECT_EQ(play.result, 0);
    EXPECT_NE(OnBoard(false).angle(), 0);  // it wags
    Tap(OnBoard(true));
    EXPECT_EQ(play.result, 10);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "10");
    EXPECT_TRUE(TheGame().tickObj.active());
    EXPECT_EQ(TheGame().tickObj.anchoredPosition(), OnBoard(true).anchoredPosition());
    Tap(OnBoard(true));  // the same sound still holds
    EXPECT_EQ(play.result, 20);
    RunSeconds(0.6f);
    EXPECT_FALSE(TheGame().tickObj.active());
    EXPECT_TRUE(Voices().empty());
    // This brings the time since the taps to 2.1 s, just past the two-second delay. Each tap
    // schedules its own sound, so none replaces another.
    RunSeconds(1.5f);  // three taps: three sounds, two seconds after each
    EXPECT_EQ(Voices().size(), 3u);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(HearAndFindRules, TheSpeakerRepeatsTheSoundAndTheArrowNamesAnotherAtOnce) {
    Open("hear_and_find");
    Tap(TheGame().listerBtn);  // nothing to repeat yet
    RunSeconds(5.1f);
    const std::string heard = TheGame().broadcastResult();
    Audio::TakeStarted();
    Tap(TheGame().listerBtn);
    EXPECT_THAT(Voices(), testing::ElementsAre(heard + "_cn"));
    // Repeating plays the same clip without drawing a new name, so the answer to find is
    // unchanged.
    EXPECT_EQ(TheGame().broadcastResult(), heard);
    Tap(TheGame().skipBtn);
    EXPECT_EQ(Voices().size(), 1u);
    EXPECT_TRUE(TheGame().awaitsTap());
}

TEST_F(HearAndFindRules, TheBotFindsEveryThingHeardUntilTheTimeIsUpAndTheBestScoreIsKept) {
    // An earlier best of 100 is stored before the scene opens, so the last check shows that a
    // higher result replaces it.
    Preferences::SetInt("ListenAndRecognition_TopScore", 100);
    Open("hear_and_find");
    const kit::Bot& bot = *kit::BotOf("hear_and_find");
    std::set<std::string> named;
    // With sounds at 5, 7, 9 and so on up to 179 s, at most 88 can be answered, for 880 points.
    // The 870 asked for below leaves room for one lost to the frames between a sound and its tap.
    for (int frame = 0; frame < Game::kGameSeconds * 60 && play.gameOvers == 0; ++frame) {
        if (const auto move = bot()) {
            named.insert(TheGame().broadcastResult());
            Tap(move->from);
        }
        RunFrames(1);
    }
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "sfx/lose"), 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // The first sound at 5 s, then one 2 s after each tap.
    EXPECT_GE(play.result, 870);
    EXPECT_EQ(play.result % 10, 0);
    EXPECT_GT(named.size(), 20u);
    EXPECT_EQ(kit::Play::Best("ListenAndRecognition_TopScore"), play.result);
}

class HearAndFind : public AppTest {
protected:
    static Game& TheGame() { return The<Game>(); }
    void FindHeard() {
        // Six seconds cover the longest wait, the five before the first sound; later sounds come
        // two seconds after a tap.
        ASSERT_TRUE(StepUntil([] { return TheGame().awaitsTap(); }, 6));
        for (const Node& object : TheGame().onBoard())
            if (object.name() == TheGame().broadcastResult()) return Tap(object);
        FAIL() << "nothing on the board is called " << TheGame().broadcastResult();
    }
};

TEST_F(HearAndFind, ThingsFoundByEarScoreThroughTheFrameUntilTheTimeIsUp) {
    Enter("hear_and_find", 3);
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(ShowsText("180"));
    // A fatal failure inside FindHeard leaves just that helper, so the wrapper is needed to stop
    // the test as well.
    for (int i = 0; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(FindHeard());
    EXPECT_EQ(Score(), 60);
    Step(0.2f);
    SaveShot("hear_and_find");
    // Nobody taps from here on, so the score stays at 60 while the clock runs out. The wait may be
    // as long as the whole game, though part of it has already gone.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    ExpectTheEnd("游戏结束", "hear_and_find_end", 60);
    EXPECT_EQ(Preferences::GetInt("ListenAndRecognition_TopScore"), 60);
}

class HearAndFindLooks : public OnScreens {};

TEST_P(HearAndFindLooks, TheBoardAndItsButtonsFitBothShapesAndTheVoiceSpeaksTheLanguage) {
    Enter("hear_and_find", GetParam().stage);
    // The gratings are looked for on the English screens alone; on the others the first half is
    // true and the check is not run.
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    ASSERT_TRUE(StepUntil([] { return The<Game>().awaitsTap(); }, 6));
    EXPECT_THAT(Audio::TakeStarted(),
                testing::Contains(The<Game>().broadcastResult() + (GetParam().english ? "_en" : "_cn")));
    for (const Node& object : The<Game>().onBoard())
        if (object.name() == The<Game>().broadcastResult()) Tap(object);
    // The tick is gone 0.6 s after a right tap, so the picture is taken early enough to include
    // it.
    Step(0.15f);
    SaveShot("hear_and_find");
}

INSTANTIATE_TEST_SUITE_P(Screens, HearAndFindLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::hear_and_find
