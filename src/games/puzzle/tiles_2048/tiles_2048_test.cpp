#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "game_core.h"
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "tiles_game.h"

namespace orvanta::tiles_2048 {
namespace {

using enum MoveDirection_2048;
using Row = std::array<int, 4>;

GameCore_2048 WithRow(int r, Row row) {
    GameCore_2048 core;
    core.map()[r] = row;
    return core;
}

TEST(Tiles2048Core, AMoveSlidesJoinsOncePerTileFromTheEdgeAndRecordsItsSlidesAndJoins) {
    const struct {
        Row row;
        MoveDirection_2048 dir;
        Row after;
        int score;
        std::vector<MoveData_2048> slides;
        std::vector<Location_2048> joins;
    } cases[] = {
        {{2, 2, 2, 2}, Left, {4, 4, 0, 0}, 8, {}, {{1, 0}, {1, 1}}},
        {{2, 2, 4, 0}, Left, {4, 4, 0, 0}, 4, {}, {{1, 0}}},
        {{4, 4, 8, 0}, Left, {8, 8, 0, 0}, 8, {}, {{1, 0}}},
        {{0, 2, 0, 2}, Left, {4, 0, 0, 0}, 4, {{{1, 1}, {1, 0}}, {{1, 3}, {1, 1}}}, {{1, 0}}},
        {{2, 2, 2, 0}, Right, {0, 0, 2, 4}, 4, {{{1, 2}, {1, 3}}, {{1, 1}, {1, 2}}, {{1, 0}, {1, 1}}}, {{1, 3}}},
        {{2, 4, 8, 16}, Left, {2, 4, 8, 16}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        GameCore_2048 core = WithRow(1, c.row);
        core.Move(c.dir);
        EXPECT_EQ(core.map()[1], c.after);
        EXPECT_EQ(core.Score, c.score);
        EXPECT_EQ(core.MoveDataList(), c.slides);
        EXPECT_EQ(core.MergeLocationList(), c.joins);
        EXPECT_EQ(core.IsChange, c.row != c.after);
    }
    // A column from the top, 2 0 0 2, moved down.
    GameCore_2048 column;
    column.map()[0][2] = column.map()[3][2] = 2;
    column.Move(Down);
    EXPECT_EQ(column.map()[3][2], 4);
    EXPECT_EQ(column.MoveDataList(), (std::vector<MoveData_2048>{{{0, 2}, {2, 2}}}));
    EXPECT_EQ(column.MergeLocationList(), (std::vector<Location_2048>{{3, 2}}));
}

TEST(Tiles2048Core, AFullBoardIsOverOnlyWithoutEqualNeighbours) {
    GameCore_2048 core;
    core.map() = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
    core.CalculateEmpty();
    EXPECT_TRUE(core.IsOver());
    core.map()[3][3] = 4;  // one pair up and down
    EXPECT_FALSE(core.IsOver());
    core.map()[3][3] = 2;
    core.map()[0][0] = 0;
    EXPECT_TRUE(core.IsOver());  // the list of empty cells is the one last counted
    core.CalculateEmpty();
    EXPECT_FALSE(core.IsOver());
    core.ClearMap();
    EXPECT_EQ(core.map(), GameCore_2048::Map{});
}

TEST(Tiles2048Core, NewTilesFillEmptyCellsAndAboutOneInTenIsAFour) {
    int fours = 0, tiles = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        GameCore_2048 core;
        std::optional<int> number;
        std::optional<Location_2048> loc;
        for (int k = 0; k < 16; ++k) {
            core.GenerateNumber(random, number, loc);
            ASSERT_TRUE(number && loc);
            EXPECT_EQ(core.map()[loc->RIndex][loc->CIndex], *number);
            EXPECT_EQ(core.EmptyLocations().size(), 15u - k);
            fours += *number == 4;
            ++tiles;
        }
        core.GenerateNumber(random, number, loc);
        EXPECT_FALSE(number || loc);
    }
    EXPECT_NEAR(fours / float(tiles), 0.1f, 0.02f);
}

class Tiles2048Rules : public GameWorldTest {
protected:
    GameController_2048& Board() { return *World::Find<GameController_2048>(); }
    UIManager_2048& Screen() { return *World::Find<UIManager_2048>(); }
    int Tiles() { return std::ssize(Board().node().children()) - 1; }
    void Swipe(Vec2 by, int frames = 8) {
        const Vec2 middle = ScreenRect(Board().node()).center();
        Drag(middle, middle + by, frames);
        RunFrames(1);
    }
    std::string Shown(const char* text) { return Screen().GetUIByName("PanelMain", text).Get<Text>().text; }
};

TEST_F(Tiles2048Rules, TwoTilesComeAfterAMomentAndASwipeBeyondFiftyPixelsMovesOnce) {
    Preferences::SetInt(kTopScoreKey, 120);
    Open("tiles_2048");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Shown("TextRecord"), "120");
    EXPECT_EQ(Tiles(), 0);
    RunSeconds(0.45f);
    EXPECT_EQ(Tiles(), 2);

    // Exactly 50 pixels, or as far sideways as up, makes no move.
    GameCore_2048 before = Board().core();
    Swipe({50, 0});
    Swipe({60, 60});
    EXPECT_EQ(Board().core().map(), before.map());
    EXPECT_EQ(Tiles(), 2);
    // A long swipe makes one move, whichever way it goes on; one that changes nothing spawns nothing.
    for (int tries = 0; tries < 4 && Tiles() == 2; ++tries) {
        const Vec2 way[] = {{-300, 0}, {300, 0}, {0, 300}, {0, -300}};
        Swipe(way[tries]);
    }
    EXPECT_EQ(Tiles(), 3);
}

TEST_F(Tiles2048Rules, TheBotPlaysToTheEndWhichShowsTheResultWindowAndKeepsTheBest) {
    Preferences::SetInt(kTopScoreKey, 0);
    Open("tiles_2048");
    const kit::Bot& bot = *kit::BotOf("tiles_2048");
    for (int step = 0; step < 6000 && !Screen().play().over(); ++step) {
        const auto move = bot();
        move ? Drag(move->from, move->to, 6) : RunFrames(1);
    }
    ASSERT_TRUE(Screen().play().over());
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    const int score = Board().core().Score;
    EXPECT_GT(score, 200);
    EXPECT_EQ(play.result, score);
    EXPECT_EQ(Shown("TextScore"), std::to_string(score));
    EXPECT_EQ(Shown("TextRecord"), std::to_string(score));
    EXPECT_TRUE(Screen().floatWin.activeSelf());
    // The last tile grows although the game-over panel holds the time.
    Time::scale = 0;
    RunSeconds(0.5f);
    for (const Node tile : Board().node().children()) EXPECT_EQ(tile.localScale().x, 1) << tile.name();

    // The window's restart button replays, and keeps the new best before the score goes.
    Tap(Screen().floatWin.Find("Panel/RestartBtn"));
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(Preferences::GetInt(kTopScoreKey), score);
    EXPECT_FALSE(Screen().floatWin.activeSelf());
    EXPECT_EQ(Shown("TextScore"), "0");
    EXPECT_EQ(Shown("TextRecord"), std::to_string(score));
    Time::scale = 1;
}

TEST_F(Tiles2048Rules, TheWindowsQuitButtonLeaves) {
    Open("tiles_2048");
    Screen().ShowResult();
    Tap(Screen().floatWin.Find("Panel/QuitBtn"));
    EXPECT_EQ(play.leaves, 1);
    EXPECT_EQ(play.replays, 0);
}

class Tiles2048 : public AppTest, public testing::WithParamInterface<int> {
protected:
    Tiles2048() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(Tiles2048, SwipesPlayToAScoreAndToTheEndAndTheRecordCarriesIt) {
    Enter("tiles_2048", GetParam() == 1 ? 4 : 3);
    Step(1);
    SaveShot("tiles_2048_start");
    if (GetParam() == 1) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Tap("Canvas/PanelMain/Buttons/Illustrate");
    Step(0.5f);
    SaveShot("tiles_2048_rules");
    Tap("HowToPlay/Panel/Close");
    const kit::Bot& bot = *kit::BotOf("tiles_2048");
    for (int step = 0; step < 6000 && !The<UIManager_2048>().play().over(); ++step) {
        if (step == 300) SaveShot("tiles_2048_playing");
        const auto move = bot();
        move ? Drag(move->from, move->to) : Step(1 / 60.f);
    }
    ASSERT_TRUE(The<UIManager_2048>().play().over());
    Step(0.6f);
    SaveShot("tiles_2048_over");
    EXPECT_TRUE(ShowsText(GetParam() >= 2 ? "Game over" : "游戏结束"));
    const int score = The<GameController_2048>().core().Score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(Score(), score);
    EXPECT_FALSE(ClockRuns());
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
INSTANTIATE_TEST_SUITE_P(Screens, Tiles2048, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::tiles_2048
