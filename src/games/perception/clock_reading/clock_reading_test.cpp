/*
 * Tests the clock game from its rules up to whole screens. The first tests check reading a face
 * name, the hand angles, the asked text, the draw of a question and the tally without any scene.
 * ClockReadingRules then opens the scene with a recorded play, taps clocks and runs the time by
 * hand to pass the one-second pause. ClockReading plays a game through on several screens and
 * saves pictures on the way.
 */
#include "clock_game.h"
#include "core/panels/timer.h"
#include "games/kit/bot.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::clock_reading {
namespace {

// The hour must lie in 1 to 12 and the minute below 60, so "0-10", "13-00" and "3-60" give no
// time, nor do names with a part missing or not a number.
TEST(ClockTime, IsReadFromAFaceNameWithTheHourFromOneToTwelve) {
    const struct {
        const char* name;
        std::optional<ClockTime> time;
    } cases[] = {
        {"3-15", ClockTime{3, 15}}, {"12-05", ClockTime{12, 5}}, {"1-00", ClockTime{1, 0}},
        {"0-10", std::nullopt},     {"13-00", std::nullopt},     {"3-60", std::nullopt},
        {"315", std::nullopt},      {"3-", std::nullopt},        {"a-15", std::nullopt},
    };
    for (const auto& [name, time] : cases) EXPECT_EQ(ClockTime::Named(name), time) << name;
    // Name is the way back and pads the minute: 5 becomes "05".
    EXPECT_EQ(ClockTime(12, 5).Name(), "12-05");
}

// The hour hand goes 30 degrees an hour and half a degree a minute: 3:15 gives 90 + 7.5 = 97.5,
// and 11:55 gives 330 + 27.5 = 357.5. Twelve counts as 0, not 360. Halves are exact in a float, so
// plain equality will do.
TEST(ClockTime, TurnsTheHourHandOnWithTheMinutes) {
    EXPECT_EQ(ClockTime(3, 15).HourHandDegrees(), 97.5f);
    EXPECT_EQ(ClockTime(3, 15).MinuteHandDegrees(), 90);
    EXPECT_EQ(ClockTime(12, 0).HourHandDegrees(), 0);
    EXPECT_EQ(ClockTime(11, 55).HourHandDegrees(), 357.5f);
}

// Twelve is the special case: "12-30" stays 12:30 in the first form and becomes 00:30, not 24:30,
// in the second. A name that is no time, such as "noon", comes back as it is.
TEST(AskedTime, PadsTheHourAndAddsTwelveInTheAfternoonWithTwelveBecomingNought) {
    const struct {
        const char* face;
        bool afternoon;
        const char* asked;
    } cases[] = {
        {"3-15", false, "03:15"}, {"3-15", true, "15:15"},   {"12-30", false, "12:30"},
        {"12-30", true, "00:30"}, {"11-45", false, "11:45"}, {"11-45", true, "23:45"},
        {"12-05", true, "00:05"}, {"12-05", false, "12:05"}, {"noon", true, "noon"},
    };
    for (const auto& [face, afternoon, asked] : cases) EXPECT_EQ(AskedTime(face, afternoon), asked) << face;
}

TEST(ClockQuestion, ShowsThreeDifferentFacesAndAsksForEachInBothForms) {
    std::set<int> rightButtons;
    std::set<bool> forms;
    // Three faces is the fewest a question can use, where each must appear; 144 is the full set of
    // the level file.
    for (const int faces : {3, 4, 144})
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const Question question = Question::Draw(faces, random);
            const std::set<int> shown(question.faces.begin(), question.faces.end());
            // A set drops repeats, so a size of 3 proves three different faces; its first and last
            // elements then bound the indices.
            EXPECT_EQ(shown.size(), 3u);
            EXPECT_GE(*shown.begin(), 0);
            EXPECT_LT(*shown.rbegin(), faces);
            rightButtons.insert(question.rightButton);
            forms.insert(question.afternoon);
        }
    // Over all the draws the right answer has been on each button, and both forms of the time have
    // come up.
    EXPECT_THAT(rightButtons, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(forms.size(), 2u);
}

// The tally itself goes to -1, which is what makes it lost; Answer returns false there so that the
// -1 is not displayed. Reaching 0 from 1 is still shown and not lost.
TEST(ClockTally, ShowsNoScoreBelowNoughtAndIsLostThere) {
    const struct {
        int before;
        bool right;
        int after;
        bool shown, lost;
    } cases[] = {
        {0, true, 1, true, false},
        {3, false, 2, true, false},
        {1, false, 0, true, false},
        {0, false, -1, false, true},
    };
    for (const auto& [before, right, after, shown, lost] : cases) {
        Tally tally{before};
        EXPECT_EQ(tally.Answer(right), shown) << before;
        EXPECT_EQ(tally.score, after);
        EXPECT_EQ(tally.lost(), lost);
    }
}

class ClockReadingRules : public GameWorldTest {
protected:
    ClockReadingRules() { play.slots = {kit::Slot::Score}; }

    static Kanshijian_Control& Game() { return *World::Find<Kanshijian_Control>(); }
    static void Pick(bool right) {
        // The next button round is a wrong one: with the right answer on button 2, (2 + 1) % 3
        // picks button 0.
        const int button = (Game().question().rightButton + (right ? 0 : 1)) % Kanshijian_Control::kChoices;
        Tap(Game().timeBtnList[button]->node());
    }
};

TEST_F(ClockReadingRules, FacesAreEveryFiveMinutesOfTwelveHoursEachOnce) {
    Open("clock_reading");
    const std::vector<ClockTime> faces = LoadFaces();
    // Twelve hours with twelve five-minute marks each make 144 faces.
    EXPECT_EQ(faces.size(), 144u);
    std::set<std::string> names;
    for (const ClockTime& face : faces) names.insert(face.Name());
    EXPECT_EQ(names.size(), faces.size());
}

TEST_F(ClockReadingRules, AsksForTheTimeOfTheRightFaceAndScoresItsPick) {
    Open("clock_reading");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // A copy, because the game draws a new question after the pause.
    const Question question = Game().question();
    const ClockTime asked = Game().timeBtnList[question.rightButton]->shown;
    EXPECT_EQ(asked, Game().timeTexList()[question.rightFace()]);
    EXPECT_EQ(Game().showTime->text, AskedTime(asked.Name(), question.afternoon));

    Pick(true);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(Game().scoreTex->text, "1");
    EXPECT_TRUE(Game().right.activeSelf());
    EXPECT_EQ(Game().right.parent(), Game().pos[question.rightButton]);
    // A second pick in the pause counts too.
    Pick(true);
    // The question has not changed yet, so the same button was right again and the score is 2.
    EXPECT_EQ(play.result, 2);
    // Just past the one-second pause, after which BeginGame has hidden the tick.
    RunSeconds(1.1f);
    EXPECT_FALSE(Game().right.activeSelf());

    Pick(false);
    // One wrong pick takes the 2 points down to 1.
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_TRUE(Game().error.activeSelf());
    EXPECT_FALSE(Game().right.activeSelf());
}

TEST_F(ClockReadingRules, AWrongPickAtNoughtKeepsTheNoughtAndEndsTheGameASecondLater) {
    Open("clock_reading");
    Pick(false);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().scoreTex->text, "0");
    // The -1 of the tally must not reach the play's result.
    EXPECT_EQ(play.result, 0);
    // The two runs stand on either side of the one-second pause: nothing at 0.9 s, the end by 1.1
    // s.
    RunSeconds(0.9f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.trainingClock);
}

TEST_F(ClockReadingRules, TheRulesWindowChangesNeitherTheQuestionNorTheScore) {
    const Node root = Open("clock_reading");
    Pick(true);
    // Lets the next question come first; BeginGame would otherwise change the text and close the
    // window during the test.
    RunSeconds(1.1f);
    const std::string asked = Game().showTime->text;
    Tap(root.Find("Canvas/Illustrate"));
    const Node window = Game().illustrateWin->node();
    EXPECT_TRUE(window.activeSelf());
    Tap(window.Find("Panel/Close"));
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(Game().showTime->text, asked);
    EXPECT_EQ(play.result, 1);
}

TEST_F(ClockReadingRules, TheBotReadsEveryClockRight) {
    Open("clock_reading");
    const kit::Bot& bot = *kit::BotOf("clock_reading");
    for (int answer = 0; answer < 40; ++answer) {
        Tap(bot().value().from);
        // The tick is still up, which makes the bot hold back.
        EXPECT_FALSE(bot()) << "it waits for the next question";
        RunSeconds(1.05f);
    }
    // Forty right picks without a miss, since a miss would have cost a point.
    EXPECT_EQ(play.result, 40);
    EXPECT_EQ(play.gameOvers, 0);
}

class ClockReading : public OnScreens {
protected:
    static Kanshijian_Control& Game() { return The<Kanshijian_Control>(); }
};

TEST_P(ClockReading, IsPlayedToAScoreAndEndsWithAWrongPickAtNought) {
    Enter("clock_reading", GetParam().stage);
    for (const char* button : {"Canvas/Illustrate", "Canvas/Back"})
        EXPECT_FALSE(Timer::Covers(ScreenRect(FindControl(button)))) << button << " under the remaining training time";
    const kit::Bot& bot = *kit::BotOf("clock_reading");
    for (int answer = 0; answer < 3; ++answer) {
        Tap(bot().value().from);
        // No wait after the third pick, so that the tick is still there for the picture.
        if (answer < 2) Step(1.1f);
    }
    EXPECT_EQ(Score(), 3);
    SaveShot("clock_reading_right");
    Step(1.1f);
    Tap("Canvas/Illustrate");
    Step(0.5f);
    SaveShot("clock_reading_rules");
    Tap("Canvas/HowToPlay/Panel/Close");

    const auto wrong = [&] {
        Tap(Game().timeBtnList[(Game().question().rightButton + 1) % 3]->node());
        Step(1.1f);
    };
    // Three wrong picks bring 3 points to 0, which does not yet end the game: the training clock
    // must still run.
    for (int answer = 0; answer < 3; ++answer) wrong();
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(ClockRuns());
    // This wrong pick at 0 loses the game. The 0.3 s shows the cross for the picture, and the
    // further second passes the pause.
    Tap(Game().timeBtnList[(Game().question().rightButton + 2) % 3]->node());
    Step(0.3f);
    SaveShot("clock_reading_wrong");
    Step(1);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 0);
    SaveShot("clock_reading_over");
}

INSTANTIATE_TEST_SUITE_P(Screens, ClockReading, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::clock_reading
