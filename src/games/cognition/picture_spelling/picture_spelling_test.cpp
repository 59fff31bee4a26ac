/*
 * Checks the spelling game at three depths: the rules for level text, letters, answer and clock
 * called directly, the scene run in a world whose time the test advances, and the game played
 * inside the app with screenshots. The scene tests look up the manager and its tiles afresh at
 * each call, because building a level destroys the old tiles and makes others. Many of them count
 * on the shipped list opening with EGG and then SUN at 30 seconds each, so a change to those rows
 * changes the numbers expected here.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/ui/layout.h"
#include "games/kit/bot.h"
#include "spelling_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::picture_spelling {
namespace {

// Must equal the key in spelling_game.cpp, or the tests would seed and read a different entry from
// the one the game keeps.
constexpr auto kBestKey = "FluentAndWitty_TopScore";

// Parses text given in the test instead of a shipped file; "words" is the name that the error
// messages then carry.
std::vector<Level> Read(std::string_view text) { return kit::ReadLevelText("words", text, ReadLevel); }

TEST(PictureSpellingLevels, ReadSecondsAWordInCapitalsAPictureAndItsScale) {
    // The comment, the empty line and the Windows line end must all vanish, leaving two levels.
    // The word comes in small letters to show that it is raised to capitals while the picture's
    // name stays as written.
    const std::vector<Level> levels = Read("# a comment\n30 egg egg 0.9\r\n\n75 HELICOPTER helicopter 1\n");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].time, 30);
    EXPECT_EQ(levels[0].word, "EGG");
    EXPECT_EQ(levels[0].picture, "egg");
    EXPECT_EQ(levels[0].scale, 0.9f);
    EXPECT_EQ(levels[1].word, "HELICOPTER");
    // Twelve letters is the longest word accepted, one for each button; the table below tries
    // thirteen.
    EXPECT_EQ(Read("10 ABCDEFGHIJKL a 1")[0].word.size(), 12u);

    // Each row breaks one rule. The last two have a field too few and a field too many, and for
    // them just the place of the error, row 1 of "words", is checked.
    const std::pair<const char*, const char*> wrong[] = {
        {"0 EGG egg 1", "0 is not from 10 to 600"},
        {"30 ABCDEFGHIJKLM a 1", "1 to 12 letters"},
        {"30 ICE-CREAM a 1", "1 to 12 letters"},
        {"30 EGG egg 0", "0 is not from 0.1 to"},
        {"30 EGG egg", "words:1"},
        {"30 EGG egg 1 more", "words:1"},
    };
    for (const auto& [row, problem] : wrong)
        EXPECT_THAT([&] { Read(row); }, testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem))) << row;
}

TEST(PictureSpellingLevels, TheClockLeavesTimeForAFirstLetterAndThePictureStaysOnItsCard) {
    // Values on both sides of each limit. The largest scale is the card's height over the
    // picture's side, 360 / 256 = 1.40625, so 1.4 reads and 1.41 does not.
    const std::pair<const char*, bool> cases[] = {
        {"10 EGG egg 1", true},   {"9 EGG egg 1", false},     {"600 EGG egg 1", true},  {"601 EGG egg 1", false},
        {"30 EGG egg 0.1", true}, {"30 EGG egg 0.09", false}, {"30 EGG egg 1.4", true}, {"30 EGG egg 1.41", false},
    };
    for (const auto& [row, reads] : cases) EXPECT_EQ(LevelReads([&] { Read(row); }), reads) << row;
}

TEST(PictureSpellingLevels, AWordWhosePictureTheBundleLacksIsRefusedNamingTheFileAndTheLevel) {
    // A small set stands for the bundle, so the check needs no real assets. Its names carry the
    // folder that PictureOf puts in front.
    const std::set<std::string> bundle{"emoji/egg", "emoji/sun"};
    const auto has = [&bundle](const std::string& sprite) { return bundle.contains(sprite); };
    // Two levels may share a word and a picture.
    EXPECT_NO_THROW(
        kit::CheckPictures("levels/words", Read("30 EGG egg 1\n30 SUN sun 1\n30 EGG egg 1"), PicturesOf, has));
    // Levels are counted from 1 in the message. In the last row the folder is written in the level
    // itself, which makes the name emoji/emoji/egg, and the bundle has no such picture.
    const std::pair<const char*, const char*> wrong[] = {
        {"30 EGG egg 1\n30 EGG (egg 1", "levels/words: level 2: there is no picture emoji/(egg"},
        {"30 DOG dog 1\n30 SUN sun 1", "levels/words: level 1: there is no picture emoji/dog"},
        {"30 SUN sun 1\n30 EGG emoji/egg 1", "level 2"},
    };
    for (const auto& [text, problem] : wrong)
        EXPECT_THAT([&] { kit::CheckPictures("levels/words", Read(text), PicturesOf, has); },
                    testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem)))
            << text;
}

TEST(PictureSpellingLetters, TwelveButtonsHoldEveryLetterOfTheWordAndDistinctOthers) {
    // Holds the deals for EGG alone; equal deals fall together, so its size is the number of
    // different ones among the hundred seeds.
    std::set<std::vector<char>> deals;
    // From one letter, which needs eleven others, to twelve, which need none; EGG, BALLOON and
    // STRAWBERRY also repeat letters.
    for (const std::string word : {"A", "EGG", "BALLOON", "STRAWBERRY", "ABCDEFGHIJKL"}) {
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            RandomSource random(seed);
            std::vector<char> letters = DealLetters(word, random);
            ASSERT_EQ(letters.size(), 12u);
            if (word == "EGG") deals.insert(letters);
            // Take the word's letters out, one for each of its places: the rest are new and each comes once.
            for (char c : word) {
                // Each pass removes a single copy, so EGG passes only if two buttons hold G. The
                // assertion must come before the erase, which may not be given end().
                const auto at = std::ranges::find(letters, c);
                ASSERT_NE(at, letters.end()) << word << " lacks " << c;
                letters.erase(at);
            }
            // For EGG nine letters stay, and the next two checks want them all different and none
            // of them E or G.
            EXPECT_EQ(letters.size(), 12 - word.size());
            EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), letters.size()) << word;
            for (char c : letters) EXPECT_EQ(word.find(c), std::string::npos) << word << " got " << c;
        }
    }
    EXPECT_GT(deals.size(), 90u) << "the buttons are shuffled";
}

TEST(PictureSpellingAnswer, TakesOnlyTheNextLetterAndNothingOnceTheWordIsComplete) {
    using O = Answer::Outcome;
    Answer answer{.word = "EGG"};
    // The rows run in order on one answer, so each depends on those before. The first G is wrong
    // although the word holds it, the second E is wrong because G is due, and after the last G
    // even a letter of the word gives Complete.
    const std::tuple<char, O, const char*> clicks[] = {
        {'G', O::Wrong, ""},   {'E', O::Right, "E"},   {'E', O::Wrong, "E"},      {'G', O::Right, "EG"},
        {'X', O::Wrong, "EG"}, {'G', O::Right, "EGG"}, {'G', O::Complete, "EGG"}, {'X', O::Complete, "EGG"},
    };
    for (const auto& [letter, outcome, result] : clicks) {
        EXPECT_EQ(answer.Click(letter), outcome) << letter << " after " << answer.result;
        EXPECT_EQ(answer.result, result);
    }
    EXPECT_TRUE(answer.complete());
    // With the word complete there is no next place to read, so next() gives 0, which matches no
    // button.
    EXPECT_EQ(answer.next(), 0);
}

TEST(PictureSpellingClock, CountsFramesToWholeSecondsDropsTheExcessAndEndsOnlyAtASecond) {
    using T = SecondsLeft::Tick;
    SecondsLeft clock;
    clock.Start(5);
    // Fifty-nine frames add up to about 0.983 s, short of the 0.9999 at which the clock takes a
    // second; the sixtieth passes it in spite of rounding.
    for (int frame = 0; frame < 59; ++frame) EXPECT_EQ(clock.Step(1 / 60.f), T::None);
    EXPECT_EQ(clock.seconds, 5);
    EXPECT_EQ(clock.Step(1 / 60.f), T::Second);
    EXPECT_EQ(clock.seconds, 4);
    EXPECT_EQ(clock.Step(1.7f), T::Second);  // a long frame takes one second, not two
    EXPECT_EQ(clock.seconds, 3);
    // The 0.7 s beyond the second is dropped, not carried into the next one.
    EXPECT_EQ(clock.sum, 0);
    // 3 - 3 = 0, yet a penalty alone never ends the level: only Step reports TimeUp.
    clock.Penalise();
    EXPECT_EQ(clock.seconds, 0);
    EXPECT_TRUE(clock.running) << "the end waits for the next second";
    EXPECT_EQ(clock.Step(1), T::TimeUp);
    EXPECT_EQ(clock.seconds, 0) << "never below zero";
    EXPECT_FALSE(clock.running);
    // A stopped clock ignores time, so TimeUp is reported once for each Start.
    EXPECT_EQ(clock.Step(5), T::None);
    EXPECT_EQ(clock.seconds, 0);

    // Start sets the clock running again after its end. Here 2 - 3 would give -1, which is held at
    // 0.
    clock.Start(2);
    clock.Penalise();
    EXPECT_EQ(clock.seconds, 0) << "a penalty larger than the time left";
    EXPECT_EQ(clock.Step(1), T::TimeUp);
    EXPECT_EQ(clock.seconds, 0);
}

// Plays the scene without the app around it. The helpers read the manager through World::Find, so
// a test must call Open before it uses them.
class PictureSpellingRules : public GameWorldTest {
protected:
    static FluentAndWittyGameManager& Game() { return *World::Find<FluentAndWittyGameManager>(); }
    // Skips hidden buttons, since a letter accepted hides its own: after the first G of EGG this
    // finds the second. With no button left for the letter it returns an empty node.
    static Node ButtonOf(char letter) {
        for (const Ref<LetterTile>& button : Game().letterItems())
            if (button->node().active() && button->letter == letter) return button->node();
        return {};
    }
    // Looks for a letter that the word holds nowhere, so it is wrong at every stage of the
    // spelling. Such a button is never hidden, and a word shorter than twelve letters always
    // leaves one.
    static Node AWrongButton() {
        for (const Ref<LetterTile>& button : Game().letterItems())
            if (Game().level().word.find(button->letter) == std::string::npos) return button->node();
        return {};
    }
    // Goes on from the letters already accepted, so it can also finish a word begun by the test.
    static void Spell() {
        const std::string word = Game().level().word;
        for (size_t i = Game().answer().result.size(); i < word.size(); ++i) Tap(ButtonOf(word[i]));
    }
    // Writes the slots as one string with '_' for an empty one, such as "E__".
    static std::string Slots() {
        std::string shown;
        for (const Ref<LetterTile>& slot : Game().answerItems()) shown += slot->letter ? slot->letter : '_';
        return shown;
    }
    static bool Started(std::string_view clip) { return std::ranges::count(Audio::TakeStarted(), clip) > 0; }
};

TEST_F(PictureSpellingRules, EveryWordHasItsPictureAndItsSpokenClip) {
    Open("picture_spelling");
    // The game refuses to start without a picture but passes over a missing spoken clip in
    // silence, so this is where such a gap shows.
    for (const Level& level : kit::LevelFile<Level>("picture_spelling", "levels/words", ReadLevel).Load()) {
        EXPECT_TRUE(FindAsset<Sprite>("emoji/" + level.picture)) << level.word;
        EXPECT_TRUE(FindAsset<AudioClip>("say/" + level.picture)) << level.word;
    }
}

TEST_F(PictureSpellingRules, AWrongLetterCostsThreeSecondsAndARightOneFillsItsSlotAndLeavesAGap) {
    Open("picture_spelling");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "30");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    for (const auto& [slot, title] :
         {std::pair{kit::Slot::Time, "时间"}, {kit::Slot::Score, "分数"}, {kit::Slot::Level, "关卡"}})
        EXPECT_EQ(play.titles.at(slot), title);
    ASSERT_EQ(Game().level().word, "EGG");
    EXPECT_EQ(Game().letterItems().size(), 12u);
    EXPECT_EQ(Slots(), "___");
    EXPECT_EQ(Game().answerItems()[0]->node().localScale().x, 0.5f);
    // Just past the 0.2 s after which the grid is switched off. From here a hidden button leaves a
    // gap instead of drawing the others together.
    RunSeconds(0.25f);
    EXPECT_FALSE(Game().letterGrid.Get<GridLayout>().enabled());

    // 30 - 3 = 27: the quarter of a second already run has not yet taken a second off.
    Tap(AWrongButton());
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "27");
    EXPECT_TRUE(Started("letter_wrong"));
    // Kept before the click, because ButtonOf passes over the button once it is hidden.
    const Node e = ButtonOf('E');
    Tap(ButtonOf('G'));  // not yet
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "24");
    const Node g = ButtonOf('G');
    const Vec2 gAt = g.anchoredPosition();
    Tap(e);
    EXPECT_FALSE(e.active());
    EXPECT_TRUE(Started("letter_right"));
    // One frame, in which a grid still at work would move the remaining buttons.
    RunFrames(1);
    EXPECT_EQ(Slots(), "E__");
    EXPECT_EQ(g.anchoredPosition(), gAt) << "the others keep their places";
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "23");
}

TEST_F(PictureSpellingRules, AWordSpeltIsPraisedSpokenAndScoresTheSecondsLeft) {
    // Lower than the 25 scored below, so the win has to replace it.
    Preferences::SetInt(kBestKey, 20);
    Open("picture_spelling");
    // Five whole seconds come off, leaving 25; the half second over changes nothing shown.
    RunSeconds(5.5f);
    Spell();
    RunFrames(1);
    EXPECT_EQ(Slots(), "EGG");
    EXPECT_TRUE(Game().resultText->node().parent().active());
    EXPECT_EQ(Game().resultText->text, "答对了");
    EXPECT_EQ(Game().resultText->color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(Started("spelt"));

    // The clock stands, and neither a letter nor the hint does anything now.
    Tap(AWrongButton());
    Game().OnHintBtnClick();
    // The verdict stands for 2 s before the word is spoken. These 1.9 s stop just short of that,
    // and the next 0.2 s go past it.
    RunSeconds(1.9f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "25");
    EXPECT_EQ(Game().resultText->text, "答对了");
    EXPECT_FALSE(Started("say/egg"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Started("say/egg"));
    EXPECT_FALSE(play.levelPanel);
    // The word gets 2 s of its own, so the panel comes about 4 s after the last letter, and the
    // bubble is hidden by then.
    RunSeconds(2);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(Game().resultText->node().parent().active());
    EXPECT_EQ(play.result, 25);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "闯关成功 \n 当前得分：25 \n 最高分：25");
    EXPECT_EQ(kit::Play::Best(kBestKey), 25);

    // The panel's button builds the next level: new word, empty slots, full time. The wait below
    // shows that its clock runs again.
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().level().word, "SUN");
    EXPECT_EQ(Slots(), "___");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "30");
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "29");
}

TEST_F(PictureSpellingRules, AWordSpeltWithinTheSecondAfterTheTimeFellToZeroScoresWhatIsShown) {
    Open("picture_spelling");
    // Takes 28 seconds off and leaves half a second before the next. The wrong letter then brings
    // 2 to 0, but the level is lost only when that half second has passed, which gives the time to
    // spell the word.
    RunSeconds(28.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "2");
    Tap(AWrongButton());
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0") << "never below zero";
    EXPECT_EQ(play.gameOvers, 0);
    Spell();
    // Covers the two waits of 2 s between the last letter and the panel.
    RunSeconds(4.1f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(PictureSpellingRules, TheGameIsOverWhenAWordsTimeRunsOutAndTheBestIsKept) {
    Open("picture_spelling");
    Spell();
    RunSeconds(4.1f);
    ASSERT_TRUE(play.levelPanel);
    play.PressPanelButton();
    const int score = play.result;
    EXPECT_EQ(score, 30);
    // Wipes the best score that the win stored, so the 30 found at the end must have been written
    // by the loss.
    Preferences::SetInt(kBestKey, 0);
    RunSeconds(29);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(kit::Play::Best(kBestKey), score) << "kept after a loss too";
    // The clock stopped at the end, so further time brings no second game over.
    RunSeconds(2);
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(PictureSpellingRules, TheHintShowsTheNextLetterForTwoSecondsAndCostsNothing) {
    Open("picture_spelling");
    Game().OnHintBtnClick();
    EXPECT_TRUE(Game().resultText->node().parent().active());
    EXPECT_EQ(Game().resultText->text, "E");
    Tap(ButtonOf('E'));
    RunSeconds(1);
    // The first hint would hide the bubble 2 s after it was asked for, which is 1 s from now.
    // Still seeing it after 1.9 s shows that the second hint cancelled that and began its own 2 s.
    Game().OnHintBtnClick();
    EXPECT_EQ(Game().resultText->text, "G");
    RunSeconds(1.9f);
    EXPECT_TRUE(Game().resultText->node().parent().active());
    RunSeconds(0.2f);
    EXPECT_FALSE(Game().resultText->node().parent().active());
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "27") << "three seconds gone, none taken";
}

TEST_F(PictureSpellingRules, TheBotSpellsEveryWordAndTheFirstComesBackWithTheScoreKept) {
    Open("picture_spelling");
    const kit::Bot& bot = *kit::BotOf("picture_spelling");
    const size_t count = kit::LevelFile<Level>("picture_spelling", "levels/words", ReadLevel).Load().size();
    int score = 0;
    for (size_t level = 0; level < count; ++level) {
        // Copied before the word is spelt, because a win already moves level() on to the next
        // word.
        const Level word = Game().level();
        // The row of slots stays within the middle of a 4:3 screen.
        EXPECT_LE(Game().answerRow.Get<RowLayout>().PreferredSize(0) - (word.word.size() * 100), 1440.f);
        // At most 600 frames for a word, so a bot that gets stuck fails the assertion below
        // instead of looping for ever.
        for (int frame = 0; frame < 10 * 60 && !play.levelPanel; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
        ASSERT_TRUE(play.levelPanel) << word.word;
        // The bot taps a letter each frame once the buttons settle at 0.2 s, so even twelve
        // letters are done within the first second and the full time is scored.
        score += word.time;
        EXPECT_EQ(play.result, score) << word.word;
        play.PressPanelButton();
    }
    // After the last word the index wraps to 0 while the score goes on.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().level().word, "EGG");
    EXPECT_EQ(play.gameOvers, 0);
}

class PictureSpelling : public AppTest {
protected:
    static FluentAndWittyGameManager& Game() { return The<FluentAndWittyGameManager>(); }
    // Does nothing if no visible button holds the letter. Returning after the first match matters
    // for EGG, where each G needs its own click.
    void Click(char letter) {
        for (const Ref<LetterTile>& button : Game().letterItems())
            if (button->node().active() && button->letter == letter) return Tap(button->node());
    }
};

TEST_F(PictureSpelling, WordsSpeltScoreThroughTheFrameUntilTheTimeIsUp) {
    server().SetPlan({{.stage = 3, .seconds = 1200}});
    Enter("picture_spelling", 3);
    EXPECT_TRUE(ClockRuns());
    // Lets the buttons settle first, so that they stand still when clicked.
    Step(0.3f);
    Click('E');
    Tap(Game().node().Find("Canvas/Hint"));
    Step(0.2f);
    SaveShot("picture_spelling");
    Click('G');
    Click('G');
    Step(0.5f);
    EXPECT_TRUE(ShowsText("答对了"));
    // Verdict and spoken word take 4 s together; the limit leaves one to spare.
    ASSERT_TRUE(StepUntil([] { return ShowsText("闯关成功"); }, 5));
    EXPECT_EQ(Score(), 30);
    SaveShot("picture_spelling_won");
    Step(0.4f);
    PressLevelButton();
    ASSERT_TRUE(StepUntil([] { return Game().level().word == "SUN"; }, 2));
    // SUN has 30 seconds and nothing is clicked, so its time runs out within 31. The score won
    // with EGG must survive the loss.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 31));
    ExpectTheEnd("游戏结束", "picture_spelling_end", 30);
}

class PictureSpellingLooks : public OnScreens {};

TEST_P(PictureSpellingLooks, ALongWordAndItsHintFitInBothLanguagesAndShapes) {
    Enter("picture_spelling", GetParam().stage);
    // The gratings are asked for on the English screens only; for the others the first half is
    // already true.
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    const kit::Bot& bot = *kit::BotOf("picture_spelling");
    // Through the short words to the first of eight letters.
    while (The<FluentAndWittyGameManager>().level().word.size() < 8) {
        // When the bot has no move, because the buttons are settling or the word is complete, time
        // has to be stepped on or neither wait would end.
        while (!QZController::UI->levelCompletePanel.active())
            if (const auto move = bot())
                Tap(move->from);
            else
                Step(0.1f);
        Step(0.4f);
        PressLevelButton();
        Step(0.3f);
    }
    // Three letters fill part of the row and leave the word unfinished, so the hint still answers
    // and the bubble is on screen for the picture and the check below.
    for (int i = 0; i < 3; ++i)
        if (const auto move = bot()) Tap(move->from);
    Tap(The<FluentAndWittyGameManager>().node().Find("Canvas/Hint"));
    Step(0.3f);
    SaveShot("picture_spelling");
    EXPECT_TRUE(ShowsText(GetParam().english ? "Hint" : "提示"));
    const Node canvas = The<FluentAndWittyGameManager>().node().Find("Canvas");
    ExpectClearOfTheFrame({canvas.Find("Card"), canvas.Find("Hint"), canvas.Find("Bubble"), canvas.Find("Answer"),
                           canvas.Find("Letters")});
}

// Supplies the screens for the parameterised test; NameOfScreen gives each case its name.
INSTANTIATE_TEST_SUITE_P(Screens, PictureSpellingLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::picture_spelling
