/*
 * Tests the idiom game from its text file up to the running app. The first tests call ReadIdioms,
 * Board::Deal and Picks::Tap directly, with small texts and boards written out here.
 * IdiomMatchRules then opens the game in a test world and taps its items, IdiomMatch plays it
 * inside the app with a server plan and a frame, and IdiomMatchLooks checks the fullest screen for
 * several screen settings. The bot is tested by winning all five levels, and it also serves to
 * reach the last level for the pictures.
 */
#include "core/settings/setting.h"
#include "engine/platform/preferences.h"
#include "engine/render/font.h"
#include "games/kit/bot.h"
#include "idiom_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::idiom_match {
namespace {

// Reads the game's real idiom file, where the parser tests below use texts of their own.
std::vector<std::string> TheIdioms() { return ReadIdioms("idioms", kit::LevelAssetText("levels/idioms")); }

TEST(IdiomMatchText, SplitsAtTheCommaByCharacterAndPassesOverLineBreaksAndTheFirstEmptyPiece) {
    // The line break inside the second idiom is dropped, and the closing comma leaves one empty
    // piece at the end, which is allowed.
    EXPECT_EQ(ReadIdioms("a", "一心一意、三心\r\n二意、\n"), (std::vector<std::string>{"一心一意", "三心二意"}));
    EXPECT_EQ(ReadIdioms("a", "、一心一意"), (std::vector<std::string>{"一心一意"}));
    // Two commas too many leave several empty pieces. Only the first is passed over, so the next
    // one is reported, as idiom 2.
    EXPECT_THAT([] { ReadIdioms("a", "一心一意、、、三心二意、"); },
                testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr("a: idiom 2 \"\" is not four characters")));
    // The second idiom has five characters.
    EXPECT_THAT([] { ReadIdioms("a", "一心一意、一举两得得"); },
                testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr("is not four characters long")));
    EXPECT_THAT([] { ReadIdioms("a", "一心一意、一心一意"); },
                testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr("comes twice")));
}

class IdiomMatchContent : public GameWorldTest {};

TEST_F(IdiomMatchContent, EveryIdiomHasItsMeaningInEnglishAndEveryCharacterItsGlyph) {
    Open("idiom_match");
    const std::vector<std::string> idioms = TheIdioms();
    EXPECT_GE(idioms.size(), 150u);
    // Tr follows the language loaded last, so the tips must be loaded again after the setting
    // changes.
    Edata::SetData("lang", Setting::LangEN);
    TipsController::Load();
    for (const std::string& idiom : idioms) {
        // An idiom that comes back unchanged counts as one without a translation.
        EXPECT_NE(Tr(idiom), idiom) << idiom << " has no English";
        for (char32_t character : DecodeUtf8(idiom))
            EXPECT_TRUE(Font::Bold().Has(character)) << idiom << ": " << EncodeUtf8(std::u32string(1, character));
    }
    // Puts Chinese back for the tests that follow. The checks above are all EXPECTs, so a failing
    // idiom does not skip this.
    Edata::SetData("lang", Setting::LangCN);
    TipsController::Load();
}

TEST(IdiomMatchBoard, DrawsDistinctIdiomsAndShufflesAllTheirCharacters) {
    const std::vector<std::string> all{"一心一意", "三心二意", "五颜六色", "七上八下", "四面八方", "十全十美"};
    std::set<std::string> drawnFirst;
    // The seeds are fixed, so the outcome is the same in every run; 200 of them give each of the
    // six idioms ample chance to be drawn first.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const Board board = Board::Deal(all, 4, random);
        ASSERT_EQ(board.idioms.size(), 4u);
        EXPECT_EQ(std::set(board.idioms.begin(), board.idioms.end()).size(), 4u);
        EXPECT_EQ(board.left, board.idioms);
        drawnFirst.insert(board.idioms[0]);
        std::string joined;
        for (const std::string& idiom : board.idioms) joined += idiom;
        std::vector<std::string> characters = board.characters, expected;
        for (char32_t c : DecodeUtf8(joined)) expected.push_back(EncodeUtf8(std::u32string(1, c)));
        // Sorted, both lists can be compared whatever the shuffle did, and repeats still count:
        // 一心一意 must bring 一 twice.
        std::ranges::sort(characters);
        std::ranges::sort(expected);
        EXPECT_EQ(characters, expected);
        EXPECT_EQ(board.hint(), Board::JoinWith(board.idioms, "、"));
    }
    // An idiom that could never be drawn first would be missing here.
    EXPECT_EQ(drawnFirst.size(), all.size());
}

TEST(IdiomMatchPicks, FourCharactersInOrderFindAListedIdiomAndATapOnAPickTakesItBack) {
    // Items 0 and 2 are both 一, and 4 and 6 both 十, so the steps can show that either copy may
    // serve for the other.
    Board board{.idioms = {"一心一意", "十全十美"},
                .left = {"一心一意", "十全十美"},
                .characters = {"一", "心", "一", "意", "十", "全", "十", "美"}};
    using O = Picks::Outcome;
    struct Step {
        int item;
        O outcome;
        const char* answer;
    };
    // Taking back item 0 leaves the later 心 in the answer. With 2, 0 and 3 that makes 心一一意, which
    // is wrong and clears the picks. Then 2, 1, 0, 3 spell 一心一意 although the two 一 have changed
    // places. Last, 十全十 with the 意 of item 3 is wrong.
    const Step steps[] = {
        {0, O::Selected, "一"},   {1, O::Selected, "一心"},   {0, O::Deselected, "心"},  // taken back
        {2, O::Selected, "心一"}, {0, O::Selected, "心一一"}, {3, O::Wrong, ""},         // the right four, out of order
        {2, O::Selected, "一"},   {1, O::Selected, "一心"},   {0, O::Selected, "一心一"}, {3, O::Found, ""},
        {4, O::Selected, "十"},   {5, O::Selected, "十全"},   {6, O::Selected, "十全十"}, {3, O::Wrong, ""},
    };
    Picks picks;
    for (const Step& step : steps) {
        EXPECT_EQ(picks.Tap(step.item, board), step.outcome) << step.item;
        EXPECT_EQ(picks.answer, step.answer);
    }
    EXPECT_EQ(board.left, std::vector<std::string>{"十全十美"});
    // The four hold the items judged last, in the order of the taps, even when they were wrong;
    // the game needs them to reset its tiles.
    EXPECT_EQ(picks.four, (std::vector<int>{4, 5, 6, 3}));
    // The wrong answer has cleared the idiom found before it.
    EXPECT_EQ(picks.found, "");
}

TEST(IdiomMatchLevels, GrowFromTenIdiomsOnEightColumnsToThirtyOnFifteen) {
    int cells = 0;
    for (const Level& level : kLevels) {
        // Each level must have more cells than the one before; starting from 0 lets the first
        // pass.
        EXPECT_GT(level.idioms * 4, cells);
        cells = level.idioms * 4;
        EXPECT_EQ(cells % level.columns, 0) << "every row full";
    }
    EXPECT_EQ(kLevels.back().idioms, 30);
}

class IdiomMatchRules : public GameWorldTest {
protected:
    static EliminatingIdiomsGameManager& Game() { return *World::Find<EliminatingIdiomsGameManager>(); }
    /// Items that spell an idiom, one for each of its characters in order, from those not found yet.
    static std::vector<Ref<IdiomItem>> Spelling(const std::string& idiom) {
        // Leaves out items already taken, so that 一心一意 gets two different 一. Tapping the same one
        // twice would take it back.
        std::vector<Ref<IdiomItem>> picked;
        for (char32_t c : DecodeUtf8(idiom)) {
            const std::string character = EncodeUtf8(std::u32string(1, c));
            for (const Ref<IdiomItem>& item : Game().items())
                if (item && item->character == character && std::ranges::find(picked, item) == picked.end()) {
                    picked.push_back(item);
                    break;
                }
        }
        return picked;
    }
    void Find(const std::string& idiom) {
        for (const Ref<IdiomItem>& item : Spelling(idiom)) Tap(item->node());
    }
    void WinLevel() {
        // A copy, because each idiom found is removed from the board's own list during the loop.
        const std::vector<std::string> left = Game().board().left;
        for (const std::string& idiom : left) Find(idiom);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(play.levelPanel);
    }
};

TEST_F(IdiomMatchRules, AFoundIdiomLeavesTheGridAndScoresAndAWrongOneIsPutBack) {
    Open("idiom_match");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "300");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // Ten idioms of four characters.
    ASSERT_EQ(Game().items().size(), 40u);
    std::string hint = Game().hintText->plainText();
    // The hint on the screen breaks its lines, while Board::hint() joins the idioms with commas
    // alone.
    std::erase(hint, '\n');
    EXPECT_EQ(hint, Game().board().hint());

    const std::string first = Game().board().idioms[0];
    std::vector<Ref<IdiomItem>> items = Spelling(first);
    // The right four characters in the wrong order: no point is scored and all four tiles are put
    // back.
    for (int i : {3, 2, 1, 0}) Tap(items[i]->node());  // backwards
    EXPECT_EQ(play.result, 0);
    for (const auto& item : items) EXPECT_FALSE(item->picked());
    Tap(items[0]->node());
    Tap(items[1]->node());
    EXPECT_TRUE(items[1]->picked());
    Tap(items[1]->node());
    EXPECT_FALSE(items[1]->picked());
    // Item 0 is still picked from before, so these three complete the idiom.
    for (int i : {1, 2, 3}) Tap(items[i]->node());
    EXPECT_EQ(play.result, 1);
    // Gives the destroyed nodes a frame to go, after which the references held here turn empty.
    RunFrames(1);
    for (const auto& item : items) EXPECT_FALSE(item);
    EXPECT_EQ(Game().board().left.size(), 9u);
    EXPECT_THAT(Game().foundText->text, testing::HasSubstr(first));
    // Looks at the raw text, where a found idiom stands between its colour tags.
    EXPECT_THAT(Game().hintText->text, testing::HasSubstr(">" + first + "<"));  // faded

    // The grid keeps the others where they stood.
    const Node other =
        std::ranges::find_if(Game().items(), [](const Ref<IdiomItem>& i) { return bool(i); })->get()->node();
    const Vec2 before = other.anchoredPosition();
    RunFrames(2);
    EXPECT_EQ(other.anchoredPosition(), before);
}

TEST_F(IdiomMatchRules, FiveLevelsOfMoreIdiomsComeRoundAgainWithTheScoreKept) {
    // A best score above the first level's 10 points: the first panel must show 12, and the second
    // 25, the new best.
    Preferences::SetInt("EliminatingIdioms_TopScore", 12);
    Open("idiom_match");
    // Cells and seconds of each level. The clock allows 30 seconds an idiom throughout: 300 for
    // 10, 900 for 30.
    const std::pair<int, const char*> levels[] = {{40, "300"}, {60, "450"}, {80, "600"}, {96, "720"}, {120, "900"}};
    int score = 0;
    for (const auto& [cells, seconds] : levels) {
        ASSERT_EQ(Game().items().size(), static_cast<size_t>(cells));
        EXPECT_EQ(play.shown.at(kit::Slot::Time), seconds);
        // Longer than the 0.2 seconds for which the grid still places its items.
        RunSeconds(0.3f);
        ASSERT_NO_FATAL_FAILURE(WinLevel());
        score += cells / 4;
        EXPECT_EQ(play.result, score);
        EXPECT_EQ(play.levelPanel->button, "下一关");
        EXPECT_EQ(play.levelPanel->message,
                  fmt::format("闯关成功 \n 当前得分：{} \n 最高分：{}", score, std::max(score, 12)));
        play.PressPanelButton();
    }
    // After the fifth level the first comes round again, with its 40 cells.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().items().size(), 40u);
    EXPECT_EQ(kit::Play::Best("EliminatingIdioms_TopScore"), 10 + 15 + 20 + 24 + 30);
}

TEST_F(IdiomMatchRules, TheLevelIsLostOnTheThreeHundredthTick) {
    Open("idiom_match");
    RunSeconds(299);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_EQ(play.gameOvers, 0);
    // A little over a second, so that the 300th tick has surely passed.
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
}

TEST_F(IdiomMatchRules, TheBotFindsEveryIdiomOfAllFiveLevels) {
    Open("idiom_match");
    const kit::Bot& bot = *kit::BotOf("idiom_match");
    for (const Level& level : kLevels) {
        // One tap a frame at most. The largest level needs 120, so the limit of 6000 frames only
        // keeps a bot that is stuck from running for ever.
        for (int frame = 0; frame < 100 * 60 && !play.levelPanel; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
        ASSERT_TRUE(play.levelPanel) << level.idioms;
        play.PressPanelButton();
    }
    // The score runs on over the levels, to 99 in all.
    EXPECT_EQ(play.result, 10 + 15 + 20 + 24 + 30);
    EXPECT_EQ(play.gameOvers, 0);
}

class IdiomMatch : public AppTest {
protected:
    static EliminatingIdiomsGameManager& Game() { return The<EliminatingIdiomsGameManager>(); }
    void Find(const std::string& idiom) {
        // These pointers are only compared, never followed, so it does not matter that the last
        // tap destroys their items.
        std::vector<const IdiomItem*> picked;
        for (char32_t c : DecodeUtf8(idiom))
            for (const Ref<IdiomItem>& item : Game().items())
                if (item && item->character == EncodeUtf8(std::u32string(1, c)) &&
                    std::ranges::find(picked, item.get()) == picked.end()) {
                    picked.push_back(item.get());
                    Tap(item->node());
                    break;
                }
    }
};

TEST_F(IdiomMatch, IdiomsFoundScoreThroughTheFrameUntilTheTimeIsUp) {
    server().SetPlan({{.stage = 3, .seconds = 1200}});  // longer than the two levels' clocks
    Enter("idiom_match", 3);
    EXPECT_TRUE(ClockRuns());
    const std::vector<std::string> idioms = Game().board().idioms;
    // Lets the grid settle before items begin to leave it.
    Step(0.3f);
    for (int i = 0; i < 4; ++i) Find(idioms[i]);
    const Node picked =
        std::ranges::find_if(Game().items(), [](const Ref<IdiomItem>& i) { return bool(i); })->get()->node();
    // One tile is picked for the picture and then taken back; left picked, it would spoil the next
    // idiom's spelling.
    Tap(picked);
    SaveShot("idiom_match");
    Tap(picked);
    EXPECT_EQ(Score(), 4);
    for (size_t i = 4; i < idioms.size(); ++i) Find(idioms[i]);
    ASSERT_TRUE(StepUntil([] { return ShowsText("闯关成功"); }, 2));
    SaveShot("idiom_match_won");
    Step(0.4f);
    PressLevelButton();
    // Sixty items show that the second level has been built.
    ASSERT_TRUE(StepUntil([] { return Game().items().size() == 60; }, 2));
    Find(Game().board().idioms[0]);
    // Ten points from the first level and one from the second.
    EXPECT_EQ(Score(), 11);
    // The second level's clock runs 450 seconds, so time must stand still within 451.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 451));
    ExpectTheEnd("游戏结束", "idiom_match_end", 11);
}

class IdiomMatchLooks : public OnScreens {};

TEST_P(IdiomMatchLooks, TheLargestGridAndTheLongestListFitInBothLanguagesAndShapes) {
    // The backdrop in Chinese, the gratings in English.
    Enter("idiom_match", GetParam().stage);
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    const kit::Bot& bot = *kit::BotOf("idiom_match");
    // Wins the first four levels to reach the fifth, which has the largest grid and the longest
    // list.
    for (int level = 1; level <= 4; ++level) {
        while (!QZController::UI->levelCompletePanel.active())
            if (const auto move = bot()) Tap(move->from);
        Step(0.4f);
        PressLevelButton();
        ASSERT_TRUE(StepUntil([] { return !The<EliminatingIdiomsGameManager>().items().empty(); }, 2));
    }
    Step(0.3f);
    // Nine taps find two idioms and pick the first character of a third, so the picture shows
    // faded idioms, gaps in the grid and a picked tile.
    for (int i = 0; i < 9; ++i)
        if (const auto move = bot()) Tap(move->from);
    Step(0.3f);
    // Still 120 with two idioms gone, because found items leave empty slots in the list.
    EXPECT_EQ(The<EliminatingIdiomsGameManager>().items().size(), 120u);
    SaveShot("idiom_match");
    // The hint's parent is measured in place of the text itself, along with the whole grid.
    std::vector<Node> ours{The<EliminatingIdiomsGameManager>().grid,
                           The<EliminatingIdiomsGameManager>().hintText->node().parent()};
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Idioms" : "成语"));
}

// Runs the test above once for each screen in the list.
INSTANTIATE_TEST_SUITE_P(Screens, IdiomMatchLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::idiom_match
