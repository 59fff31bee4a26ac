/*
 * Tests the rules, the stage reader and the running game. The Stacks tests draw small layers as
 * text and tap tiles by index; the stage tests give JSON to ReadStages and look at what it accepts
 * or how it refuses. StackMatchRules opens the game in a test world and plays it with the bot or
 * with chosen tiles, while StackMatch and StackMatchLooks play it within the app's frame.
 */
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "stack_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::stack_match {
namespace {

using State = Stacks::State;

/// A stage of layers drawn as rows of text, top row first as it reads; '#' is a tile.
LayerTilesLayer LayerOf(int id, std::vector<std::string> rows) {
    // The width is that of the first row, so the rows must be of one length for the cells to line
    // up.
    LayerTilesLayer layer{id, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row) layer.data.push_back(c == '#' ? 1 : 0);
    return layer;
}

/// Tiles in the order of the stage's cells, with colours given.
Stacks Dealt(LayerTilesStage stage, std::vector<LayerTilesType> colours = {}) {
    RandomSource random(1);
    // The stage goes straight to Deal without the checks of ReadStages, so a test may use two
    // tiles, or four, where a level file needs threes.
    Stacks stacks = Stacks::Deal(stage, random);
    // Deal numbers the tiles layer by layer and row by row, so in a single row colour i belongs to
    // the i-th tile from the left. Tiles beyond the list keep their random colour.
    for (size_t i = 0; i < colours.size(); ++i) stacks.tiles[i].type = colours[i];
    return stacks;
}

int TileAt(const Stacks& stacks, int layer, int x, int y) {
    for (int i = 0; i < std::ssize(stacks.tiles); ++i)
        if (stacks.tiles[i].layer == layer && stacks.tiles[i].x == x && stacks.tiles[i].y == y) return i;
    // Callers check for -1, or ask for a cell that they drew themselves.
    return -1;
}

// Each case sets one tile on the lower layer and one on the upper, and x and y name the lower one.
// The tile at (1, 1) is held from (0, 0), (2, 0), (0, 2) and (2, 2), but not from (1, 1) or (2,
// 1).
TEST(StackMatchStacks, ATileIsHeldOnlyByTheNextLayersDiagonalNeighbours) {
    struct Case {
        const char* what;
        std::vector<std::string> below, above;
        int x, y;
        bool free;
    };
    const Case cases[] = {
        {"a corner above", {"#..", "...", "..."}, {"...", ".#.", "..."}, 0, 0, false},
        {"the cell straight above", {"...", ".#.", "..."}, {"...", ".#.", "..."}, 1, 1, true},
        {"a side neighbour above", {"...", ".#.", "..."}, {"...", "..#", "..."}, 1, 1, true},
        {"each of the four corners", {"...", ".#.", "..."}, {"..#", "...", "..."}, 1, 1, false},
        {"", {"...", ".#.", "..."}, {"#..", "...", "..."}, 1, 1, false},
        {"", {"...", ".#.", "..."}, {"...", "...", "#.."}, 1, 1, false},
        {"", {"...", ".#.", "..."}, {"...", "...", "..#"}, 1, 1, false},
        {"corners outside the grid above", {"#..", "...", "..."}, {"...", "...", "..#"}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stacks stacks = Dealt({1, {LayerOf(1, c.below), LayerOf(2, c.above)}});
        const int tile = TileAt(stacks, 0, c.x, c.y);
        // A cell without a tile would give -1, which Free cannot take.
        ASSERT_GE(tile, 0);
        EXPECT_EQ(stacks.Free(tile), c.free);
    }
}

TEST(StackMatchStacks, OnlyTheNextLayerUpCountsAndTakingATileFreesThoseBelow) {
    // Three layers: the top tile lies on a corner of the middle one, not of the bottom one.
    Stacks stacks = Dealt(
        {1, {LayerOf(1, {"#..", "...", "..."}), LayerOf(2, {"...", "...", "..."}), LayerOf(3, {"...", ".#.", "..."})}});
    // The bottom tile at (0, 0) has a tile at its corner (1, 1), but two layers up; the empty
    // layer between them is the one that counts.
    EXPECT_TRUE(stacks.Free(0));
    Stacks two = Dealt({1, {LayerOf(1, {"#.#", "...", "#.#"}), LayerOf(2, {"...", ".#.", "..."})}});
    // The four corner tiles of the lower layer have the indices 0 to 3, which the loops below rely
    // on; the top tile comes after them.
    const int top = TileAt(two, 1, 1, 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(two.Free(i));
    EXPECT_EQ(two.Tap(0), Stacks::Take::Covered);
    EXPECT_EQ(two.Tap(top), Stacks::Take::Flies);
    // They are free as soon as the top tile takes off, before Arrive is called, because Tap
    // empties its cell.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(two.Free(i));
    EXPECT_EQ(two.Tap(0), Stacks::Take::Busy);  // while one flies
    two.Arrive(top);
    // Arrive has ended the flight, so the tap that was Busy a moment ago now works.
    EXPECT_EQ(two.Tap(0), Stacks::Take::Flies);
}

// Follows tiles through flight and bar: Free must be false in both, and a second tap must answer
// Covered without adding the tile to the bar again.
TEST(StackMatchStacks, ATakenTileIsNeverFreeAgain) {
    using enum LayerTilesType;
    // The fourth red stays on the board, so nothing vanishes.
    Stacks stacks = Dealt({1, {LayerOf(1, {"#.#.#.#"})}}, {Red, Red, Blue, Red});
    for (int i : {0, 1}) {
        ASSERT_EQ(stacks.Tap(i), Stacks::Take::Flies);
        EXPECT_FALSE(stacks.Free(i));  // in flight
        stacks.Arrive(i);
    }
    ASSERT_EQ(stacks.Tap(2), Stacks::Take::Flies);
    stacks.Arrive(2);
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(stacks.Free(i));
        EXPECT_EQ(stacks.Tap(i), Stacks::Take::Covered);
    }
    // Two reds and a blue make no triple, so the bar keeps the tiles in the order in which they
    // came.
    EXPECT_EQ(stacks.bar, (std::vector{0, 1, 2}));
}

// Plays one row from left to right and looks at the bar and at the last arrival. In the first case
// the bar holds red, blue, green, yellow and red when the sixth tile, a red, lands: 0, 4 and 5 go
// and 1, 2 and 3 stay, so six tiles taken do not lose.
TEST(StackMatchStacks, TheBarClearsTriplesAndIsLostAtSixWithoutOne) {
    using enum LayerTilesType;
    struct Case {
        const char* what;
        std::vector<LayerTilesType> taken;  ///< of a row of tiles, taken left to right
        int onBoardAfter;                   ///< tiles never taken
        std::vector<int> barAfter;
        bool lost, won;
        std::vector<int> clearedLast;
    };
    // In the winning case the blues 1, 2 and 4 go at the fifth tile, which leaves 0 and 3; the
    // last red then clears these with itself.
    const Case cases[] = {
        {"the sixth completes a triple", {Red, Blue, Green, Yellow, Red, Red}, 3, {1, 2, 3}, false, false, {0, 4, 5}},
        {"the sixth completes none", {Red, Blue, Green, Yellow, Red, Purple}, 3, {0, 1, 2, 3, 4, 5}, true, false, {}},
        {"the last triple wins with the bar emptied", {Red, Blue, Blue, Red, Blue, Red}, 0, {}, false, true, {0, 3, 5}},
        {"five never lose", {Red, Blue, Green, Yellow, Orange}, 1, {0, 1, 2, 3, 4}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LayerTilesType> colours = c.taken;
        // The tiles that stay on the board keep the level from being won, since a win needs every
        // tile gone.
        colours.insert(colours.end(), c.onBoardAfter, Orange);
        // Tiles stand on the even cells with a gap between them: nine colours need a row of 17
        // cells.
        const std::string row(colours.size() * 2 - 1, '.');
        std::string cells = row;
        for (size_t i = 0; i < colours.size(); ++i) cells[i * 2] = '#';
        Stacks stacks = Dealt({1, {LayerOf(1, {cells})}}, colours);
        Stacks::Arrival arrival;
        for (int i = 0; i < std::ssize(c.taken); ++i) {
            ASSERT_EQ(stacks.Tap(i), Stacks::Take::Flies);
            // Looks at the arrival before this one, so a loss may come with the last tile taken
            // but no sooner.
            EXPECT_FALSE(arrival.lost);
            arrival = stacks.Arrive(i);
        }
        EXPECT_EQ(stacks.bar, c.barAfter);
        EXPECT_EQ(arrival.lost, c.lost);
        EXPECT_EQ(arrival.won, c.won);
        // Cleared tiles are listed in their order in the bar, so this comparison depends on the
        // order too.
        EXPECT_EQ(arrival.cleared, c.clearedLast);
        for (int i : c.clearedLast) EXPECT_EQ(stacks.tiles[i].state, State::Gone);
    }
}

// The heights stand on both sides of each step in the scale: 12 and 13, then 16 and 17.
TEST(StackMatchStacks, TheTallestLayerDecidesTheScaleAndCellsStandOnAPitchOfSixty) {
    const std::pair<int, float> scales[] = {{1, 1}, {12, 1}, {13, 0.8f}, {16, 0.8f}, {17, 0.6f}, {30, 0.6f}};
    for (const auto& [height, scale] : scales) EXPECT_FLOAT_EQ(BoardScale(height), scale) << height;
    struct Case {
        int column, row, width, height, x, y;
    };
    // For column 10 of 11 the sum is 25 + 10 * 60 - 275 = 350, and for row 8 of 9 it is -225 - 25
    // + 8 * 60 = 230.
    const Case places[] = {
        {0, 0, 11, 9, -250, -250}, {10, 8, 11, 9, 350, 230}, {1, 1, 3, 3, 10, -40}, {0, 0, 1, 1, 0, -50}};
    for (const Case& c : places) {
        const CellPlace at = PlaceOf(c.column, c.row, c.width, c.height);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

// Each text breaks a rule of ReadStages, and the message must name that rule. Some texts break a
// later rule as well: the layer with id 2 also has tiles side by side. The order of the checks in
// ReadStages therefore decides which message comes.
TEST(StackMatchStages, AStageThatDoesNotHoldTogetherIsNamed) {
    const auto stage = [](std::string layers) { return "{\"stage\":4,\"layers\":[" + layers + "]}"; };
    // Three tiles with gaps between them pass every check. This stage fills entry 0 in most cases,
    // so that the reader gets as far as the faulty entry 1.
    const std::string good = stage(R"({"id":1,"width":5,"height":1,"data":[1,0,1,0,1]})");
    EXPECT_EQ(ReadStages("f", "[" + good + "," + good + "]").at(1).tiles(), 3);
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"{}", "not a JSON list"},
        {"[" + good + "]", "starts at the second"},
        {"[" + good + "," + stage(R"({"id":1,"width":3,"height":1,"data":[1,1]})") + "]", "width x height"},
        {"[" + good + "," + stage(R"({"id":2,"width":3,"height":1,"data":[1,1,1]})") + "]", "count up from 1"},
        {"[" + good + "," + stage(R"({"id":1,"width":3,"height":1,"data":[1,0,1]})") + "]", "threes"},
        {"[" + good + "," +
             stage(R"({"id":1,"width":3,"height":1,"data":[1,0,1]},{"id":2,"width":1,"height":3,"data":[1,1,1]})") +
             "]",
         "not the size"},
        {"[" + good + "," + stage("") + "]", "no layer"},
        {"[" + good + "," + stage(R"({"id":1,"width":3,"height":1,"data":[1,1,1]})") + "]",
         "entry 1 (stage 4): layer 1 has two tiles side by side"},
    };
    for (const Case& c : cases) {
        try {
            ReadStages("f", c.text);
            // Reached when nothing was thrown, which means that the faulty text was accepted.
            ADD_FAILURE() << c.text;
        } catch (const kit::LevelError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.error)) << c.text;
        }
    }
}

// Tries sizes on both sides of each limit. With one column, 10 rows fit at full scale and 11 do
// not; 13 fit again because the board shrinks there to 0.8, 14 do not, and at 0.6 the last that
// fits is 18.
TEST(StackMatchStages, AStageHoldsTheBoardsLayersAndFitsOnTheScreenAtItsScale) {
    // Three tiles in the first layer, a cell apart along its top row or down its first column.
    const auto stage = [](int width, int height, int layers) {
        std::string text;
        for (int id = 1; id <= layers; ++id) {
            std::vector<int> data(static_cast<size_t>(width * height));
            // Tiles go on cells 0, 2 and 4 of the first layer. The other layers stay empty, so the
            // count is three however many layers there are.
            for (int i = 0; id == 1 && i < 3; ++i) data[width > 1 ? 2 * i : 2 * i * width] = 1;
            text += fmt::format("{}{{\"id\":{},\"width\":{},\"height\":{},\"data\":[{}]}}", id > 1 ? "," : "", id,
                                width, height, fmt::join(data, ","));
        }
        return "{\"stage\":1,\"layers\":[" + text + "]}";
    };
    struct Case {
        int width, height, layers;
        bool reads;
    };
    // Rows shrink the board at 13 and at 17; across, the widest at the full scale.
    const Case cases[] = {
        {5, 1, kLayers, true}, {5, 1, kLayers + 1, false}, {1, 10, 1, true},  {1, 11, 1, false},
        {1, 13, 1, true},      {1, 14, 1, false},          {1, 18, 1, true},  {1, 19, 1, false},
        {16, 1, 1, true},      {17, 1, 1, false},          {20, 17, 1, true}, {21, 17, 1, false},
    };
    for (const Case& c : cases) {
        // A sound stage comes first, because a list of one entry is refused whatever its size.
        const std::string text = "[" + stage(5, 1, 1) + "," + stage(c.width, c.height, c.layers) + "]";
        EXPECT_EQ(LevelReads([&] { ReadStages("f", text); }), c.reads)
            << c.width << " x " << c.height << " x " << c.layers;
    }
}

// Touching at a corner counts as side by side, in both diagonal directions; one empty cell between
// two tiles is enough to part them.
TEST(StackMatchStages, TilesOfOneLayerStandApartByACellAtLeast) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"#.#", "...", "#.#"}, false}, {{"#", ".", "#"}, false}, {{"##."}, true},         {{"#", "#"}, true},
        {{"#..", ".#."}, true},         {{"..#", ".#."}, true},   {{"...", "..."}, false},
    };
    for (const auto& [rows, sideBySide] : cases)
        EXPECT_EQ(TilesSideBySide(LayerOf(1, rows)), sideBySide) << fmt::format("{}", fmt::join(rows, "/"));
}

// Deals the same ten tiles with 200 seeds and looks at how the colours come out.
TEST(StackMatchStages, ColoursComeInTriplesDealtAtRandom) {
    const LayerTilesStage stage{1, {LayerOf(1, {"#.#.#.#.#", ".........", "#.#.#.#.#"}), LayerOf(2, {"", "", ""})}};
    std::set<std::vector<LayerTilesType>> deals;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const Stacks stacks = Stacks::Deal({1, {LayerOf(1, {"#.#.#.#.#", ".........", "#.#.#.#.#"})}}, random);
        ASSERT_EQ(stacks.tiles.size(), 10u - 1u + 1u);
        std::array<int, kColours> count{};
        std::vector<LayerTilesType> colours;
        for (const Stacks::Tile& tile : stacks.tiles)
            ++count[static_cast<int>(tile.type)], colours.push_back(tile.type);
        // Ten tiles start four groups: twelve colours, of which two stay undealt.
        int triples = 0;
        for (int n : count) triples += n / 3;
        // Four groups are drawn and two colours stay undealt. At worst these two break two groups,
        // which leaves two whole triples; groups of one colour may also add up to six or more.
        EXPECT_GE(triples, 2);
        deals.insert(colours);
    }
    // A few seeds may give the same deal; more than that would mean that the colours hardly depend
    // on the seed.
    EXPECT_GT(deals.size(), 190u);
    (void)stage;
}

class StackMatchRules : public GameWorldTest {
protected:
    StackMatchRules() { play.slots = {kit::Slot::Level}; }

    // Needs an open game, since the result of Find is dereferenced without a test.
    static LayerTilesUIManager& Game() { return *World::Find<LayerTilesUIManager>(); }
    // The state is tested as well because Free is false for tiles in flight and in the bar, which
    // would otherwise pass for covered ones. The result is -1 when no tile fits.
    static int FreeTile(bool free) {
        for (int i = 0; i < std::ssize(Game().stacks().tiles); ++i)
            if (Game().stacks().tiles[i].state == State::Board && Game().stacks().Free(i) == free) return i;
        return -1;
    }
    /// Plays with the bot until the level ends.
    void BotPlays() {
        const kit::Bot& bot = *kit::BotOf("stack_match");
        // The limit of 12000 frames ends the loop if the game gets stuck. The bot gives no move
        // while a tile flies, so those frames just pass.
        for (int frame = 0; frame < 200 * 60 && !play.levelPanel && play.gameOvers == 0; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
    }
};

// Plays the rules alone, without nodes or tweens: every tile lands at once, so 100 deals of each
// stage stay cheap.
TEST_F(StackMatchRules, EveryStageReadsAndTheBotClearsMostDealsOfEach) {
    Open("stack_match");
    const std::vector<LayerTilesStage> stages = ReadStages("s", kit::LevelAssetText("levels/LayerTilesMaps"));
    ASSERT_GE(stages.size(), 11u);
    for (const LayerTilesStage& stage : stages) {
        EXPECT_LE(stage.layers.size(), 4u) << stage.stage;  // the template's layers
        int won = 0;
        constexpr int kDeals = 100;
        for (uint64_t seed = 1; seed <= kDeals; ++seed) {
            RandomSource random(seed);
            Stacks stacks = Stacks::Deal(stage, random);
            // BestTake gives -1 when no tile is free, which ends a deal that was won; a lost deal
            // leaves by the break.
            for (int take; (take = BestTake(stacks)) >= 0;) {
                ASSERT_EQ(stacks.Tap(take), Stacks::Take::Flies);
                const Stacks::Arrival arrival = stacks.Arrive(take);
                if (arrival.lost) break;
                won += arrival.won;
            }
        }
        // Colours are dealt at random, so no stage is sure; shallow stacks keep most deals winnable.
        EXPECT_GE(won, kDeals * 7 / 10) << "stage " << stage.stage;
    }
}

// Follows one tile from the board to the bar, with taps on a covered tile, on a second tile during
// the flight, and on the first tile again once it is in the bar.
TEST_F(StackMatchRules, ATileFliesToTheBarWhileOtherTapsWaitAndCoveredTilesOnlySound) {
    Open("stack_match");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().curLevel(), 1);
    EXPECT_EQ(Game().entry(), 1);
    EXPECT_EQ(Game().levelText->text, "第1关");
    // The name holds the layer's id, the column and the row, so entry 1 has its first tile in
    // layer 1 at column 2, row 2.
    EXPECT_EQ(Game().items().front()->node().name(), "item_1_2_2");

    const int covered = FreeTile(false);
    ASSERT_GE(covered, 0);
    EXPECT_FALSE(Game().items()[covered]->free());
    Tap(Game().items()[covered]->node());
    EXPECT_EQ(Game().stacks().tiles[covered].state, State::Board);

    const int first = FreeTile(true);
    EXPECT_TRUE(Game().items()[first]->free());
    Tap(Game().items()[first]->node());
    // The first tile is already in flight and no longer on the board, so this finds another one.
    const int second = FreeTile(true);
    Tap(Game().items()[second]->node());  // while the first flies
    EXPECT_EQ(Game().stacks().tiles[second].state, State::Board);
    // Longer than the flight of 0.3 seconds, so the tile has landed and Arrive has run.
    RunSeconds(0.35f);
    EXPECT_EQ(Game().stacks().bar, std::vector{first});
    const Vec3 slot = Game().targetTrans[0].position(), at = Game().items()[first]->node().position();
    EXPECT_NEAR(at.x, slot.x, 1);
    EXPECT_NEAR(at.y, slot.y, 1);

    Tap(Game().items()[first]->node());  // in the bar: never taken again
    RunSeconds(0.35f);
    EXPECT_EQ(Game().stacks().bar, std::vector{first});
    EXPECT_FALSE(Game().stacks().flying());
}

TEST_F(StackMatchRules, TheBotWinsTheFirstLevelsAndTheNextLevelPlaysTheNextEntry) {
    // Set before the game opens, as the first deal is made when the game starts. Another seed, or
    // another order of random draws in Deal, may bring a deal that the bot loses.
    Random() = RandomSource(5);  // a deal of each that the bot clears
    Open("stack_match");
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(Game().entry(), level);
        BotPlays();
        ASSERT_TRUE(play.levelPanel) << level;
        EXPECT_EQ(play.levelPanel->button, "下一关");
        EXPECT_EQ(play.levelPanel->message, "你真棒！");
        // UpdateTarget empties the entry of each cleared tile, so a won level leaves a list of
        // empty entries.
        EXPECT_TRUE(Game().items().empty() || std::ranges::all_of(Game().items(), [](auto& i) { return !i; }));
        // The button runs OnClickStart, which deals the level that GameOver has already counted up
        // to.
        play.PressPanelButton();
        EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(level + 1));
    }
    EXPECT_EQ(play.result, 0);  // the game keeps no score
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(StackMatchRules, SixTilesWithoutATripleEndTheGameAndLevelsPastTheFilePlayAnyEntry) {
    Open("stack_match");
    // Take free tiles of as many fruits as there are, two of each at most.
    std::array<int, kColours> taken{};
    // With two of a fruit at most no triple can form, so the sixth tile fills the bar and ends the
    // game.
    while (play.gameOvers == 0) {
        int pick = -1;
        // Free is false for tiles already taken, so none is picked twice.
        for (int i = 0; i < std::ssize(Game().stacks().tiles) && pick < 0; ++i)
            if (Game().stacks().Free(i) && taken[static_cast<int>(Game().stacks().tiles[i].type)] < 2) pick = i;
        ASSERT_GE(pick, 0) << "no such tile is free";
        ++taken[static_cast<int>(Game().stacks().tiles[pick].type)];
        Tap(Game().items()[pick]->node());
        // Waits for the landing; a tap during the flight would be Busy, and the tile would be
        // counted in taken without being taken.
        RunSeconds(0.35f);
    }
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().stacks().bar.size(), 6u);
}

class StackMatch : public AppTest {
protected:
    static LayerTilesUIManager& Game() { return The<LayerTilesUIManager>(); }
    void BotPlays() {
        const kit::Bot& bot = *kit::BotOf("stack_match");
        // Stops when the level's panel shows or when time stands still, which these tests take as
        // the end of the game; 2000 steps of 0.05 seconds are the limit.
        for (int i = 0; i < 2000 && !QZController::UI->levelCompletePanel.active() && Time::scale != 0; ++i) {
            if (const auto move = bot()) Tap(move->from);
            Step(0.05f);
        }
    }
};

// Wins the first level with the bot and then loses the second on purpose, taking two tiles of a
// fruit at most.
TEST_F(StackMatch, LevelsClearedThroughTheFrameUntilTheBarIsFull) {
    Random() = RandomSource(3);
    Enter("stack_match", 3);
    EXPECT_TRUE(ClockRuns());
    Step(0.3f);
    SaveShot("stack_match");
    BotPlays();
    ASSERT_TRUE(ShowsText("恭喜过关"));
    SaveShot("stack_match_won");
    Step(0.4f);
    PressLevelButton();
    ASSERT_TRUE(StepUntil([] { return Game().curLevel() == 2 && !Game().items().empty(); }, 2));
    EXPECT_TRUE(ShowsText("第2关"));
    // Now tiles of every fruit, two each, until the bar is full.
    std::array<int, kColours> taken{};
    while (Time::scale != 0) {
        int pick = -1;
        for (int i = 0; i < std::ssize(Game().stacks().tiles) && pick < 0; ++i)
            if (Game().stacks().Free(i) && taken[static_cast<int>(Game().stacks().tiles[i].type)] < 2) pick = i;
        ASSERT_GE(pick, 0);
        ++taken[static_cast<int>(Game().stacks().tiles[pick].type)];
        Tap(Game().items()[pick]->node());
        // Longer than the flight and the closing up together, 0.3 and 0.1 seconds, so the bar is
        // at rest before the next tap.
        Step(0.4f);
    }
    ExpectTheEnd("游戏结束", "stack_match_end", 0);
}

class StackMatchLooks : public OnScreens {};

// Takes up to five tiles so that the shot shows a bar in use. Five cannot lose the game, which
// needs six in the bar.
TEST_P(StackMatchLooks, TheBoardAndTheBarFitInBothLanguagesAndShapes) {
    Enter("stack_match", GetParam().stage);
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    const kit::Bot& bot = *kit::BotOf("stack_match");
    for (int i = 0; i < 5; ++i) {
        // While a tile flies the bot gives no move, and that turn of the loop would be lost.
        ASSERT_TRUE(StepUntil([] { return !The<LayerTilesUIManager>().stacks().flying(); }, 2));
        if (const auto move = bot()) Tap(move->from);
    }
    Step(0.5f);
    SaveShot("stack_match");
    // The parent of a slot is the bar's picture, so this looks at the whole bar and not just at
    // one slot.
    ExpectClearOfTheFrame({The<LayerTilesUIManager>().board, The<LayerTilesUIManager>().targetTrans[0].parent()});
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level 1" : "第1关"));
}

INSTANTIATE_TEST_SUITE_P(Screens, StackMatchLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::stack_match
