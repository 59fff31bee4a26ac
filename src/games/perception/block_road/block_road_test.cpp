/*
 * Checks the road-building game from its level text up to the whole app. The rule tests read short
 * rows and compare gaps, fillers and solid pieces with worked sizes. The world tests open the
 * scene, drag blocks by turning world positions into screen points through the stage's camera,
 * start the run and wait until it ends in a win or a loss. Many of them set curGameLevel and call
 * StartGame to jump straight to a road. The bot supplies the right moves wherever a test needs a
 * road to be won, and the stored highest level is cleared or set first because it decides which
 * levels are open.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "road_game.h"
#include "tests/support/app_test.h"
#include "tests/support/picture.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::block_road {
namespace {

// Reads one row as the first of a table named "roads", so a test can state a road in the levels'
// own notation. A row that breaks a rule throws kit::LevelError.
Road Read(std::string_view text) {
    kit::LevelRow row("roads", 1, text);
    return ReadRoad(row);
}

TEST(BlockRoadRules, EachGapHasItsFillerThatLiesFlushWithTheRoad) {
    struct Case {
        Gap gap;
        Shape filler;
        float restY;
    };
    // The plank is 1 wider than its chasm of 2 and 0.5 thick, so its middle rests 0.25 below the
    // road's top. The column is as deep as its pit, 1.5, and its middle lies 0.75 below.
    const Case cases[] = {
        {{Gap::Kind::Chasm, 0, 2}, {Shape::Kind::Plank, 3, 0.5f}, kRoadTop - 0.25f},
        {{Gap::Kind::Pit, 0, 2, 1.5f}, {Shape::Kind::Column, 2, 1.5f}, kRoadTop - 0.75f},
        {{Gap::Kind::Step, 0, 1, 2}, {Shape::Kind::Tee, 1, 1.5f}, kRoadTop - 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillerOf(c.gap), c.filler);
        EXPECT_FLOAT_EQ(RestOf(c.gap).y, c.restY);
        // Resting there, its bottom stands on the floor, or its top part on the notches, with the slack to spare.
        const std::vector<Box> parts = c.filler.Parts();
        // The parts' centres are relative to the block's resting point, and the last part is the
        // lowest, so this is the height of the block's underside.
        const float bottom = c.restY + parts.back().centre.y - parts.back().size.y / 2;
        EXPECT_FLOAT_EQ(parts.front().size.x + kSlack, c.gap.topRight() - c.gap.topLeft());
        // A bottomless gap has no floor to stand on; there the block hangs by its top part alone.
        if (!c.gap.bottomless()) {
            EXPECT_FLOAT_EQ(bottom, kRoadTop - c.gap.depth);
            EXPECT_FLOAT_EQ(parts.back().size.x + kSlack, c.gap.lowRight() - c.gap.lowLeft());
        }
    }
}

TEST(BlockRoadRules, TheRoadIsSolidEverywhereButInItsGaps) {
    const Road road = Read("chasm -2 1, pit 2 2 1 | plank 2, column 2 1");
    // Edges count as outside, because the comparisons are strict. The probes below therefore keep
    // 0.1 away from the surfaces that they test.
    const auto solidAt = [&road](float x, float y) {
        for (const Road::Piece& piece : road.Pieces())
            if (std::abs(x - piece.box.centre.x) < piece.box.size.x / 2 &&
                std::abs(y - piece.box.centre.y) < piece.box.size.y / 2)
                return true;
        return false;
    };
    // The chasm is 1 wide around -2, from -2.5 to -1.5, and its plank of 2 reaches from -3 to -1.
    // So x = -2.9 lies over the notch, which is 0.5 deep: empty at 0.1 below the top, solid at
    // 0.6.
    EXPECT_TRUE(solidAt(-4, kRoadTop - 0.1f));
    EXPECT_FALSE(solidAt(-2.9f, kRoadTop - 0.1f));  // the notch
    EXPECT_TRUE(solidAt(-2.9f, kRoadTop - 0.6f));   // its ledge
    EXPECT_FALSE(solidAt(-2, -7));                  // bottomless
    EXPECT_FALSE(solidAt(2, kRoadTop - 0.9f));
    EXPECT_TRUE(solidAt(2, kRoadTop - 1.1f));  // the pit's floor
    // The first gap takes block 0, the plank of 2, and the second takes block 1, the column.
    EXPECT_EQ(road.Solution(), (std::vector<int>{0, 1}));
}

TEST(BlockRoadRules, RowsThatCannotBeWonOrDoNotFitAreRefused) {
    // The first row offers a plank of 2 where a chasm of 2 needs one of 3. The last lacks the bar
    // between gaps and blocks.
    for (const std::string_view row : {
             "chasm 0 2 | plank 2",                             // no filler
             "chasm 0 2, chasm 0.5 1 | plank 3, plank 2",       // overlapping gaps
             "chasm -6 1 | plank 2",                            // too near the start at 4:3
             "chasm 5.5 1 | plank 2",                           // over the goal
             "pit 0 2 3 | column 2 3",                          // too deep
             "chasm 0 3 | plank 4, plank 4, plank 4, plank 4",  // too wide for the shelf
             "chasm 0 2 plank 3",
         })
        EXPECT_THROW(Read(row), kit::LevelError) << row;
}

class BlockRoadGame : public GameWorldTest {
protected:
    // With the key gone the highest open level reads as 1, whatever an earlier test stored.
    void SetUp() override { Preferences::DeleteKey(JMGLManager::kHighLevelKey); }

    JMGLManager& game() const { return *JMGLManager::Ins; }
    const kit::Bot& bot() const { return *kit::BotOf("block_road"); }
    void Move(const kit::BotMove& move) {
        if (move.kind == kit::BotMove::Kind::Tap)
            Tap(move.from);
        else
            Drag(move.from, move.to);
    }
    // Length of the last run in scene seconds, set by PlayLevel once the run has ended.
    float runSeconds = 0;
    /// Lets the bot build the road and start the run, and waits for its end.
    void PlayLevel() {
        // The bot is asked afresh after each move, since its answer depends on the state just
        // reached. With the selector open it also has to press Start. Twenty moves are the limit,
        // and a bot with no move to offer makes value() throw, which fails the test.
        for (int move = 0; move < 20 && !game().isCanMove; ++move) Move(bot()().value());
        ASSERT_TRUE(game().isCanMove);
        const float start = Time::elapsed();
        ASSERT_TRUE(RunUntil([this] { return game().isGameOver; }, 15));
        runSeconds = Time::elapsed() - start;
    }
};

/// At the shape of screen that the parameter gives, as width over height.
class BlockRoadOnEachScreen : public BlockRoadGame, public testing::WithParamInterface<float> {};

TEST_P(BlockRoadOnEachScreen, TheBotWinsEveryRoadAndTheLastEndsTheGame) {
    Open("block_road");
    // Set while the selector is still open, before the first road is built, because the runner's
    // start depends on it.
    game().screenAspect = GetParam();
    // Of the two shapes tested, 4:3 is about 1.33 and counts as narrow, while 16:9 is about 1.78
    // and does not.
    const bool narrow = GetParam() < 1.6f;
    EXPECT_TRUE(game().selector.active());
    EXPECT_EQ(JMGLManager::HighLevel(), 1);
    for (int level = 1; level <= 20; ++level) {
        // On the first pass the selector is still up and there is no runner yet to look at.
        if (level > 1) {
            EXPECT_FLOAT_EQ(game().player.position().x, kRunnerStart + (narrow ? kNarrowShift : 0));
        }
        PlayLevel();
        ASSERT_TRUE(play.levelPanel || play.gameOvers) << "level " << level;
        const float start = kRunnerStart + (narrow ? kNarrowShift : 0);
        // From the start until its head, 0.35 ahead of its middle, reaches the door at the goal's speed.
        EXPECT_NEAR(runSeconds, (kGoal + 0.1f - 0.35f - start) / JMGLManager::kRunSpeed, 0.1f) << "level " << level;
        // The last road brings no level panel: the game ends instead, which is checked after the
        // loop.
        if (level < 20) {
            ASSERT_TRUE(play.levelPanel->won) << "level " << level;
            EXPECT_EQ(play.levelPanel->message, "恭喜你，闯关成功！");
            EXPECT_EQ(JMGLManager::HighLevel(), level + 1);
            play.PressPanelButton();
            EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(level + 1));
        }
    }
    EXPECT_EQ(play.gameOvers, 1);
    // One point for each road won. The level goes back to the first, and the highest level stays
    // at 20, as there is no road 21 to open.
    EXPECT_EQ(play.result, 20);
    EXPECT_EQ(game().curGameLevel, 0);
    EXPECT_EQ(JMGLManager::HighLevel(), 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, BlockRoadOnEachScreen, testing::Values(16 / 9.f, 4 / 3.f));

TEST_F(BlockRoadGame, EveryRoadLeftAsItIsOrBuiltWithTheWrongBlockIsLost) {
    Open("block_road");
    // Leaves the selector once; after that the loop picks its roads by index.
    Tap(game().selector.Find("Panel/Start"));
    for (int level = 0; level < JMGLManager::kLevels; ++level) {
        game().curGameLevel = level;
        game().StartGame();
        // The run starts with every block still on the shelf, so this also proves that no road can
        // be crossed without building.
        Tap(game().playBtnObj);
        ASSERT_TRUE(RunUntil([this] { return game().isGameOver; }, 10)) << "level " << level + 1;
        ASSERT_FALSE(play.levelPanel->won) << "level " << level + 1;
        EXPECT_EQ(play.levelPanel->message, "很遗憾，闯关失败！");
        EXPECT_EQ(play.levelPanel->button, "重新开始");
    }

    // The fifth road offers planks of 2, 3 and 4 for a gap that takes 3: the others lose.
    for (const int wrong : {0, 1}) {
        game().curGameLevel = 4;
        game().StartGame();
        // Drags work in screen points, while blocks and gaps have world positions, so both ends
        // pass through the camera.
        const Camera& camera = game().stage->camera();
        const auto screen = [&camera](Vec2 world) { return Vec2(camera.WorldToScreen(Vec3{world, 0})); };
        const JMGLMove& block = *game().blocks().at(wrong);
        // Let go 0.3 above the place where the right block would rest, so the wrong plank gets the
        // same chance to drop in.
        Drag(screen(block.node().position()), screen(RestOf(game().road().gaps[0]) + Vec2{0, 0.3f}));
        Tap(game().playBtnObj);
        ASSERT_TRUE(RunUntil([this] { return game().isGameOver; }, 10));
        EXPECT_FALSE(play.levelPanel->won) << "plank " << block.shape.width;
        // The panel's button builds the same level again.
        play.PressPanelButton();
        EXPECT_EQ(game().curGameLevel, 4);
    }
    // Neither the unbuilt roads nor the wrong planks earned a point.
    EXPECT_EQ(play.result, 0);
}

TEST_F(BlockRoadGame, ABlockLetGoALittleOffItsPlaceStillDropsIntoItsGap) {
    Open("block_road");
    Tap(game().selector.Find("Panel/Start"));
    game().curGameLevel = 1;  // a pit 2 wide and 1 deep, and its column
    game().StartGame();
    const Camera& camera = game().stage->camera();
    const auto screen = [&camera](Vec2 world) { return Vec2(camera.WorldToScreen(Vec3{world, 0})); };
    const JMGLMove& column = *game().blocks().at(0);
    const Vec2 rest = RestOf(game().road().gaps[0]);
    // The column is kSlack narrower than the pit, which leaves kSlack / 2 on each side when
    // centred. Being 0.02 less than that off centre, it still clears the wall, and from 0.4 up it
    // has to fall into place.
    Drag(screen(column.node().position()), screen(rest + Vec2{kSlack / 2 - 0.02f, 0.4f}));
    Tap(game().playBtnObj);
    ASSERT_TRUE(RunUntil([this] { return game().isGameOver; }, 10));
    EXPECT_TRUE(play.levelPanel->won);
    // The win alone could hide a column that jammed higher up, so its resting height is checked
    // too.
    EXPECT_NEAR(column.node().position().y, rest.y, 0.02f);
}

TEST_F(BlockRoadGame, ABlockDroppedOnAnotherGoesBackButOneOnTheRoadStaysUntilTheRunMakesItFall) {
    Open("block_road");
    Tap(game().selector.Find("Panel/Start"));
    game().curGameLevel = 2;  // two planks
    game().StartGame();
    const Camera& camera = game().stage->camera();
    const auto screen = [&camera](Vec2 world) { return Vec2(camera.WorldToScreen(Vec3{world, 0})); };
    JMGLMove& first = *game().blocks().at(0);
    JMGLMove& second = *game().blocks().at(1);

    // On the road, well above a gap: it stays there.
    const Vec2 high{-3, 0};
    // A free spot above the road, clear of the runner and of the other block.
    Drag(screen(first.node().position()), screen(high));
    RunFrames(3);
    EXPECT_NEAR(glm::distance(Vec2(first.node().position()), high), 0, 0.05f);
    // Held over the other block, it shows its cross; let go there, the other block, which is not held, goes back.
    Drag(screen(second.node().position()), screen(high + Vec2{0.3f, 0}), 8, 3);
    // The block in the air went back exactly to its start, and its cross went with it; the second
    // one now holds the spot.
    RunFrames(3);
    EXPECT_EQ(first.node().position(), first.startPos);
    EXPECT_FALSE(first.xObj.active());
    // One dropped onto the runner goes back itself.
    Drag(screen(first.node().position()), screen(Vec2(game().player.position()) + Vec2{0, 1}));
    // The return is seen only after some frames have run, so the position is not read straight
    // after the drop.
    RunFrames(6);
    EXPECT_EQ(first.node().position(), first.startPos);

    // In the run nothing can be dragged, and what was left in the air falls.
    Tap(game().playBtnObj);
    // Taken after the run has started. A drag that still worked would carry the block sideways, so
    // x is what gets compared.
    const Vec3 before = first.node().position();
    Drag(screen(first.node().position()), screen({0, 0}));
    EXPECT_EQ(first.node().position().x, before.x);
    // The second block was left at the height of 0 with nothing under it, and falls once the run
    // is on.
    RunFrames(20);
    EXPECT_LT(second.node().position().y, high.y - 0.5f);
}

TEST_F(BlockRoadGame, OnlyOpenLevelsCanBeChosenAndWithNoneChosenNothingStarts) {
    // Stored before the scene opens, so that the selector is built with three open levels: indices
    // 0 to 2.
    JMGLManager::SetHighLevel(3);
    Open("block_road");
    const std::vector<Ref<Toggle>>& toggles = game().togglesList;
    ASSERT_EQ(toggles.size(), 20u);
    for (int level = 0; level < 20; ++level) {
        EXPECT_EQ(toggles[level]->interactable, level < 3) << level;
        EXPECT_EQ(game().suoList[level].activeSelf(), level >= 3) << level;
    }
    // Index 5 is locked, so the tap changes nothing and the first level stays chosen.
    Tap(toggles[5]->node());
    EXPECT_TRUE(toggles[0]->isOn);
    Tap(toggles[0]->node());  // off again: none is on
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_FALSE(game().chooseHint.active());
    // With no level chosen the selector stays, no runner is made and the hint appears. The hint
    // was not there when the choice was cleared, but comes with the press on Start.
    Tap(game().selector.Find("Panel/Start"));
    EXPECT_TRUE(game().selector.active());
    EXPECT_FALSE(game().player);
    EXPECT_TRUE(game().chooseHint.active());

    // Choosing a level takes the hint away again, without another press on Start.
    Tap(toggles[2]->node());
    EXPECT_FALSE(game().chooseHint.active());
    Tap(game().selector.Find("Panel/Start"));
    EXPECT_FALSE(game().selector.active());
    // Levels count from 0 inside and from 1 on the screen, so index 2 is shown as 3.
    EXPECT_EQ(game().curGameLevel, 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "3");
    EXPECT_EQ(game().levelText->text, "第 3 关");

    // A level index beyond the roads builds the first road.
    game().curGameLevel = 25;
    // There are 20 roads, so index 25 falls back to road 0. The road of index 2, built just
    // before, has to be switched off.
    game().StartGame();
    EXPECT_EQ(game().curRealLevel, 0);
    EXPECT_TRUE(game().levelParent.ChildAt(0).active());
    EXPECT_FALSE(game().levelParent.ChildAt(2).active());
}

class BlockRoad : public AppTest {
protected:
    static JMGLManager& Game() { return The<JMGLManager>(); }
    void PlayByBot() {
        const kit::Bot& bot = *kit::BotOf("block_road");
        // The same loop as in the world tests, with the moves made in the full app: it ends when
        // the run starts, or gives up after 20 moves.
        for (int move = 0; move < 20 && !Game().isCanMove; ++move) {
            const kit::BotMove next = bot().value();
            if (next.kind == kit::BotMove::Kind::Tap)
                Tap(next.from);
            else
                Drag(next.from, next.to);
        }
        ASSERT_TRUE(Game().isCanMove);
    }
};

TEST_F(BlockRoad, TheFirstRoadIsBuiltForAScoreAndWinningTheLastEndsTheGame) {
    Preferences::DeleteKey(JMGLManager::kHighLevelKey);
    Enter("block_road", 3);
    SaveShot("block_road_select");
    Tap(Game().selector.Find("Panel/Start"));
    Step(0.5f);
    SaveShot("block_road_first");
    ASSERT_NO_FATAL_FAILURE(PlayByBot());
    Step(1.5f);
    SaveShot("block_road_run");
    ASSERT_TRUE(StepUntil([] { return ShowsText("恭喜你，闯关成功！"); }, 6));
    // The score counts roads won in this visit, not the number of the level: the first road gives
    // 1, and winning the last one later makes it 2.
    EXPECT_EQ(Score(), 1);
    PressLevelButton();
    Step(0.5f);
    EXPECT_TRUE(ShowsText("第 2 关"));

    // The frame's level button opens the selector, where the last level, once open, is chosen.
    JMGLManager::SetHighLevel(20);
    Tap(Game().SelectButton);
    Tap(Game().togglesList.back()->node());
    Tap(Game().selector.Find("Panel/Start"));
    Step(0.5f);
    SaveShot("block_road_last");
    ASSERT_NO_FATAL_FAILURE(PlayByBot());
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 6));
    EXPECT_EQ(Score(), 2);
    SaveShot("block_road_end");
    // The record is looked up after leaving, and its score has to match the two roads won.
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(), 2);
}

}  // namespace
}  // namespace orvanta::block_road

namespace orvanta::block_road {
namespace {

/// The chosen tile stands out plainly: switching its level off changes the picture all round the tile, not in a
/// corner of it only. Start with none chosen asks for a level and does nothing else.
TEST_F(BlockRoad, TheChosenLevelIsPlainAndStartWithNoneAsksForOne) {
    Preferences::DeleteKey(JMGLManager::kHighLevelKey);
    Enter("block_road", 3);
    Step(0.5f);
    const Node first = Game().togglesList.front()->node();
    const Rect tile = ScreenRect(first);
    // Both pictures are taken with the selector open and differ by the tap on the tile, so the
    // changed area shows how far the mark of the chosen level reaches.
    const Bitmap chosen = Shot();
    SaveShot("block_road_chosen");
    Tap(first);
    Step(0.3f);
    ASSERT_FALSE(Game().togglesList.front()->isOn);
    const Rect changed = picture::ChangedArea(chosen, Shot());
    EXPECT_TRUE(changed.Encloses(tile)) << changed.size.x << " x " << changed.size.y;
    // Switching the level off does not ask for one yet; the request comes with Start.
    EXPECT_FALSE(ShowsText("请选择关卡"));
    Tap(Game().selector.Find("Panel/Start"));
    Step(0.3f);
    SaveShot("block_road_choose");
    EXPECT_TRUE(ShowsText("请选择关卡"));
    EXPECT_TRUE(Game().selector.active());
    EXPECT_FALSE(Game().player);
    Tap(first);
    EXPECT_FALSE(ShowsText("请选择关卡"));
}

class BlockRoadInEnglish : public BlockRoad {
protected:
    // 1440 by 1080 is 4:3, the narrow shape. The size is set in the constructor, which gtest runs
    // before SetUp and the test body.
    BlockRoadInEnglish() { options.size = Int2{1440, 1080}; }
};

TEST_F(BlockRoadInEnglish, AtFourByThreeTheRunnerStartsFurtherOnAndWins) {
    // Chosen before the game is entered, so its texts are made in English from the start.
    UseEnglish();
    Preferences::DeleteKey(JMGLManager::kHighLevelKey);
    Enter("block_road", 4);
    SaveShot("block_road_select_en");
    Tap(Game().selector.Find("Panel/Start"));
    Step(0.5f);
    EXPECT_FLOAT_EQ(Game().player.position().x, kRunnerStart + kNarrowShift);
    EXPECT_TRUE(ShowsText("Level 1"));
    const kit::Bot& bot = *kit::BotOf("block_road");
    // Carries the bot's first block to a spot beside its start for a picture. The bot is asked
    // again afterwards, so it plans from wherever the block ended up.
    Drag(bot()->from, bot()->from + Vec2{150, -200}, 0.5f);
    SaveShot("block_road_drag_en");
    ASSERT_NO_FATAL_FAILURE(PlayByBot());
    Step(0.8f);
    SaveShot("block_road_run_en");
    ASSERT_TRUE(StepUntil([] { return ShowsText("Well done, you cleared the level!"); }, 6));
    SaveShot("block_road_won_en");
    // The stray drag costs nothing: the road is still won and counts one point.
    EXPECT_EQ(Score(), 1);
    // Under visual stimulation the gratings move behind the road.
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::block_road
