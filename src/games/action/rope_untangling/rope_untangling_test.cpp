#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "rope_game.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::rope_untangling {
namespace {

Board Of(int holes, std::vector<std::array<int, 2>> ropes) { return Board{holes, std::move(ropes)}; }

TEST(RopeBoard, RopesCrossOnlyWhereTheirSpansInterleave) {
    struct Case {
        std::array<int, 2> a, b;
        bool cross;
    };
    const Case cases[] = {{{0, 2}, {1, 3}, true},  {{3, 1}, {0, 2}, true},  {{0, 3}, {1, 2}, false},
                          {{0, 1}, {2, 3}, false}, {{2, 0}, {4, 3}, false}, {{1, 4}, {0, 5}, false}};
    for (const Case& c : cases) {
        const Board board = Of(7, {c.a, c.b});
        EXPECT_EQ(board.Cross(0, 1), c.cross) << c.a[0] << c.a[1] << c.b[0] << c.b[1];
        EXPECT_EQ(board.Cross(1, 0), c.cross);
        EXPECT_EQ(board.Untangled(), !c.cross);
    }
}

TEST(RopeBoard, TheSolverFindsAShortestWayAndKnowsWhenThereIsNone) {
    const Board one = Of(5, {{0, 2}, {1, 3}});
    const auto moves = Solve(one);
    ASSERT_TRUE(moves);
    ASSERT_EQ(moves->size(), 1u);
    Board after = one.Moved(moves->front().rope, moves->front().end, moves->front().hole);
    EXPECT_TRUE(after.Untangled());
    EXPECT_EQ(Solve(Of(5, {{0, 3}, {1, 2}}))->size(), 0u);
    // Full rows leave no hole to move to.
    EXPECT_FALSE(Solve(Of(4, {{0, 2}, {1, 3}})));
}

TEST(RopeBoard, TheSolverRefusesABoardThatTakesMoreMovesThanItsBound) {
    const Board two = Of(7, {{6, 3}, {1, 5}, {4, 0}});
    ASSERT_EQ(Solve(two, 2)->size(), 2u);
    EXPECT_FALSE(Solve(two, 1));
    // The fullest board that a level may have, tangled all through, is solved within both bounds.
    const Board full = Of(Board::kMostHoles, {{10, 6}, {3, 1}, {7, 2}, {4, 8}, {9, 5}});
    EXPECT_EQ(Solve(full)->size(), 4u);
    EXPECT_FALSE(Solve(full, 3));
}

TEST(RopeCalm, ALevelIsWonAfterThreeQuartersOfASecondWithoutTouchesOrALift) {
    struct Case {
        int touches;
        bool lifted;
        int frames;
        bool won;
    };
    const Case cases[] = {{0, false, 44, false}, {0, false, 46, true}, {1, false, 100, false}, {0, true, 100, false}};
    for (const Case& c : cases) {
        Calm calm;
        bool won = false;
        for (int f = 0; f < c.frames; ++f) won = calm.Update(1 / 60.f, c.touches, c.lifted);
        EXPECT_EQ(won, c.won) << c.frames;
    }
    // A lift near the end starts the wait again.
    Calm calm;
    for (int f = 0; f < 40; ++f) calm.Update(1 / 60.f, 0, false);
    EXPECT_FALSE(calm.Update(1 / 60.f, 0, true));
    for (int f = 0; f < 40; ++f) EXPECT_FALSE(calm.Update(1 / 60.f, 0, false));
}

class RopeRules : public GameWorldTest {
protected:
    static RopeGameManager& Game() { return *RopeGameManager::Instance; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(world)); }
    static Node Pin(int index) { return Game().pins()[index]->node(); }
    static Vec2 OnHole(int hole) { return ScreenOf(Game().holes()[hole].position() + Vec3{0, 0.1f, -0.3f}); }
    static int TouchesBetweenRopes() {
        int count = 0;
        for (const auto& c : Game().ropes().contacts()) count += c.a.rope != c.b.rope;
        return count;
    }
    static bool AllResting() {
        return std::ranges::all_of(Game().pins(), [](const Ref<moveup>& pin) { return pin->resting(); });
    }
    Node OpenGame() {
        Preferences::SetInt(RopeGameManager::kBestKey, 0);
        return Open("025RopeGamePrefab");
    }
    /// Plays with the bot until the level panel opens.
    void WinWithBot(float seconds = 40) {
        const kit::Bot& bot = *kit::BotOf("rope_untangling");
        for (int frame = 0; frame < seconds * 60 && !play.levelPanel && play.gameOvers == 0; ++frame)
            if (const auto move = bot()) {
                Tap(move->from);
            } else {
                World::RunFrame();
            }
    }
    /// Presses a pin, holds it while it rises, drags by `pixels` across and lets go.
    static void HoldAndDrag(Node pin, float pixels) {
        const Vec2 from = ScreenOf(pin.position());
        PostInput(input_event::MouseButton{0, true, from});
        RunFrames(20);
        for (int f = 1; f <= 30; ++f) {
            PostInput(input_event::MouseMove{from + Vec2{pixels * f / 30, 0}});
            RunFrames(1);
        }
        PostInput(input_event::MouseButton{0, false, from + Vec2{pixels, 0}});
        RunFrames(1);
    }
};

TEST_F(RopeRules, EveryLevelStartsTangledInARowWithinTheBoardAndIsSolvedInAFewMoves) {
    OpenGame();
    const std::vector<Board> boards = kBoards.Load();
    ASSERT_GE(boards.size(), 8u);
    size_t previous = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(i);
        const Board& board = boards[i];
        EXPECT_FALSE(board.Untangled());
        EXPECT_EQ(board.HoleX(0), -Board::kRowHalf);
        EXPECT_EQ(board.HoleX(board.holes - 1), Board::kRowHalf);
        const auto moves = Solve(board);
        ASSERT_TRUE(moves);
        EXPECT_GE(moves->size(), 1u);
        EXPECT_LE(moves->size(), 4u);
        EXPECT_GE(moves->size() + 1, previous);  // no level much easier than the one before
        previous = moves->size();
        Board played = board;
        for (const Move& move : *moves) {
            ASSERT_EQ(played.Ropes()[move.hole], -1);
            played = played.Moved(move.rope, move.end, move.hole);
        }
        EXPECT_TRUE(played.Untangled());
    }
    for (const char* bad : {"3; 0 1", "6 0 2, 1 3", "6; 0 2, 2 3", "6; 0 2, 1 7", "4; 0 2, 1 3"}) {
        kit::LevelRow row("levels/boards", 1, bad);
        EXPECT_THROW(ReadBoard(row), kit::LevelError) << bad;
    }
    // Ropes side by side, one nested inside another, and one alone would be won before the first move.
    for (const char* untangled : {"5; 0 1, 2 3", "6; 0 3, 1 2", "4; 3 0"}) {
        kit::LevelRow row("levels/boards", 1, untangled);
        EXPECT_THAT([&] { ReadBoard(row); },
                    testing::ThrowsMessage<kit::LevelError>(testing::EndsWith("the ropes start untangled")))
            << untangled;
    }
}

TEST_F(RopeRules, TheGameOpensOnATangledFirstLevelWithThreeMinutesAndTheCameraOnTheBoard) {
    const Node root = OpenGame();
    EXPECT_EQ(root.Find("main").Get<RopeGameManager>().currentLevel(), 0);
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(Game().levelText->text, "第1关");
    const Camera& camera = *SteroController::CurrentCamera;
    EXPECT_FALSE(camera.orthographic);
    EXPECT_NEAR(camera.node().position().x, 0.34f, 1e-4f);
    EXPECT_NEAR(camera.node().position().z, -9.94f, 1e-4f);
    EXPECT_NEAR(ToEuler(camera.node().rotation()).x, 9.854f, 1e-3f);
    // Every pin and hole is on the screen.
    for (const Ref<moveup>& pin : Game().pins()) {
        const Vec2 at = ScreenOf(pin->node().position());
        EXPECT_TRUE(at.x > 200 && at.x < 1720 && at.y > 200 && at.y < 880) << at.x << " " << at.y;
    }
    // The game's own labels read what the frame's slots read, at every frame.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Game().timeText->text, play.shown.at(kit::Slot::Time)) << frame;
        ASSERT_EQ(Game().scoreText->text, ToText(play.result)) << frame;
        ASSERT_EQ(Game().levelText->text, "第" + play.shown.at(kit::Slot::Level) + "关") << frame;
    }
    EXPECT_GT(Game().intouch, 0);
    EXPECT_EQ(Game().intouch, TouchesBetweenRopes());
    EXPECT_FALSE(play.levelPanel);
}

TEST_F(RopeRules, ATapLiftsAPinATapOnAFreeHoleSetsItThereAndAnotherPinCannotBeTakenMeanwhile) {
    OpenGame();  // 5 holes: ropes 0-2 and 1-3, hole 4 free
    RunSeconds(1);
    const Node pin = Pin(2);  // the second rope's pin in hole 1
    const float rest = pin.position().y;
    Tap(ScreenOf(pin.position()));
    EXPECT_TRUE(Game().lefted);
    RunSeconds(0.5f);
    EXPECT_NEAR(pin.position().y, rest + 0.9f, 1e-4f);
    Audio::TakeStarted();
    Tap(ScreenOf(Pin(0).position()));  // another pin: it clicks, and stays
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("rope_click"));
    RunSeconds(0.3f);
    EXPECT_NEAR(Pin(0).position().y, rest, 1e-4f);
    Tap(OnHole(4));
    RunUntil([&] { return Game().pins()[2]->resting(); }, 3);
    EXPECT_NEAR(pin.position().x, Game().board().HoleX(4), 1e-4f);
    EXPECT_NEAR(pin.position().y, rest, 1e-4f);
    EXPECT_FALSE(Game().lefted);
    // The ropes 0-2 and 3-4 no longer cross: calm for 0.75 s wins, with 3 points for the whole minutes left plus 1.
    ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 4));
    EXPECT_EQ(Game().intouch, 0);
    EXPECT_EQ(play.levelPanel->button, "闯下一关");
    EXPECT_EQ(play.levelPanel->message, "第1关，恭喜闯关成功!\n分数:3 最高分:3");
    EXPECT_EQ(play.result, 3);
    EXPECT_EQ(RopeGameManager::topScore(), 3);
}

TEST_F(RopeRules, AWinWithFiftyNineSecondsLeftAddsOnePointAndTheNextLevelStartsAfresh) {
    OpenGame();
    Game().play().RunClock(59);
    WinWithBot();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.result, 1);
    play.PressPanelButton();
    RunFrames(1);
    EXPECT_EQ(Game().currentLevel(), 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(Game().intouch, 0);  // the contacts of the level before end without a word
    RunSeconds(2);
    EXPECT_EQ(Game().intouch, TouchesBetweenRopes());
    EXPECT_GT(Game().intouch, 0);
}

TEST_F(RopeRules, LiftingAPinAndPuttingItStraightBackHoldsTheWinUntilItHasSunkAndAllIsCalm) {
    OpenGame();
    RunSeconds(1);
    // Untangled by pin 2 going to hole 4; before the calm has lasted, the same pin is lifted and put back there.
    Tap(ScreenOf(Pin(2).position()));
    RunSeconds(0.3f);
    Tap(OnHole(4));
    ASSERT_TRUE(RunUntil([&] { return !Game().lefted; }, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Game().intouch, 0);
    Tap(ScreenOf(Pin(2).position()));
    EXPECT_TRUE(Game().lefted);
    RunSeconds(1);
    EXPECT_FALSE(play.levelPanel);  // lifted for a whole second
    Tap(OnHole(4));
    ASSERT_TRUE(RunUntil([&] { return !Game().lefted; }, 3));
    EXPECT_FALSE(play.levelPanel);
    int frames = 0;
    while (!play.levelPanel && frames < 120) RunFrames(1), ++frames;
    EXPECT_GE(frames, 44);
    EXPECT_LE(frames, 47);
}

TEST_F(RopeRules, APinSentOnWhileItRisesOrLiftedWhileItSinksGoesOnToAHoleAndNeverStalls) {
    OpenGame();
    RunSeconds(1);
    const Node pin = Pin(2);  // in hole 1
    const float rest = pin.position().y;
    // A tap on the free hole while the pin still rises: it goes there.
    Tap(ScreenOf(pin.position()));
    Tap(OnHole(4));
    ASSERT_TRUE(RunUntil([&] { return Game().pins()[2]->resting(); }, 3));
    EXPECT_NEAR(pin.position().x, Game().board().HoleX(4), 1e-4f);
    EXPECT_NEAR(pin.position().y, rest, 1e-4f);
    // Sent back to hole 1 and lifted again while it sinks there: it rises over that hole and waits for a tap.
    Tap(ScreenOf(pin.position()));
    RunSeconds(0.3f);
    Tap(OnHole(1));
    ASSERT_TRUE(RunUntil([&] { return Game().pins()[2]->downn; }, 3));
    RunFrames(2);
    Tap(ScreenOf(pin.position()));
    ASSERT_TRUE(RunUntil([&] { return !Game().pins()[2]->upp; }, 1));
    EXPECT_TRUE(Game().lefted);
    EXPECT_NEAR(pin.position().x, Game().board().HoleX(1), 1e-4f);
    EXPECT_NEAR(pin.position().y, rest + 0.9f, 1e-4f);
    Tap(OnHole(4));
    ASSERT_TRUE(RunUntil([&] { return Game().pins()[2]->resting(); }, 3));
    EXPECT_NEAR(pin.position().x, Game().board().HoleX(4), 1e-4f);
    EXPECT_FALSE(Game().lefted);
}

TEST_F(RopeRules, ADragSetsAPinInTheHoleBelowAndOneLetGoOverNoHoleOrOverAPinGoesBack) {
    OpenGame();
    RunSeconds(1);
    const Node pin = Pin(2);  // in hole 1, at x -1.25
    const float rest = pin.position().y;
    // 60 pixels move it 60 x 0.1 x 5 degrees in radians: 0.52 along the row, over no hole.
    HoldAndDrag(pin, 60);
    EXPECT_TRUE(RunUntil([&] { return Game().pins()[2]->resting(); }, 3));
    EXPECT_NEAR(pin.position().x, -1.25f, 1e-4f);
    EXPECT_NEAR(pin.position().y, rest, 1e-4f);
    // Over hole 2, where a pin stands: it comes back.
    HoldAndDrag(pin, 143);
    EXPECT_TRUE(RunUntil([&] { return Game().pins()[2]->resting(); }, 4));
    EXPECT_NEAR(pin.position().x, -1.25f, 1e-4f);
    // Over hole 4, which is free.
    HoldAndDrag(pin, 430);
    EXPECT_TRUE(RunUntil([&] { return Game().pins()[2]->resting(); }, 4));
    EXPECT_NEAR(pin.position().x, 2.5f, 1e-4f);
    EXPECT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 4));
}

TEST_F(RopeRules, TheBotWinsEveryLevelAndAfterTheLastTheFirstReturnsAsItsBoardGivesIt) {
    OpenGame();
    const size_t levels = kBoards.Load().size();
    for (size_t level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        WinWithBot();
        ASSERT_TRUE(play.levelPanel);
        play.PressPanelButton();
        RunFrames(1);
    }
    EXPECT_EQ(Game().currentLevel(), 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    // The first board stands tangled again and does not win by itself.
    EXPECT_FALSE(Game().Standing().Untangled());
    RunSeconds(3);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_GT(Game().intouch, 0);
    EXPECT_GE(play.result, static_cast<int>(levels) * 3);
}

TEST_F(RopeRules, WhenTheThreeMinutesRunOutTheGameIsOverWhateverTheRopes) {
    OpenGame();
    World::Find<kit::Countdown>()->Run(2);  // the level's own clock, near its end
    Tap(ScreenOf(Pin(2).position()));       // about to untangle
    RunSeconds(2.1f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_FALSE(Game().running());
    RunSeconds(2);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(play.gameOvers, 1);
}

class RopeUntangling : public OnScreens {};

TEST_P(RopeUntangling, TheBotUntanglesALevelByTapsAndTheClockEndsTheGame) {
    Login();
    Enter("rope_untangling", GetParam().stage);
    Step(1);
    SaveShot("rope_untangling_start");
    const kit::Bot& bot = *kit::BotOf("rope_untangling");
    auto& game = The<RopeGameManager>();
    const Camera& camera = *SteroController::CurrentCamera;
    const auto ahead = [&](Vec3 world) { return camera.WorldToScreen(world).z; };
    if (GetParam().stage == 4) {
        // In visual stimulation the gratings move behind the pins and ropes, as near to them as they can.
        EXPECT_TRUE(ShowsGratings(*this));
        SaveShot("rope_untangling_gratings");
        float farthest = 0;
        for (const Ref<moveup>& pin : game.pins()) farthest = std::max(farthest, ahead(pin->node().position()));
        for (const Node& hole : game.holes()) farthest = std::max(farthest, ahead(hole.position()));
        for (int r = 0; r < game.ropes().count(); ++r)
            for (const Vec3& point : game.ropes().points(r)) farthest = std::max(farthest, ahead(point));
        const float gratings = SteroController::_instance->CanvasUnderlay.Get<Canvas>().planeDistance();
        EXPECT_GT(gratings, farthest);
        EXPECT_LT(gratings, farthest + 2);
    } else {
        // The board's front corners, at 4:3 as well.
        for (const float x : {-3.3f, 3.3f}) {
            const Vec3 corner = camera.WorldToScreen({x, -0.5f, -1.3f});
            EXPECT_TRUE(corner.x > 0 && corner.x < GetParam().size.x) << x << " at " << corner.x;
        }
    }
    bool shot = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (game.lefted && !shot) {
                StepFrames(20);
                SaveShot("rope_untangling_lifted");
                shot = true;
            }
            if (const auto move = bot()) Tap(move->from);
            return ShowsText(TipsController::Text("恭喜闯关成功!"));
        },
        30));
    SaveShot("rope_untangling_won");
    EXPECT_EQ(Score(), 3);
    PressLevelButton();
    Step(1);
    EXPECT_EQ(game.currentLevel(), 1);
    SaveShot("rope_untangling_second");
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 185));
    SaveShot("rope_untangling_over");
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 3);
    EXPECT_EQ(RopeGameManager::topScore(), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, RopeUntangling, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::rope_untangling
