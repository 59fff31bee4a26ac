/*
 * Tests the word game from its level text up to the whole app. The first tests read levels and run
 * a `Search` with no scene; the next ones open the scene in a test world and check tiles, score,
 * clock and panels; the last ones play inside the app and save pictures. Where a word has to be
 * found in a scene, the game's own bot supplies the taps, so these tests also depend on the bot.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "search_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::word_search {
namespace {

// Must stay equal to the key in the game's source, or the tests would set and read a best score
// that the game never touches.
constexpr auto kBestKey = "FindWords_TopScore";

/// CAT along the first row and again in the third, DOG down the last column, and ACT in the fifth row.
constexpr auto kSquare =
    "CATXXXXD"
    "XXXXXXXO"
    "XCATXXXG"
    "XXXXXXXX"
    "XXXXACTX"
    "XXXXXXXX"
    "XXXXXXXX"
    "XXXXXXXX";

/// Taps the letters of a word still to find, where the bot would, until it is found.
void FindAWord(const FindWordsGameManager& game, const std::function<void(Vec2)>& tap) {
    // A find takes one word out of `answerWords`, which ends the loop. A bot without a move ends
    // it too, so a stuck game fails in the caller's checks instead of hanging here.
    const kit::Bot& bot = *kit::BotOf("word_search");
    const size_t left = game.search().answerWords.size();
    while (game.search().answerWords.size() == left)
        if (const auto move = bot())
            tap(move->from);
        else
            return;
}

// Reads through the same `ReadLevel` as the shipped file, with the text given in place.
std::vector<Level> Read(std::string_view text) { return kit::ReadLevelText("squares", text, ReadLevel); }

TEST(WordSearchLevels, ReadTheSquareAndItsWordsAndRefuseWordsOutOfPlaceAndAnagrams) {
    // The comment line yields no level, hence the single one expected below.
    const std::vector<Level> levels = Read(fmt::format("# a comment\n90 farm cow {} CAT DOG\n", kSquare));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].time, 90);
    EXPECT_EQ(levels[0].board, "farm");
    EXPECT_EQ(levels[0].picture, "cow");
    EXPECT_EQ(levels[0].words, (std::vector<std::string>{"CAT", "DOG"}));

    // Each row comes with a part of the message that it must cause. ACT does read forward in the
    // fifth row, so it is refused only as an anagram of CAT; the row with XX to XXXXX has seven
    // words, one over the limit. The row with 金 drops three letters for a character of three
    // bytes, so a check of the byte count alone would let it pass.
    const std::pair<std::string, const char*> wrong[] = {
        {fmt::format("0 farm cow {} CAT", kSquare), "0 is not from 20 to 600"},
        {"90 farm cow CATDOG CAT", "64 letters"},
        {fmt::format("90 farm cow {}", kSquare), "needs words"},
        {fmt::format("90 farm cow {} GOD", kSquare), "GOD reads forward in no row"},  // upward
        {fmt::format("90 farm cow {} CAT DOG ACT", kSquare), "CAT and ACT are anagrams"},
        {fmt::format("90 farm cow {} CAT DOG XX X XXX XXXX XXXXX", kSquare), "at most 6 words"},
        // A square of 64 bytes that holds a longer character, and one with a blank tile.
        {fmt::format("90 farm cow {}金 CAT", std::string_view(kSquare).substr(3)), "64 letters A to Z"},
        {fmt::format("90 farm cow {}_ CAT", std::string_view(kSquare).substr(1)), "64 letters A to Z"},
    };
    for (const auto& [row, problem] : wrong)
        EXPECT_THAT([&] { Read(row); }, testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem))) << row;
    // The misplaced words come back in the order given: TAC is CAT read backward and GOD is DOG
    // read upward.
    EXPECT_EQ(MisplacedWords(kSquare, {"CAT", "TAC", "DOG", "GOD", "XX"}), (std::vector<std::string>{"TAC", "GOD"}));
}

TEST(WordSearchLevels, TheClockLeavesTimeToFindAFirstWordAndNoMoreThanAChildWaitsFor) {
    // Both limits belong to the range: 20 and 600 read, while 19 and 601 are refused.
    const std::pair<int, bool> cases[] = {{20, true}, {19, false}, {600, true}, {601, false}};
    for (const auto& [seconds, reads] : cases)
        EXPECT_EQ(LevelReads([&] { Read(fmt::format("{} farm cow {} CAT", seconds, kSquare)); }), reads) << seconds;
}

TEST(WordSearchLevels, ASquareWhoseBoardOrPictureTheBundleLacksIsRefusedNamingTheFileAndTheLevel) {
    // Stands in for the real bundle, so that the test does not hang on which pictures are shipped.
    const std::set<std::string> bundle{"board_farm", "board_sea", "emoji/cow"};
    const auto has = [&bundle](const std::string& sprite) { return bundle.contains(sprite); };
    // Ends in a line break, so that two results joined together read as two levels.
    const auto level = [](std::string_view board, std::string_view picture) {
        return fmt::format("90 {} {} {} CAT DOG\n", board, picture, kSquare);
    };
    EXPECT_NO_THROW(
        kit::CheckPictures("levels/squares", Read(level("farm", "cow") + level("sea", "cow")), PicturesOf, has));
    // Levels count from 1 in the message: the zoo stands in the second line and is reported as
    // level 2.
    const std::pair<std::string, const char*> wrong[] = {
        {level("farm", "cow") + level("zoo", "cow"), "levels/squares: level 2: there is no picture board_zoo"},
        {level("farm", "(cow"), "levels/squares: level 1: there is no picture emoji/(cow"},
    };
    for (const auto& [text, problem] : wrong)
        EXPECT_THAT([&] { kit::CheckPictures("levels/squares", Read(text), PicturesOf, has); },
                    testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem)))
            << text;
}

class WordSearchContent : public GameWorldTest {};

// Checks the shipped squares themselves, so a slip in the level file or an absent picture fails
// here.
TEST_F(WordSearchContent, EverySquareHidesFiveWordsOrMoreWhereTheyReadAndHasItsBoardAndPicture) {
    Open("word_search");
    for (const Level& level : kit::LevelFile<Level>("word_search", "levels/squares", ReadLevel).Load()) {
        EXPECT_GE(level.words.size(), 5u);
        EXPECT_TRUE(MisplacedWords(level.letters, level.words).empty());
        EXPECT_TRUE(FindAsset<Sprite>("board_" + level.board)) << level.board;
        EXPECT_TRUE(FindAsset<Sprite>("emoji/" + level.picture)) << level.picture;
    }
}

TEST(WordSearchRun, AnUnbrokenRowOrColumnInAnyOrderFindsTheFirstWordWithItsLetters) {
    // Cells count from 0 along the rows, eight to a row: 7, 15 and 23 are the last column of the
    // first three rows, and 17 to 19 spell the CAT of the third.
    Level level{.time = 90, .letters = kSquare, .words = {"CAT", "DOG", "ACT"}};
    struct Case {
        std::vector<int> clicks;
        std::optional<int> entry;  // of the list, found by the last click
        std::vector<int> left;     // selected afterwards
    };
    const Case cases[] = {
        {{0, 1, 2}, 0, {}},            // CAT along the row
        {{2, 0, 1}, 0, {}},            // in mixed order
        {{7, 15, 23}, 1, {}},          // DOG down the column
        {{23, 15, 7}, 1, {}},          // clicked upward
        {{17, 18, 19}, 0, {}},         // a run of the same letters elsewhere counts too
        {{0, 1, 3}, {}, {0, 1, 3}},    // a gap
        {{0, 9, 18}, {}, {0, 9, 18}},  // a diagonal
        {{0, 1, 5, 5, 2}, 0, {}},      // 5 taken back
        {{0, 1, 2, 0}, {}, {0}},       // after a find, a new selection begins
    };
    for (const Case& c : cases) {
        // A new search for each case, so that words found in one are still to find in the next.
        Search search(level);
        Search::Click click;
        // Each click overwrites the result of the one before, so only the last is checked: in {0,
        // 1, 2, 0} the find of the third click no longer shows.
        for (int cell : c.clicks) click = search.Toggle(cell);
        EXPECT_EQ(click.foundEntry, c.entry) << testing::PrintToString(c.clicks);
        EXPECT_EQ(search.selection, c.left) << testing::PrintToString(c.clicks);
    }

    // CAT and ACT are anagrams: the first run finds CAT, the second ACT, and both times the first entry takes the
    // mark.
    Search search(level);
    for (int cell : {0, 1}) search.Toggle(cell);
    EXPECT_EQ(search.Toggle(2).foundEntry, 0);
    // The two lists part here: CAT has left the words still to find, although its mark went by
    // letters and not by the run's place.
    EXPECT_EQ(search.answerWords, (std::vector<std::string>{"DOG", "ACT"}));
    for (int cell : {17, 18}) search.Toggle(cell);
    EXPECT_EQ(search.Toggle(19).foundEntry, 0);
    EXPECT_EQ(search.answerWords, std::vector<std::string>{"DOG"});
    for (int cell : {7, 15}) search.Toggle(cell);
    const Search::Click last = search.Toggle(23);
    // DOG is by now the only word left, yet its entry is 1: entries count in the level's whole
    // list, not in `answerWords`.
    EXPECT_EQ(last.foundEntry, 1);
    EXPECT_EQ(last.run, (std::vector<int>{7, 15, 23}));
    EXPECT_TRUE(search.done());
    // Once all are found, a click changes nothing.
    EXPECT_FALSE(search.Toggle(0).selected);
    // The refused click must not leave its cell in the selection either.
    EXPECT_TRUE(search.selection.empty());
}

// Plays the scene in a test world. `Game` looks the component up anew at each call and
// dereferences it, so a test must call `Open` first.
class WordSearchRules : public GameWorldTest {
protected:
    static FindWordsGameManager& Game() { return *World::Find<FindWordsGameManager>(); }
    static void Find() {
        FindAWord(Game(), [](Vec2 at) { Tap(at); });
    }
};

TEST_F(WordSearchRules, ALevelShowsItsSquareItsBoardAndItsWordsInTheirColours) {
    Open("word_search");
    // The time here and the word CAT below come from the first shipped level, and APPLE in later
    // tests from the second; changing those levels means changing these checks.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    ASSERT_EQ(Game().letterList().size(), 64u);
    const Level& level = Game().level();
    // The first cell, its right neighbour, the start of the second row, and the last cell.
    for (int i : {0, 1, 8, 63}) {
        const Node button = Game().letterList()[i]->node();
        EXPECT_EQ(button.Find("Text").Get<Text>().text, std::string(1, level.letters[i]));
        const Text& text = button.Find("Text").Get<Text>();
        // Colours are picked at random, so the test asks only that the colour is one of the list.
        EXPECT_NE(std::ranges::find(FindWordsGameManager::colorList, text.color),
                  FindWordsGameManager::colorList.end());
        EXPECT_EQ(text.outlineColor, text.color);
    }
    // Neighbours stand exactly 100 apart.
    EXPECT_EQ(Game().letterList()[1]->node().anchoredPosition() - Game().letterList()[0]->node().anchoredPosition(),
              (Vec2{100, 0}));
    // Cell 8 is the first of the second row; a row further down has a smaller y.
    EXPECT_EQ(Game().letterList()[8]->node().anchoredPosition() - Game().letterList()[0]->node().anchoredPosition(),
              (Vec2{0, -100}));
    EXPECT_EQ(Game().grid.Get<Image>().sprite->name, "board_" + level.board);
    ASSERT_EQ(Game().wordList().size(), level.words.size());
    const Node first = Game().wordList()[0]->node();
    EXPECT_EQ(first.name(), level.words[0]);
    EXPECT_EQ(first.Find("Text").Get<Text>().text, "C A T");
    const Text& word = first.Find("Text").Get<Text>();
    // Compared with the word's own colour, since that differs from run to run.
    EXPECT_FLOAT_EQ(word.outlineColor.g, word.color.g - 0.5f);
}

TEST_F(WordSearchRules, LettersToggleAndAWordFoundIsMarkedAndScores) {
    Open("word_search");
    // Empties the record of sounds, so that those of the opening do not count below.
    Audio::TakeStarted();
    const Ref<LetterButton> a = Game().letterList()[0], b = Game().letterList()[9];
    Tap(a->node());
    EXPECT_TRUE(a->selected());
    Tap(b->node());  // a diagonal: nothing found, both stay
    EXPECT_TRUE(b->selected());
    Tap(b->node());
    EXPECT_FALSE(b->selected());
    std::vector<std::string> sounds = Audio::TakeStarted();
    std::erase(sounds, "sfx/click");  // every press clicks
    EXPECT_THAT(sounds, testing::ElementsAre("select", "select", "unselect"));
    // Takes the first letter back, so that the bot starts from an empty selection.
    Tap(a->node());
    Audio::TakeStarted();

    Find();
    EXPECT_EQ(play.result, 1);
    EXPECT_TRUE(Game().wordList()[0]->found());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("right"));
    for (const Ref<LetterButton>& letter : Game().letterList()) EXPECT_FALSE(letter->selected());
    EXPECT_EQ(Game().search().answerWords.size(), Game().level().words.size() - 1);
}

TEST_F(WordSearchRules, AllWordsWinTheLevelAndAClickThenChangesNothing) {
    // Below the number of words in a level, which is five or more, so winning sets a new best and
    // the message shows the same number twice.
    Preferences::SetInt(kBestKey, 3);
    Open("word_search");
    RunSeconds(10.5f);
    // Counted before the win, because the win moves `level()` on to the next level while the panel
    // is still up.
    const size_t words = Game().level().words.size();
    for (size_t i = 0; i < words; ++i) Find();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.result, static_cast<int>(words));
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, fmt::format("闯关成功 \n 当前得分：{} \n 最高分：{}", words, words));
    EXPECT_EQ(kit::Play::Best(kBestKey), static_cast<int>(words));

    // A click under the panel neither selects nor wins again.
    Tap(Game().letterList()[0]->node());
    EXPECT_FALSE(Game().letterList()[0]->selected());
    EXPECT_EQ(play.result, static_cast<int>(words));
    const std::string shown = play.shown.at(kit::Slot::Time);
    RunSeconds(5);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), shown) << "the clock stands";

    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    EXPECT_EQ(Game().level().words[0], "APPLE");
    EXPECT_EQ(Game().letterList().size(), 64u);
    EXPECT_FALSE(play.levelPanel);
    // The destroyed nodes are counted out only after a frame has run; `letterList` above already
    // holds just the new ones.
    RunFrames(1);
    EXPECT_EQ(World::FindAll<LetterButton>().size(), 64u) << "the last level's letters are gone";
}

TEST_F(WordSearchRules, TheLevelIsLostWhenTheTimeRunsOut) {
    Preferences::SetInt(kBestKey, 0);
    Open("word_search");
    // One word scores 1, which must become the best although the level is then lost.
    Find();
    RunSeconds(119);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_EQ(play.gameOvers, 0);
    // 119 and 1.05 seconds pass the limit of 120 by a small margin, so that rounding over the
    // frames cannot leave the clock short.
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(kit::Play::Best(kBestKey), 1);
}

TEST_F(WordSearchRules, TheBotFindsEveryWordOfEveryLevelAndTheFirstComesBack) {
    Open("word_search");
    const kit::Bot& bot = *kit::BotOf("word_search");
    const std::vector<Level> levels = kit::LevelFile<Level>("word_search", "levels/squares", ReadLevel).Load();
    int score = 0;
    for (const Level& level : levels) {
        // At most 3600 frames for a level: a bot that gets stuck fails at the check below instead
        // of looping forever.
        for (int frame = 0; frame < 60 * 60 && !play.levelPanel; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
        ASSERT_TRUE(play.levelPanel) << level.board;
        // The score carries over from level to level, so the expected value is a running sum.
        score += static_cast<int>(level.words.size());
        EXPECT_EQ(play.result, score);
        play.PressPanelButton();
    }
    // The button after the last level leads to the first, whose number is shown as 1.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().level().board, levels[0].board);
    EXPECT_EQ(play.gameOvers, 0);
}

// Plays through the whole app, with its frame and its score.
class WordSearch : public AppTest {
protected:
    static FindWordsGameManager& Game() { return The<FindWordsGameManager>(); }
    void Find() {
        FindAWord(Game(), [this](Vec2 at) { Tap(at); });
    }
};

TEST_F(WordSearch, WordsFoundScoreThroughTheFrameAndThePanelKeepsClicksFromTheSquare) {
    server().SetPlan({{.stage = 3, .seconds = 1200}});
    Enter("word_search", 3);
    EXPECT_TRUE(ClockRuns());
    Step(0.3f);
    Find();
    Find();
    // This tap selects the last cell for the picture; the second one below takes it back, and
    // neither may score.
    Tap(Game().letterList()[63]->node());
    Step(0.3f);
    SaveShot("word_search");
    Tap(Game().letterList()[63]->node());
    EXPECT_EQ(Score(), 2);
    while (!Game().search().done()) Find();
    ASSERT_TRUE(StepUntil([] { return ShowsText("闯关成功"); }, 2));
    SaveShot("word_search_won");
    Step(0.4f);
    Tap(Game().letterList()[0]->node());  // under the panel
    EXPECT_FALSE(Game().letterList()[0]->selected());
    PressLevelButton();
    ASSERT_TRUE(StepUntil([] { return Game().currentLevel() == 1 && !Game().letterList().empty(); }, 2));
    EXPECT_EQ(Game().level().words[0], "APPLE") << "the second level, not the third";
    Find();
    // Five words of the first level and one of the second.
    EXPECT_EQ(Score(), 6);
    // Waits a second longer than the level's clock of 120; a time scale of 0 marks the end.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 121));
    ExpectTheEnd("游戏结束", "word_search_end", 6);
}

class WordSearchLooks : public OnScreens {};

TEST_P(WordSearchLooks, TheLongestListFitsInBothLanguagesAndShapes) {
    Enter("word_search", GetParam().stage);
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    const kit::Bot& bot = *kit::BotOf("word_search");
    // Through to the zoo, whose list is the longest.
    while (The<FindWordsGameManager>().level().board != "zoo") {
        // The bot wins the level, then the button leads on. The outer loop looks for the board by
        // name, so levels may change places, but one must keep the board "zoo" or the loop has no
        // end.
        while (!QZController::UI->levelCompletePanel.active())
            if (const auto move = bot()) Tap(move->from);
        Step(0.4f);
        PressLevelButton();
        Step(0.3f);
    }
    // Up to eight taps, so that the picture shows a board in play and not an untouched one.
    for (int i = 0; i < 8; ++i)
        if (const auto move = bot()) Tap(move->from);
    Step(0.3f);
    SaveShot("word_search");
    const Node canvas = The<FindWordsGameManager>().node().Find("Canvas");
    ExpectClearOfTheFrame({canvas.Find("Grid"), canvas.Find("List")});
}

INSTANTIATE_TEST_SUITE_P(Screens, WordSearchLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::word_search
