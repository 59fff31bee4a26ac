/*
 * Checks the game at three depths: the plain rules and LevelRun without a scene, the component in
 * a test world where the bot or scripted taps play it, and the whole game on several screens. The
 * world and screen tests read the game through Game(), which needs the scene to be opened first.
 */
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "go_no_go.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::see_or_hear {
namespace {

constexpr float kFrame = 1.f / 60;

TEST(SeeOrHearLevels, LastAMinuteLongerEachAndEndByTheirErrors) {
    EXPECT_EQ(SecondsOf(0), 60);
    EXPECT_EQ(SecondsOf(1), 120);
    EXPECT_EQ(SecondsOf(4), 300);
    // Three errors still pass and the fourth loses, on the first level as on the last; a passed
    // last level gives Finished instead of Next.
    const struct {
        int level, errors;
        LevelEnd end;
    } cases[] = {
        {0, 0, LevelEnd::Next},     {0, 3, LevelEnd::Next},     {0, 4, LevelEnd::Lost}, {3, 3, LevelEnd::Next},
        {4, 0, LevelEnd::Finished}, {4, 3, LevelEnd::Finished}, {4, 4, LevelEnd::Lost},
    };
    for (const auto& [level, errors, end] : cases) EXPECT_EQ(EndOf(level, errors), end) << level << " " << errors;
}

TEST(SeeOrHearTally, NeverTakesTheScoreBelowNoughtButCountsEveryError) {
    Tally tally;
    // The score goes 0, 1, 2, 1, 0, 0: the first and last errors find it at nought, yet both are
    // counted.
    for (const bool right : {false, true, true, false, false, false}) tally.Judge(right);
    EXPECT_EQ(tally.score, 0);
    EXPECT_EQ(tally.wrongCount, 4);
    tally.Judge(true);
    EXPECT_EQ(tally.score, 1);
}

TEST(SeeOrHearTrial, IsTheTargetOrTheDistractorAsAPictureOrASoundEachHalfTheTime) {
    RandomSource random(7);
    const Level& level = kLevels[3];
    std::map<std::pair<bool, bool>, int> kinds;
    for (int i = 0; i < 4000; ++i) {
        const Trial trial = Trial::Draw(level, random);
        EXPECT_EQ(trial.stimulus, trial.target ? kLetterA : kBanana);
        ++kinds[{trial.target, trial.picture}];
    }
    // A kind that was never drawn has no entry, so the loop below could not notice its absence.
    ASSERT_EQ(kinds.size(), 4u);
    // With chance one quarter the spread of each count is about 27, so 120 leaves more than four
    // times that. The fixed seed makes the draws repeatable.
    for (const auto& [kind, count] : kinds) EXPECT_NEAR(count, 1000, 120);
}

/// Steps a level to its end; returns the trials begun.
int RunLevel(LevelRun& run, const std::function<void(LevelRun::Event)>& onEvent = {}) {
    int trials = 0;
    // 400 s of frames, beyond the longest level's 300 s, so a run that never ends fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 400 * 60 && !run.ended(); ++frame) {
        const LevelRun::Event event = run.Step(kFrame);
        trials += event == LevelRun::Event::TrialBegins;
        if (onEvent) onEvent(event);
    }
    return trials;
}

TEST(SeeOrHearRun, GivesATrialEveryFourSecondsWhileMoreThanFourAreLeftAndEndsAtOne) {
    // A trial takes 4 s and the last 4 s hold none: (60 - 4) / 4 = 14, (120 - 4) / 4 = 29 and (300
    // - 4) / 4 = 74.
    for (const auto& [level, trials] : {std::pair{0, 14}, {1, 29}, {4, 74}}) {
        LevelRun run(level);
        EXPECT_EQ(RunLevel(run), trials) << level;
        EXPECT_TRUE(run.ended());
        EXPECT_NEAR(run.secondsLeft(), 1, 0.01f);
    }
}

TEST(SeeOrHearRun, TakesOneClickInTheWindowAndNoneInThePause) {
    LevelRun run(0);
    // Half a second, the middle of the opening pause.
    for (int frame = 0; frame < 30; ++frame) run.Step(kFrame);
    EXPECT_FALSE(run.Click()) << "in the pause";
    while (run.Step(kFrame) != LevelRun::Event::TrialBegins) {
    }
    EXPECT_TRUE(run.open());
    // 45 frames of 1/60 s put the click 0.75 s after the stimulus.
    for (int frame = 0; frame < 45; ++frame) run.Step(kFrame);
    EXPECT_TRUE(run.Click());
    EXPECT_FALSE(run.Click()) << "a second click";
    const float reaction = run.sinceStimulus();
    EXPECT_NEAR(reaction, 0.75f, 0.02f);
    int frames = 0;
    while (run.Step(kFrame) != LevelRun::Event::WindowCloses) ++frames;
    // Exactly equal, because nothing writes the value again after the response.
    EXPECT_EQ(run.sinceStimulus(), reaction);
    // The step that closes the window ends the loop uncounted, hence the 1.
    EXPECT_NEAR((45 + frames + 1) * kFrame, LevelRun::kWindowSeconds, 0.02f);
    EXPECT_FALSE(run.open());
}

class SeeOrHearRules : public GameWorldTest {
protected:
    static STXLGameManager& Game() { return *World::Find<STXLGameManager>(); }
    // Reads the optional unchecked, so a trial must have begun in this level, as after UntilTrial.
    static const Trial& Current() { return *Game().trial(); }
    // Returns at once if an unanswered window is already open. The limit of 5 s at 60 frames a
    // second exceeds the 4 s from one trial to the next; in a level's last seconds no trial comes
    // and the limit ends the wait.
    static void UntilTrial() {
        for (int frame = 0; frame < 5 * 60 && !(Game().run()->open() && !Game().run()->responded()); ++frame)
            RunFrames(1);
    }
    // The frame that closes the window also judges the trial, so the score is settled on return.
    static void UntilWindowCloses() {
        while (Game().run()->open()) RunFrames(1);
    }
    // Stops at the level panel or the game's end, whichever comes first. The bot is asked before
    // each frame and is silent once it has responded, so a target gets one tap.
    void PlayLevelWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("see_or_hear");
        for (int frame = 0; frame < 400 * 60 && !play.levelPanel && !play.gameOvers; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
    }
};

TEST_F(SeeOrHearRules, AClickOnlyInTheWindowAndLettingPassScoreByTheTrial) {
    Open("see_or_hear");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_FALSE(play.shown.contains(kit::Slot::Level)) << "its levels are in the instructions";
    EXPECT_EQ(Game().textTip->text, "数字1、2，当看到或听到1时点击鼠标左键或屏幕");
    Tap(Game().stageCard);
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(Game().wrongCount(), 0) << "a click in the pause";

    int targets = 0, distractors = 0, pictures = 0, sounds = 0;
    Audio::TakeStarted();
    // Plays as many trials as it takes to meet both roles twice and both forms once. Each trial is
    // compared with the score just before it, so the random order does not matter.
    while (targets < 2 || distractors < 2 || pictures == 0 || sounds == 0) {
        UntilTrial();
        const Trial trial = Current();
        if (trial.picture) {
            ++pictures;
            EXPECT_TRUE(Game().gameItemList[trial.stimulus].activeSelf());
        } else {
            ++sounds;
            // The first level has only the stimuli 1 and 2, so two clip names cover it.
            EXPECT_THAT(Audio::TakeStarted(), testing::Contains(trial.stimulus == kOne ? "say_one_cn" : "say_two_cn"));
        }
        const int before = play.result, errors = Game().wrongCount();
        UntilWindowCloses();
        // Let pass: a point for a distractor, an error for a target.
        EXPECT_EQ(play.result, trial.target ? std::max(0, before - 1) : before + 1);
        EXPECT_EQ(Game().wrongCount(), errors + trial.target);
        (trial.target ? targets : distractors)++;
    }
    EXPECT_EQ(play.gameOvers, 0) << "errors end the game only with the level";

    UntilTrial();
    const int before = play.result, errors = Game().wrongCount();
    const bool target = Current().target;
    Tap(Game().stageCard);
    // The second tap falls in the same window, where Click() refuses it.
    Tap(Game().stageCard);
    EXPECT_EQ(play.result, target ? before + 1 : std::max(0, before - 1));
    EXPECT_EQ(Game().wrongCount(), errors + !target);
    UntilWindowCloses();
    EXPECT_EQ(Game().wrongCount(), errors + !target) << "the trial was judged once";
}

TEST_F(SeeOrHearRules, FourErrorsEndTheGameWhenTheLevelEnds) {
    Open("see_or_hear");
    while (Game().wrongCount() < 4) {
        UntilTrial();
        // Does the wrong thing each time, tapping distractors and letting targets pass, so four
        // trials give four errors.
        if (!Current().target) Tap(Game().stageCard);
        UntilWindowCloses();
    }
    EXPECT_EQ(play.gameOvers, 0);
    // As long as the whole first level, so its end is reached from wherever the errors left off.
    RunSeconds(60);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(Game().curGameLevel(), 0);
}

TEST_F(SeeOrHearRules, TheBotWinsAllFiveLevelsEachAMinuteLongerAndTheGameEnds) {
    Open("see_or_hear");
    int score = 0;
    // The trials of each level, all of which the bot gets right, so the score climbs 14, 43, 87,
    // 146, 220.
    for (const int trials : {14, 29, 44, 59, 74}) {
        PlayLevelWithTheBot();
        score += trials;
        EXPECT_EQ(play.result, score);
        // The last level ends in the game's end and not in a level panel, so there is no button to
        // press.
        if (trials == 74) break;
        ASSERT_TRUE(play.levelPanel) << trials;
        EXPECT_EQ(play.levelPanel->button, "下一关");
        EXPECT_EQ(play.levelPanel->message, "恭喜过关");
        EXPECT_TRUE(play.levelPanel->won);
        play.PressPanelButton();
        // The level number went up when the last level ended, so this is the full time of the
        // level just begun, from 120 to 300.
        EXPECT_EQ(play.shown.at(kit::Slot::Time), std::to_string(CeilToInt(SecondsOf(Game().curGameLevel()))));
        EXPECT_TRUE(play.trainingClock);
    }
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(Game().curGameLevel(), 0);
}

class SeeOrHear : public OnScreens {
protected:
    static STXLGameManager& Game() { return The<STXLGameManager>(); }
};

TEST_P(SeeOrHear, IsPlayedThroughALevelAndEndsAfterTooManyErrorsInTheNext) {
    Enter("see_or_hear", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("see_or_hear");
    bool pictureShot = false, soundShot = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            // The bot's tap freezes sinceStimulus() early in a target's window, so it is usually a
            // distractor that passes half a second and gets its shot.
            if (!pictureShot && Game().trial() && Game().trial()->picture && Game().run()->sinceStimulus() > 0.5f) {
                SaveShot("see_or_hear_picture");
                pictureShot = true;
            }
            if (!soundShot && Game().trial() && !Game().trial()->picture && Game().run()->sinceStimulus() > 0.5f) {
                SaveShot("see_or_hear_sound");
                soundShot = true;
            }
            return ShowsText(GetParam().english ? "Level complete" : "恭喜过关");
        },
        70));
    EXPECT_EQ(Score(), 14);
    Step(0.5f);
    SaveShot("see_or_hear_level");
    PressLevelButton();
    EXPECT_EQ(Game().curGameLevel(), 1);
    // Nobody taps any more: targets let pass add errors, while distractors let pass still add
    // points.
    ASSERT_TRUE(StepUntil([] { return Game().wrongCount() == 4; }, 60));
    // The fourth error alone does not stop the level.
    EXPECT_TRUE(ClockRuns());
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 120));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    // Compared with the game's own score, since the points of this level depend on which trials
    // were drawn.
    EXPECT_EQ(Score(), Game().score());
    SaveShot("see_or_hear_over");
}

INSTANTIATE_TEST_SUITE_P(Screens, SeeOrHear, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::see_or_hear
