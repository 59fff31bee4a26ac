/*
 * Checks the tune trainer at three depths. Plain tests drive the tune table, the key numbering and
 * the judging of presses without a scene. Scene tests then open the game in a bare world, read its
 * state and step frames by hand, so they can pin when a note, a hint or a verdict panel comes. App
 * tests enter through the whole program and look at the screen, the running clock and the record
 * that reaches the server. Both fixtures have a PlayBack that waits for nothing or for the
 * player's turn, then copies the notes asked for and presses them, with one deliberate mistake if
 * wanted.
 */
#include "engine/platform/preferences.h"
#include "games/kit/piano_voices.h"
#include "piano_game.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/treat_manager.h"

namespace orvanta::piano_tunes {
namespace {

// A space goes in front of a note once there is text, so an empty list gives an empty string and
// there is no space at the end.
std::string Joined(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
    return text;
}

TEST(PianoTunesTune, EachLevelAddsANoteAndLevelsPastSixDrawATune) {
    RandomSource random(1);
    EXPECT_EQ(Joined(Tune::ForLevel(1, random).notes), "E D C D E E");
    const Tune sixth = Tune::ForLevel(6, random);
    EXPECT_EQ(sixth.melody, 5);
    EXPECT_EQ(Joined(sixth.notes), "F F G A A G F G A F C");
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Tune::ForLevel(level, random).melody, level - 1);
    // The lengths matter to the repeat check below: a level that asks for more notes than the tune
    // has must wrap round.
    const std::vector<size_t> lengths{62, 54, 54, 44, 47, 53};
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(Melodies()[i].size(), lengths[i]);

    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource draw(seed);
        // Level 0 lies below the tunes in turn and the others above, so each must draw. They ask
        // for 5, 12, 45 and 65 notes: 45 outruns the 44-note tune alone, while 65 outruns even the
        // longest, of 62.
        for (int level : {0, 7, 40, 60}) {
            const Tune tune = Tune::ForLevel(level, draw);
            ASSERT_GE(tune.melody, 0);
            ASSERT_LT(tune.melody, 6);
            drawn.insert(tune.melody);
            ASSERT_EQ(std::ssize(tune.notes), std::max(level + 5, 0));
            // A tune shorter than the level repeats from its first note.
            const std::vector<std::string>& melody = Melodies()[tune.melody];
            for (size_t i = 0; i < tune.notes.size(); ++i) ASSERT_EQ(tune.notes[i], melody[i % melody.size()]);
        }
    }
    // With 800 draws over fixed seeds, a tune missing here means that the range of the draw is too
    // narrow.
    EXPECT_EQ(drawn.size(), 6u);
}

TEST(PianoTunesTune, KeysSoundTheirSlotsAnOctaveApartOnTheRows) {
    // The second number is the pitch in semitones from the lower A. A to G skip the black keys
    // between them, and the upper row is the first five plus 12.
    const std::pair<const char*, int> keys[] = {{"A", 0},  {"B", 2},   {"C", 3},   {"D", 5},   {"E", 7},   {"F", 8},
                                                {"G", 10}, {"A+", 12}, {"B+", 14}, {"C+", 15}, {"D+", 17}, {"E+", 19}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(KeyIndex(keys[i].first), i);
        EXPECT_EQ(SlotOf(i), 14 + i);
        EXPECT_EQ(kit::PianoPitches()[SlotOf(i)], keys[i].second) << keys[i].first;
    }
    EXPECT_EQ(KeyIndex("H"), -1);
    // Slots are not in order of pitch: 0 to 51 span -24 to 63, and slot 52 starts low again at
    // -23. The game's keys, at slots 14 to 25, stay within the first run.
    EXPECT_EQ(kit::PianoPitches()[0], -24);
    EXPECT_EQ(kit::PianoPitches()[51], 63);
    EXPECT_EQ(kit::PianoPitches()[52], -23);
    EXPECT_EQ(kit::PianoPitches()[87], 61);
    EXPECT_EQ(kit::PianoPitches()[88], 64);
}

TEST(PianoTunesTrial, AWrongPressCostsAPointFloorsAtZeroAndFailsTheTrial) {
    struct Case {
        const char* presses;  ///< against the tune E D C D E E; '.' is the right key, 'x' a wrong one
        int score, errors;
        bool passed;
    };
    // The place of a mistake matters because of the floor. A wrong first press finds the score at
    // 0 and costs nothing, so five right ones give 5; a wrong last press takes one from 5 and
    // leaves 4. In ".xxx.." the score runs 1, 0, 0, 0, 1, 2.
    const Case cases[] = {
        {"......", 6, 0, true},  {"x.....", 5, 1, false}, {".....x", 4, 1, false},
        {"xx....", 4, 2, false}, {".xxx..", 2, 3, false}, {"xxxxxx", 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        Trial trial{{"E", "D", "C", "D", "E", "E"}};
        for (int i = 0; i < 6; ++i) {
            // G does not occur in this tune, so it is wrong at any position.
            const Trial::Press press = trial.Judge(c.presses[i] == '.' ? trial.noteKeys[i] : "G");
            EXPECT_EQ(press.wrong, c.presses[i] == 'x');
            EXPECT_EQ(press.last, i == 5);
        }
        EXPECT_EQ(trial.score, c.score);
        EXPECT_EQ(trial.cuoWuCount, c.errors);
        EXPECT_EQ(trial.passed(), c.passed);
    }
}

class PianoTunesRules : public GameWorldTest {
protected:
    PianoTunesRules() { play.slots = {kit::Slot::Score, kit::Slot::Level}; }
    // The stage is static and outlives the fixture, so a test that changes it would otherwise pass
    // its stage on to the next.
    ~PianoTunesRules() override { TreatManager::currentStage = 3; }

    static PianoTouchScript& Game() { return *World::Find<PianoTouchScript>(); }
    // The name must be one of the twelve: KeyIndex gives -1 for others, which would index before
    // the first white key. The upper row's indices start at 7, hence the subtraction.
    static Node KeyOf(const std::string& name) {
        const int i = KeyIndex(name);
        return i < 7 ? Game().whiteKeys[i] : Game().blackKeys[i - 7];
    }
    static void Press(const std::string& name) { Tap(KeyOf(name)); }
    // Runs single frames until presses count. The cap of 7200 frames turns a demonstration that
    // never ends into a failure instead of a hang.
    static void WaitForTurn() {
        for (int frame = 0; frame < 120 * 60 && !Game().isStartOnClick(); ++frame) RunFrames(1);
        ASSERT_TRUE(Game().isStartOnClick());
    }
    // The press at `wrongAt` is G, or A where G itself is due, so it is wrong in any tune. The
    // default of -1 matches no index and plays the tune right.
    static void PlayBack(int wrongAt = -1) {
        const std::vector<std::string> notes = Game().trial().noteKeys;
        for (int i = 0; i < std::ssize(notes); ++i) Press(i == wrongAt ? (notes[i] == "G" ? "A" : "G") : notes[i]);
    }
};

TEST_F(PianoTunesRules, TheTuneIsShownKeyByKeyAndPlayedBackForTheNextLevel) {
    // A lower best score is stored beforehand, so the 6 in the panel's message proves that this
    // trial replaced it.
    Preferences::SetInt("PianoJiYiXunLian_HighScore", 3);
    Open("piano_tunes");
    EXPECT_EQ(Game().startBtnText->text, "闯关模式");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // The first note, E, lights at once with its colour, and both of the eye copies are told.
    EXPECT_EQ(KeyOf("E").Get<Image>().color, Game().LitColor(4));
    EXPECT_EQ(Game().LitColor(4), (Color{0, 1, 1, 1}));
    // Slot 18 is E: index 4 plus 14.
    EXPECT_TRUE(Game().Voice(18, 1).playing());
    EXPECT_FLOAT_EQ(Game().Voice(18, 1).pitch, kit::PitchFactor(7)) << "E, seven semitones above the A";
    RunSeconds(0.25f);
    EXPECT_EQ(KeyOf("E").Get<Image>().color, (Color{1, 1, 1, 1}));
    Press("D");  // during the demonstration
    EXPECT_EQ(Game().trial().clickIndex, 0);

    WaitForTurn();
    // The target appears with the player's turn and equals the number of notes, 1 + 5, which is
    // also the best possible score.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "6");
    EXPECT_EQ(play.titles.at(kit::Slot::Level), "目标：");
    EXPECT_TRUE(Game().hintGameObj.active());
    RunSeconds(1.05f);
    EXPECT_FALSE(Game().hintGameObj.active());
    PlayBack();
    EXPECT_EQ(play.result, 6);
    Press("E");  // after the last note
    EXPECT_EQ(play.result, 6);
    // The two waits bracket the panel's delay: not yet there at 0.8 seconds, there by 1.1.
    RunSeconds(0.8f);
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(0.3f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "恭喜过关 \n 本次分数：6 \n最高分数：6");
    EXPECT_EQ(kit::Play::Best("PianoJiYiXunLian_HighScore"), 6);
    play.PressPanelButton();
    // Level 2 takes the second tune, at index 1, and 2 + 5 = 7 notes of it.
    EXPECT_EQ(Game().hardLevel(), 2);
    EXPECT_EQ(Game().trial().noteKeys.size(), 7u);
    EXPECT_EQ(Game().randomKey(), 1);
    EXPECT_EQ(play.result, 0);  // each trial scores anew
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(PianoTunesRules, AWrongKeyFailsTheTrialWhichComesAgainAtTheSameLevel) {
    Open("piano_tunes");
    WaitForTurn();
    // The third note is C, so G is pressed. The score runs 1, 2, 1, 2, 3, 4: playing goes on to
    // the end after a mistake, and the panel shows 4 against a target of 6.
    PlayBack(2);
    RunSeconds(1.05f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "再试一次");
    EXPECT_EQ(play.levelPanel->message, "闯关失败 \n 本次分数：4 \n目标分数：6");
    play.PressPanelButton();
    EXPECT_EQ(Game().hardLevel(), 1);
    // Level 1 has a fixed tune, so the repeated trial asks for the same notes.
    EXPECT_EQ(Joined(Game().trial().noteKeys), "E D C D E E");
}

TEST_F(PianoTunesRules, AModeChangeCancelsTheVerdictOnItsWayAndHidesTheHint) {
    Open("piano_tunes");
    WaitForTurn();
    Game().ChangeModelGame();  // during the hint
    EXPECT_FALSE(Game().hintGameObj.active());
    Game().ChangeModelGame();
    WaitForTurn();
    PlayBack(0);
    RunSeconds(0.5f);
    // Half a second is before the panel is due and the next 1.5 run well past it, so a verdict
    // still pending would show itself.
    Game().ChangeModelGame();  // a failed trial must not come out as passed
    RunSeconds(1.5f);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(Game().hardLevel(), 1);
    EXPECT_TRUE(Game().isLianXiModel());
}

TEST_F(PianoTunesRules, FreePlayStopsTheTuneAtOnceAndKeysJustPlayUntilTheTuneStartsAgain) {
    Open("piano_tunes");
    RunSeconds(1.7f);  // three notes shown
    Game().ChangeModelGame();
    EXPECT_EQ(Game().startBtnText->text, "自由模式");
    // In free play presses count at once, with no demonstration to wait for.
    EXPECT_TRUE(Game().isStartOnClick());
    RunSeconds(0.75f);
    EXPECT_EQ(KeyOf("D").Get<Image>().color, (Color{1, 1, 1, 1}));  // the fourth note does not come
    // The second note was already a D and took the first voice of slot 17. Had the fourth note
    // come, it would have sounded on the second.
    EXPECT_FALSE(Game().Voice(17, 2).playing());
    Press("A+");
    EXPECT_EQ(KeyOf("A+").Get<Image>().color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Game().Voice(21, 1).playing());
    // A+ lies 12 semitones above the A, one octave, which doubles the frequency.
    EXPECT_FLOAT_EQ(Game().Voice(21, 1).pitch, 2);
    Press("A+");  // the second voice, while the first rings on
    EXPECT_TRUE(Game().Voice(21, 2).playing());
    EXPECT_EQ(play.result, 0);
    Game().ChangeModelGame();
    EXPECT_EQ(Game().startBtnText->text, "闯关模式");
    EXPECT_EQ(KeyOf("E").Get<Image>().color, Game().LitColor(4));  // from the first note again
    EXPECT_EQ(Game().trial().clickIndex, 0);
}

TEST_F(PianoTunesRules, TheVoicesBelongToTheGame) {
    const Node root = Open("piano_tunes");
    int voices = 0;
    // Counting below the scene's root shows that the voices hang in its tree. Children without an
    // audio source are passed over; 176 is two for each of 88 piano keys.
    for (const Node& voice : root.Find("Voices").children()) voices += voice.TryGet<AudioSource>() ? 1 : 0;
    EXPECT_EQ(voices, 176);
}

TEST_F(PianoTunesRules, InSimultaneousVisionTheKeysLightBlackThroughTheFilters) {
    // Stage and device are set before the scene opens, so that it is built under them.
    TreatManager::currentStage = 0;
    SteroController::deviceType = 0;
    Open("piano_tunes");
    EXPECT_EQ(SteroController::steroType, 1);
    for (int key = 0; key < 7; ++key) EXPECT_EQ(Game().LitColor(key), (Color{0, 0, 0, 1}));
    // By now the demonstration has moved from E to the second note, D.
    RunSeconds(0.8f);
    EXPECT_EQ(KeyOf("D").Get<Image>().color, (Color{0, 0, 0, 1}));
}

class PianoTunes : public AppTest {
protected:
    static PianoTouchScript& Game() { return The<PianoTouchScript>(); }
    void PlayBack(int wrongAt = -1) {
        // A fatal assertion leaves this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_TRUE(StepUntil([] { return Game().isStartOnClick(); }, 30));
        const std::vector<std::string> notes = Game().trial().noteKeys;
        for (int i = 0; i < std::ssize(notes); ++i) {
            std::string key = i == wrongAt ? (notes[i] == "G" ? "A" : "G") : notes[i];
            const int index = KeyIndex(key);
            Tap(index < 7 ? Game().whiteKeys[index] : Game().blackKeys[index - 7]);
            Step(0.1f);
        }
    }
};

TEST_F(PianoTunes, TunesPlayedBackScoreThroughTheFrameUntilTheChildLeaves) {
    Enter("piano_tunes", 3);
    EXPECT_TRUE(ClockRuns());
    Step(0.1f);
    SaveShot("piano_tunes_demo");
    ASSERT_NO_FATAL_FAILURE(PlayBack());
    ASSERT_TRUE(StepUntil([] { return ShowsText("恭喜过关"); }, 2));
    SaveShot("piano_tunes_won");
    Step(0.4f);
    PressLevelButton();
    // Level 2 asks for C C G G A A G. Index 3 is a G, so A is pressed there: three right give 3,
    // the mistake leaves 2, and three more right ones make 5.
    ASSERT_NO_FATAL_FAILURE(PlayBack(3));
    ASSERT_TRUE(StepUntil([] { return ShowsText("闯关失败"); }, 2));
    EXPECT_EQ(Score(), 5);
    EXPECT_TRUE(ClockRuns());  // a trial's end does not stop the training
    SaveShot("piano_tunes_failed");
    Leave();
    // The record holds the last trial's 5, neither the 6 of the trial won before it nor their sum.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 5);
}

class PianoTunesLooks : public OnScreens {};

TEST_P(PianoTunesLooks, TheKeysTheModeButtonAndTheHintFitInBothLanguagesAndShapes) {
    Enter("piano_tunes", GetParam().stage);
    // The gratings are looked for on the English screens alone; on the others the condition holds
    // at once.
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    // The mode button twice: free play, and the tune from its start.
    for (int i = 0; i < 2; ++i) {
        Tap(The<PianoTouchScript>().modeButton);
        Step(0.1f);
    }
    EXPECT_FALSE(The<PianoTouchScript>().isLianXiModel());
    // The second tap restarted the demonstration, so the hint comes after the tune has been shown
    // in full.
    ASSERT_TRUE(StepUntil([] { return The<PianoTouchScript>().hintGameObj.active(); }, 30));
    Step(0.3f);
    SaveShot("piano_tunes");
    std::vector<Node> ours{The<PianoTouchScript>().modeButton, The<PianoTouchScript>().hintGameObj};
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Your turn! Play it back" : "轮到你了！跟着弹一遍"));
}

INSTANTIATE_TEST_SUITE_P(Screens, PianoTunesLooks, ScreensOf(2, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::piano_tunes
