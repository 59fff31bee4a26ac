/*
 * Tests the puzzle at three depths: the rules on plain Tiles and Selection values, the running
 * game in a test world, and the whole app with taps, screenshots and game records. Both game
 * fixtures let the registered bot solve the boards, so its moves are tested along with the game.
 */
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/world_test.h"
#include "tile_swap_game.h"

namespace orvanta::tile_swap {
namespace {

TEST(TileSwapRules, OnlyPiecesSideBySideAreNeighbours) {
    const Tiles tiles = Tiles::Whole(3);
    struct Case {
        int a, b;
        bool neighbours;
    };
    // Positions 2 and 3 follow each other in number but not on the board: 2 ends the first row and
    // 3 begins the second. Only the first entry has to name Case, as the loop takes the element
    // type from it.
    for (const auto [a, b, neighbours] : {Case{0, 1, true},
                                          {1, 0, true},
                                          {0, 3, true},
                                          {4, 7, true},
                                          {0, 4, false},
                                          {2, 3, false},
                                          {3, 2, false},
                                          {0, 2, false},
                                          {0, 6, false},
                                          {4, 4, false}})
        EXPECT_EQ(tiles.AreNeighbours(a, b), neighbours) << a << " " << b;
}

TEST(TileSwapRules, ASecondPickSwapsNeighboursAndAlwaysLetsGo) {
    Tiles tiles = Tiles::Whole(2);
    Selection selection;
    using Outcome = Selection::Outcome;
    EXPECT_EQ(selection.Click(tiles, 0), Outcome::Picked);
    EXPECT_EQ(selection.Click(tiles, 0), Outcome::LetGo);
    EXPECT_TRUE(selection.picked.empty());
    EXPECT_EQ(selection.Click(tiles, 0), Outcome::Picked);
    EXPECT_EQ(selection.Click(tiles, 3), Outcome::NotNeighbours);  // diagonal
    EXPECT_TRUE(tiles.Solved());
    EXPECT_TRUE(selection.picked.empty());
    EXPECT_EQ(selection.Click(tiles, 2), Outcome::Picked);
    EXPECT_EQ(selection.Click(tiles, 3), Outcome::Swapped);
    // The swap exchanged what positions 2 and 3 show; the diagonal try before it changed nothing.
    EXPECT_EQ(tiles.shown, (std::vector{0, 1, 3, 2}));
}

TEST(TileSwapRules, ALevelScoresBySizeAndSecondsAndNeverBelowSixty) {
    struct Case {
        int level, seconds, score;
    };
    // Level 2 at 200 seconds would give 120 - 200 + 100 = 20 and is lifted to 60, while level 5 at
    // 340 seconds comes to 60 by the formula itself.
    for (const auto [level, seconds, score] :
         {Case{1, 30, 130}, {2, 200, 60}, {1, 0, 160}, {5, 340, 60}, {5, 100, 300}})
        EXPECT_EQ(LevelScore(level, seconds), score);
}

TEST(TileSwapRules, EveryShuffleOfEverySizeIsRestoredBySwapsOfNeighbours) {
    for (int level = 1; level <= kLevels; ++level)
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            RandomSource random(seed);
            Tiles tiles = Tiles::Shuffled(SideOf(level), random);
            std::vector sorted = tiles.shown;
            std::ranges::sort(sorted);
            // Each piece must still be there exactly once before SwapsHome() runs: it looks up
            // every piece by number and would index past the end for a lost one.
            ASSERT_EQ(sorted, Tiles::Whole(SideOf(level)).shown);
            // SwapsHome() works on its own copy, so the pairs are replayed here on the real board
            // through Selection, as two taps would do it. A shuffle that left the picture whole
            // gives no pairs and passes as solved.
            for (const auto& [a, b] : SwapsHome(tiles)) {
                Selection selection;
                selection.Click(tiles, a);
                ASSERT_EQ(selection.Click(tiles, b), Selection::Outcome::Swapped);
            }
            EXPECT_TRUE(tiles.Solved());
        }
}

class TileSwapWorld : public GameWorldTest {
protected:
    static TileSwapPuzzle& Game() { return *World::Find<TileSwapPuzzle>(); }
    // Sprites are compared by name, since ShowTiles() cuts new Sprite objects each time and
    // pointers would differ even for the same piece.
    static std::string SpriteAt(int position) { return Game().PieceAt(position).Get<Image>().sprite->name; }
    void SolveWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("tile_swap");
        // The bot plans afresh from the board before each tap and returns nothing once the round
        // stops accepting, so accepting() is checked before value(). The limit ends the loop if
        // the board never gets solved.
        for (int move = 0; move < 400 && Game().accepting(); ++move) Tap(bot().value().from);
    }
};

TEST_F(TileSwapWorld, APictureIsStudiedForTenSecondsThenShuffledAndEachSolvedBoardScores) {
    Open("tile_swap");
    EXPECT_EQ(Game().tiles().count(), 4);
    EXPECT_EQ(Game().hinText->text, "请仔细观察图片，顺序将在10秒后打乱");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    const std::string whole = SpriteAt(1);
    // Two neighbours, so that these taps would swap them if the game were already accepting.
    Tap(Game().PieceAt(0));
    Tap(Game().PieceAt(1));
    EXPECT_EQ(SpriteAt(1), whole);  // no swap while studying
    // The text changes at the start of each second, so the tenth text, for 1, appears after nine;
    // the small extra lets the ninth wait run out.
    RunSeconds(9.05f);
    EXPECT_EQ(Game().hinText->text, "请仔细观察图片，顺序将在1秒后打乱");
    EXPECT_FALSE(Game().accepting());
    RunSeconds(1);
    EXPECT_TRUE(Game().accepting());
    EXPECT_FALSE(Game().hintObj.active());
    RunSeconds(30);
    SolveWithTheBot();
    EXPECT_EQ(Game().hinText->text, "图片顺序调整正确，恭喜过关！");
    // The panel comes only with GameOver(), two seconds after the winning tap.
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(2.05f);
    ASSERT_TRUE(play.levelPanel);
    // The two seconds of the message count too.
    const int score = play.result;
    // The clock starts with the end of the study, so 30 seconds of waiting and two of message
    // count as 32 or 33: a score of 128 or 127, with one point of slack below.
    EXPECT_GE(score, 60 - 33 + 100 - 1);
    EXPECT_LE(score, 60 - 32 + 100);
    EXPECT_EQ(play.levelPanel->message, fmt::format("恭喜过关！\n 本次得分：{}", score));
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    play.PressPanelButton();
    EXPECT_EQ(Game().tiles().count(), 9);
    EXPECT_EQ(Game().level(), 2);
}

TEST_F(TileSwapWorld, TheBotSolvesAllFiveSizesAndTheFirstFollowsWithTheScoreKept) {
    Open("tile_swap");
    int total = 0;
    for (int level = 1; level <= kLevels; ++level) {
        EXPECT_EQ(Game().tiles().count(), SideOf(level) * SideOf(level));
        RunSeconds(10.1f);
        SolveWithTheBot();
        RunSeconds(2.1f);
        ASSERT_TRUE(play.levelPanel) << level;
        // The score adds up over the levels, and each level adds at least 60.
        EXPECT_GT(play.result, total);
        total = play.result;
        EXPECT_EQ(play.levelPanel->message.starts_with(level == kLevels ? "恭喜通关" : "恭喜过关"), true);
        play.PressPanelButton();
    }
    // StartNextLevelGame() wraps around: 5 % 5 + 1 = 1.
    EXPECT_EQ(Game().level(), 1);
    EXPECT_EQ(play.result, total);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(TileSwapWorld, APieceOnlyMovesToANeighbourAndTheMarkerShowsAPick) {
    Open("tile_swap");
    RunSeconds(10.1f);
    const std::string at0 = SpriteAt(0), at3 = SpriteAt(3), at1 = SpriteAt(1);
    // Kept as a node, because a pick may move the marker under another piece, where this path
    // would no longer find it.
    const Node marker = Game().PieceAt(0).Find("Selection");
    Tap(Game().PieceAt(0));
    EXPECT_TRUE(Game().PieceAt(0).Find("Selection").active());
    Tap(Game().PieceAt(3));
    EXPECT_EQ(SpriteAt(0), at0);
    EXPECT_EQ(SpriteAt(3), at3);
    EXPECT_FALSE(marker.active());
    if (Game().tiles().Solved()) return;  // the two taps may not have touched the only misplaced pair
    // The failed pair let go of both pieces, so this tap picks afresh and the next one swaps.
    Tap(Game().PieceAt(0));
    Tap(Game().PieceAt(1));
    EXPECT_EQ(SpriteAt(0), at1);
    EXPECT_EQ(SpriteAt(1), at0);
}

class TileSwap : public AppTest {
protected:
    static TileSwapPuzzle& Game() { return The<TileSwapPuzzle>(); }
    void SolveByTaps() {
        const kit::Bot& bot = *kit::BotOf("tile_swap");
        // Eleven seconds leave room for the ten of study.
        ASSERT_TRUE(StepUntil([] { return Game().accepting(); }, 11));
        for (int move = 0; move < 200 && Game().accepting(); ++move) Tap(bot().value().from);
        // Outlasts the two seconds between the winning tap and the level panel.
        Step(2.4f);
    }
};

TEST_F(TileSwap, TwoBoardsAreSolvedByTapsForAScoreAndTheEyeCopiesShowEachNewPicture) {
    Enter("tile_swap", 0);
    Step(0.5f);
    SaveShot("tile_swap_study_0");
    // Neighbours alternate between the eyes, and the copies show the pieces of this board's picture.
    for (int i = 0; i < 4; ++i) {
        const auto& stereo = Game().PieceAt(i).Get<Stero2D>();
        EXPECT_EQ(stereo.steroSide, i % 2 == 0 ? SteroSide::Left : SteroSide::Right);
    }
    // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(SolveByTaps());
    EXPECT_TRUE(ShowsText("恭喜过关"));
    const int first = Score();
    EXPECT_GE(first, 60);
    PressLevelButton();
    Step(0.5f);
    // The board has grown to 3 by 3. Each piece's copy for its own eye must carry the new sprite,
    // not one from the board before.
    for (int i = 0; i < 9; ++i) {
        const auto& stereo = Game().PieceAt(i).Get<Stero2D>();
        ASSERT_TRUE(stereo.Left0.node && stereo.Right0.node);
        const auto& copy = (stereo.steroSide == SteroSide::Left ? stereo.Left0 : stereo.Right0).node;
        EXPECT_EQ(copy.Get<Image>().sprite->name, Game().PieceAt(i).Get<Image>().sprite->name);
    }
    ASSERT_TRUE(StepUntil([] { return Game().accepting(); }, 11));
    // Leaves piece 0 picked, so the solver below starts with a selection; the bot reads picked()
    // and chooses its next tap accordingly.
    Tap(Game().PieceAt(0));
    Step(0.2f);
    SaveShot("tile_swap_play_0");
    ASSERT_NO_FATAL_FAILURE(SolveByTaps());
    EXPECT_GT(Score(), first);
    Leave();
    // Two boards played in one visit make a single record.
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

class TileSwapScreens : public TileSwap, public testing::WithParamInterface<int> {
protected:
    // The parameter holds two choices: odd values take the 4:3 screen, and 2 and 3 take English.
    // So 1 is Chinese at 1440 by 1080, and 2 is English at 1920 by 1080.
    TileSwapScreens() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(TileSwapScreens, TheMessageBoxSitsHigherOnAFourByThreeScreen) {
    Enter("tile_swap", GetParam() == 3 ? 2 : 3);
    Step(0.5f);
    SaveShot("tile_swap_study");
    // Repeats kHintHeightOn43 and kHintHeight, which are private to tile_swap_game.cpp, so a
    // change there must be made here too.
    EXPECT_EQ(Game().hintObj.anchoredPosition().y, GetParam() % 2 ? 130 : 60);
    ASSERT_TRUE(StepUntil([] { return Game().accepting(); }, 11));
    Tap(Game().PieceAt(1));
    Step(0.2f);
    SaveShot("tile_swap_play");
}

// Indexed by the test parameter, so the order must match the choices made in TileSwapScreens, and
// a wider Range needs a further name.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stereopsis"};
INSTANTIATE_TEST_SUITE_P(Screens, TileSwapScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::tile_swap
