/*
 * Tests the box-pushing game from its parts up to the whole app. Plain tests cover the state
 * machine, the sorting helper, the level reader, the solver and the check that refuses unplayable
 * levels. The world fixture opens the scene, swaps in small maps written as text and drives the
 * figure by calls or key events, and the app fixtures play through the full program and take
 * screenshots. The registered bot wins levels in both, so a fault in the solver shows up in these
 * tests too. Saved progress lives in the preferences, so tests that depend on it set or delete its
 * key before the scene opens.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "level.h"
#include "push_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::push_boxes {
namespace {

// The numeric values appear in the logged calls, so "exit 0 to 1" reads as IDLE to MOVE.
enum class S { IDLE = 0, MOVE = 1, THIRD = 2 };

TEST(PushBoxesStateMachine, SwitchesRunExitThenEnterAndRefusalsChangeNothing) {
    FiniteStateMachine<S> fsm("test");
    std::vector<std::string> calls;
    // Both callbacks log the machine's current state as well as their argument. This pins down
    // when the state changes: exit still sees the old one, enter already sees the new one.
    const auto enter = [&](S from) {
        calls.push_back(fmt::format("enter {} from {}", int(fsm.curState()), int(from)));
    };
    const auto exit = [&](S to) { calls.push_back(fmt::format("exit {} to {}", int(fsm.curState()), int(to))); };
    bool allow = true;
    fsm.RegistState(S::IDLE, enter, exit, {}, [&](S) { return allow; });
    fsm.RegistState(S::MOVE, enter, exit);
    fsm.RegistState(S::THIRD, enter);

    // Five updates of 0.02 add up to 0.1 only within float rounding, hence the tolerance. The
    // resets checked below are exact.
    for (int i = 0; i < 5; ++i) fsm.Update(0.02f);
    EXPECT_NEAR(fsm.stateTime(), 0.1f, 1e-6f);
    EXPECT_TRUE(fsm.SwitchState(S::IDLE));  // into the state already current
    EXPECT_EQ(fsm.stateTime(), 0);
    // The log was not cleared since registration, so these two entries also show that IDLE became
    // current without its enter callback being run.
    EXPECT_THAT(calls, testing::ElementsAre("exit 0 to 0", "enter 0 from 0"));

    calls.clear();
    fsm.Update(0.5f);
    allow = false;
    EXPECT_FALSE(fsm.SwitchState(S::MOVE));
    EXPECT_FALSE(fsm.SwitchState(static_cast<S>(7)));  // not registered
    EXPECT_EQ(fsm.curState(), S::IDLE);
    // The half second is still there: a refused switch must not restart the clock, whereas an
    // accepted one, even into the same state, does.
    EXPECT_EQ(fsm.stateTime(), 0.5f);
    EXPECT_TRUE(calls.empty());

    allow = true;
    // A state without a set may switch to any registered state. Adding the first entry creates a
    // set for IDLE, and from then on only its members are allowed, so THIRD is refused.
    fsm.AddSwitchRole(S::IDLE, S::MOVE);
    EXPECT_FALSE(fsm.SwitchState(S::THIRD));
    fsm.RemoveSwitchRole(S::IDLE, S::MOVE);
    EXPECT_FALSE(fsm.SwitchState(S::MOVE)) << "an emptied set allows nothing";
    fsm.RegistState(S::IDLE, enter, exit);  // registering again drops the set
    EXPECT_TRUE(fsm.SwitchState(S::MOVE));
    EXPECT_THAT(calls, testing::ElementsAre("exit 0 to 1", "enter 1 from 0"));

    calls.clear();
    // MOVE is the current state here. Removing it falls back to IDLE without running MOVE's exit
    // or IDLE's enter.
    fsm.UnregistState(S::MOVE);
    EXPECT_EQ(fsm.curState(), S::IDLE);
    EXPECT_TRUE(calls.empty());
}

TEST(PushBoxesSortTool, EqualKeysKeepTheirOrderAscendingAndReverseItDescending) {
    SortTool<char> tool;
    EXPECT_TRUE(tool.Sort(false).empty());
    // The keys 5, 3, 5, 1 contain a tie between 'p' and 'r'. Ascending keeps p before r;
    // descending is the exact mirror image, so r comes first.
    for (const auto& [key, name] : {std::pair{5, 'p'}, {3, 'q'}, {5, 'r'}, {1, 's'}}) tool.AddItem(key, name);
    EXPECT_THAT(tool.Sort(false), testing::ElementsAre('s', 'q', 'p', 'r'));
    EXPECT_THAT(tool.Sort(true), testing::ElementsAre('r', 'p', 'q', 's'));
    // Sorting returns a result without using up the items, so asking twice gives the same list.
    EXPECT_EQ(tool.Sort(true), tool.Sort(true));
}

// Runs a map through the reader alone, without the playability check, so tests can also build
// levels that the check would refuse. Words separated by spaces are the map's rows from the top.
LevelModel LevelOf(std::string_view row) { return kit::ReadLevelText("test", row, ReadLevel).at(0); }

TEST(PushBoxesLevels, ALevelReadsIntoSectionsAndATargetWinsItsTile) {
    // Seven wide and three high, so the left column is 8 - 3 = 5 and the top row 8 + 1 = 9, which
    // puts the figure at (6, 8). The walls number 7 + 7 + 2 = 16. The signs "+", "*" and "o" give
    // the three targets, "B", "*" and "B" the three boxes.
    const LevelModel level = LevelOf("XXXXXXX X+B*BoX XXXXXXX");
    EXPECT_EQ(level.blocks.size(), 16u);
    ASSERT_EQ(level.roles.size(), 1u);
    EXPECT_EQ(level.boxes.size(), 3u);
    EXPECT_EQ(level.targets.size(), 3u);
    const AUnitVO figure = level.roles[0];
    EXPECT_EQ(LevelModel::GetPosFlag(figure.x, figure.y), fmt::format("{}_{}", figure.x, figure.y));
    EXPECT_TRUE(level.IsTarget(figure.x, figure.y)) << "the figure's start on a target is a target";
    EXPECT_TRUE(level.IsTarget(figure.x + 2, figure.y)) << "so is a box's";
    EXPECT_FALSE(level.IsBox(figure.x + 2, figure.y));
    EXPECT_TRUE(level.IsBox(figure.x + 1, figure.y));
    EXPECT_TRUE(level.IsBlock(figure.x - 1, figure.y));
    EXPECT_EQ(level.GetUnitVO(figure.x, figure.y + 5), nullptr);
    // In turn: a box without a target, two figures, a start that is already solved, and a letter
    // that stands for no tile.
    for (const char* wrong : {"XXXX XPBX XXXX", "XXXXX XPBoX XPBoX XXXXX", "XXXX X*PX XXXX", "XXXXX XPBQX XXXXX"})
        EXPECT_THROW(LevelOf(wrong), kit::LevelError) << wrong;
}

TEST(PushBoxesLevels, TheSolverFindsTheShortestWayAndKnowsADeadEnd) {
    const LevelModel line = LevelOf("XXXXXXX XP_BoX XXXXXXX");
    // One step to walk up to the box and one to push it: walks count in the answer, not just
    // pushes.
    EXPECT_THAT(Solve(line, StartOf(line)).value(), testing::ElementsAre(EDir::RIGHT, EDir::RIGHT));
    // The box touches the left wall, so the figure can never get behind it to push it right. The
    // search runs out of positions and returns nothing.
    const LevelModel corner = LevelOf("XXXXX XBPoX XXXXX");
    EXPECT_FALSE(Solve(corner, StartOf(corner)));
}

TEST(PushBoxesLevels, ALevelThatReadsButCannotBePlayedSaysWhy) {
    EXPECT_EQ(UnplayableBecause(LevelOf("XXXXXXX XP_BoX XXXXXXX")), std::nullopt);
    EXPECT_EQ(UnplayableBecause(LevelOf("XXXXXXX XoB__X X__B_X X_P_oX XXXXXXX")), std::nullopt)
        << "a box may stand in the way of another";
    // The checks run in a fixed order and the first failure is reported. In the third row the
    // target is out of reach as well, but boxes are looked at before targets. In the last row the
    // box lies along the top wall, so it can slide sideways but never come down to the target's
    // row.
    const std::pair<const char*, const char*> kRefused[] = {
        {"XXXXXX XP_Bo XXXXXX", "the walls do not shut the figure in"},
        {"-XXXXX PXBoX -XXXXX", "the walls do not shut the figure in"},
        {"XXXXXXXX XP_XB_oX XXXXXXXX", "a box lies where the figure cannot reach it"},
        {"XXXXXXXX XPB_Xo_X XXXXXXXX", "a target lies where the figure cannot reach it"},
        {"XXXXX XBPoX XXXXX", "a box cannot be pushed onto any target"},
        {"XXXXXX X_PB_X X____X Xo___X XXXXXX", "a box cannot be pushed onto any target"},
    };
    for (const auto& [row, why] : kRefused) EXPECT_EQ(UnplayableBecause(LevelOf(row)), why) << row;
}

// The message without a number means that the search ran out of positions, the one with a number
// that it hit its bound. In the three dead maps the start itself is dropped as frozen, so nothing
// is left to try.
TEST(PushBoxesLevels, ADeadStartIsRefusedAndSoIsALevelThatTheSearchCannotShowSolvableWithinItsBound) {
    // Each box alone could reach a target, but they hold each other still: two against a wall, or four in a square.
    for (const char* row : {
             "XXXXXXXX X_BB__oX X_P___oX XXXXXXXX",
             "XXXXXXXX X_P___X X____oX X_BB_oX XXXXXXXX",
             "XXXXXXXXX X_______X X__BB___X X__BB___X X_____P_X Xoooo___X XXXXXXXXX",
         })
        EXPECT_EQ(UnplayableBecause(LevelOf(row)), "no pushes put every box on a target") << row;
    // Two in a square on their targets may stay there.
    EXPECT_EQ(UnplayableBecause(LevelOf("XXXXXXX X**__X X_PBoX XXXXXXX")), std::nullopt);
    // The fewest positions in which the search shows a level solvable, and one fewer.
    const LevelModel level = LevelOf("XXXXXXX XoB__X X__B_X X_P_oX XXXXXXX");
    // Counts up until the check accepts the level. This ends only because the level is solvable;
    // for a dead one the check would refuse at every bound.
    size_t fewest = 1;
    while (UnplayableBecause(level, fewest)) ++fewest;
    // A result above 1 keeps the bound used next at 1 or more, and shows that the bound really
    // decided.
    EXPECT_GT(fewest, 1u);
    EXPECT_EQ(UnplayableBecause(level, fewest - 1),
              fmt::format("no pushes put every box on a target within {} positions", fewest - 1));
}

// The accessors dereference what they find, so a scene must be open and its board active before
// they are used. The figure exists only once the game has started, which takes a frame.
class PushBoxesWorld : public GameWorldTest {
protected:
    static PushBoxGame& Game() { return *World::Find<PushBoxGame>(); }
    static SokobanUIManager& Screen() { return *World::Find<SokobanUIManager>(); }
    static Role& Figure() { return *Game()._role; }
    // The cast is unchecked, so the index must belong to a box. Boxes are numbered as the map is
    // read: rows from the top, each from left to right.
    static Box& BoxAt(int index) { return *static_cast<Box*>(Game()._dynamicUnitList.at(index)); }
    void OpenGame() {
        Preferences::DeleteKey(SokobanUIManager::kMaxLevelKey);
        Open("push_boxes");
    }
    /// Builds a level of the test's own, its figure's tile the origin of `At`.
    void Build(std::string_view row) {
        Game().Build(LevelOf(row));
        // Read after building, because the build creates the figure. The reader centres each map
        // by its size, so tiles relative to the figure spare the tests from working out absolute
        // ones; y grows upward, so the row below is -1.
        origin_ = Figure().tile();
    }
    Int2 At(int x, int y) const { return origin_ + Int2{x, y}; }
    static void Settle() {
        RunUntil([] { return !Game().anyMoving(); }, 5);
    }
    static void Press(EDir dir) {
        Game().OnClickArrow(static_cast<int>(dir));
        Settle();
        // A press that follows another too soon is dropped, so this pause makes sure that the next
        // one counts.
        RunSeconds(0.2f);
    }
    // Down and up each get a frame of their own, so the game sees the key as pressed for a frame
    // before it is let go.
    static void Strike(Key key) {
        PostInput(input_event::KeyChange{key, true});
        RunFrames(1);
        PostInput(input_event::KeyChange{key, false});
        RunFrames(1);
    }
    /// Plays the level in play with the bot, by keys, until it is won.
    void PlayTheBot() {
        const kit::Bot& bot = *kit::BotOf("push_boxes");
        ASSERT_TRUE(RunUntil(
            [&] {
                // The bot returns nothing while a unit moves. It strikes a step off its plan when
                // it hands it out, so each move returned has to be played; otherwise the positions
                // no longer match and it must solve again.
                if (const auto move = bot()) Strike(move->key);
                return Screen().levelWon;
            },
            600));
    }

    Int2 origin_{0};
};

TEST_F(PushBoxesWorld, ThirtyTwoLevelsOnScreenEachSolvableAndUnsolvedAtTheStart) {
    OpenGame();
    const auto levels = kLevels.Load();
    ASSERT_EQ(levels.size(), 32u);
    std::set<std::string> distinct;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelModel& level = levels[i];
        for (const AUnitVO& wall : level.blocks) {
            // These limits follow from the reader's centring. Thirteen rows run from 8 + 6 = 14
            // down to 2, and fourteen columns from 8 - 7 = 1 to 14.
            EXPECT_GE(wall.y, 2);
            EXPECT_LE(wall.y, 14);
            EXPECT_GE(wall.x, 1);
            EXPECT_LE(wall.x, 14);
        }
        const auto solution = Solve(level, StartOf(level));
        ASSERT_TRUE(solution) << "level " << i + 1;
        EXPECT_GE(solution->size(), 3u);
        // The key holds the walls and the figure's start but not the boxes, so two levels that
        // differ in their boxes alone would count as the same and fail.
        std::string key;
        for (const AUnitVO& wall : level.blocks) key += LevelModel::GetPosFlag(wall.x, wall.y) + ",";
        EXPECT_TRUE(distinct.insert(key + LevelModel::GetPosFlag(level.roles[0].x, level.roles[0].y)).second);
    }
}

TEST_F(PushBoxesWorld, AHeldDirectionWalksAndPushesUntilAWallAndRefusedPushesAreNotRecorded) {
    OpenGame();
    Build("XXXXXXXXX XP_B_B__X X_____ooX X_____BoX XXXXXXXXX");
    EXPECT_EQ(Figure()._dir, EDir::DOWN);
    // The larger part of the stick's vector decides, here right. The direction stays held during
    // the wait below, so the figure goes on from tile to tile by itself.
    Game().OnStickValueChange({0.9f, 0.2f});
    RunUntil([] { return !Figure()._isMove && Figure()._fsm.curState() == MovingUnit::EState::IDLE; }, 10);
    // A step, then a push, until the box ahead met the second box, which cannot be pushed with it.
    EXPECT_EQ(Figure().tile(), At(2, 0));
    EXPECT_EQ(BoxAt(0).tile(), At(3, 0));
    EXPECT_EQ(BoxAt(1).tile(), At(4, 0));
    // The first step moved no box and the last push was refused, which leaves the single push from
    // tile 2 to tile 3 as the one record.
    EXPECT_EQ(DataConfig::Ins().recordStack.size(), 1u);
    Game().OnStickValueChange({0, 0});
    EXPECT_EQ(Figure()._dir, EDir::NONE);
    Settle();
    // Against a wall: refused, nothing recorded, the figure stays.
    Build("XXXXXX XPBXoX XXXXXX");
    Press(EDir::RIGHT);
    EXPECT_EQ(Figure().tile(), At(0, 0));
    EXPECT_TRUE(DataConfig::Ins().recordStack.empty());
}

TEST_F(PushBoxesWorld, ABoxOnItsWayBlocksAPushAndStartTilesAndTargetsCanBeWalkedOn) {
    OpenGame();
    Build("XXXXXXX X_____X XPBoB_X X__o__X XXXXXXX");
    Figure().Move(EDir::RIGHT);
    // Letting go at once limits the walk to one step, while the push already begun carries on.
    Figure().Move(EDir::NONE);
    ASSERT_TRUE(BoxAt(0)._isMove);
    EXPECT_EQ(Game().GetBox(At(2, 0).x, At(2, 0).y), &BoxAt(0)) << "found where it is heading";
    EXPECT_FALSE(Game().CheckMoveEnableHandler(Vec3{At(0, 0), 0}, Vec3{At(1, 0), 0}, EDir::RIGHT));
    Settle();
    EXPECT_EQ(BoxAt(0).tile(), At(2, 0));
    EXPECT_TRUE(BoxAt(0)._isOnTarget);
    EXPECT_EQ(BoxAt(0)._sr->sprite, BoxAt(0)._imgSprites[1]);
    // The effect removes itself once it has played, so it is looked for right after the box has
    // landed.
    EXPECT_TRUE(BoxAt(0).node().Find("Effect"));
    // Onto the free target below, and back onto the figure's start.
    Press(EDir::DOWN);
    Press(EDir::RIGHT);
    EXPECT_EQ(Figure().tile(), At(2, -1));
    Press(EDir::LEFT);
    Press(EDir::LEFT);
    Press(EDir::UP);
    // The layout still lists this tile as the figure's start, and the tile to its right as a box's
    // start. Such entries must not block the way; only walls and boxes where they now stand do.
    EXPECT_EQ(Figure().tile(), At(0, 0));
}

TEST_F(PushBoxesWorld, UndoWalksPushesBackButNotStepsAndWaitsForAStepToEnd) {
    OpenGame();
    Build("XXXXXXXXX XP_B___oX X__B___oX X__B___oX X_______X XXXXXXXXX");
    Press(EDir::RIGHT);
    Press(EDir::RIGHT);  // the first push
    Press(EDir::LEFT);
    Press(EDir::DOWN);
    Press(EDir::RIGHT);  // the second, of the box in the middle row
    Press(EDir::RIGHT);  // the third
    // Six presses but three records, since plain steps are not recorded.
    ASSERT_EQ(DataConfig::Ins().recordStack.size(), 3u);
    // Undo in the middle of a step does nothing.
    Audio::TakeStarted();
    Game().OnClickArrow(static_cast<int>(EDir::RIGHT));
    RunFrames(2);
    ASSERT_TRUE(Game().anyMoving());
    Game().OnClickRevoke();
    // The record of the push just started is already on the stack. Undo leaves it there because a
    // unit is still moving.
    EXPECT_EQ(DataConfig::Ins().recordStack.size(), 4u);
    Settle();
    EXPECT_EQ(BoxAt(1).tile(), At(5, -1));
    // The first three undos take the middle box from 5 back to 2, the fourth takes the top box
    // from 3 to 2. The steps walked between pushes are skipped: the figure is put where it stood
    // before each push.
    for (int undo = 0; undo < 4; ++undo) {
        Strike(Key::Escape);
        Settle();
    }
    EXPECT_TRUE(DataConfig::Ins().recordStack.empty());
    EXPECT_EQ(BoxAt(0).tile(), At(2, 0));
    EXPECT_EQ(BoxAt(1).tile(), At(2, -1));
    EXPECT_EQ(BoxAt(2).tile(), At(2, -2));
    EXPECT_EQ(Figure().tile(), At(1, 0)) << "where it stood before the first push";
    Strike(Key::Escape);  // nothing left: only the click
    EXPECT_EQ(Figure().tile(), At(1, 0));
    // One arrow press, one refused undo, four undos and one undo with nothing left make seven
    // clicks. Sounds from the earlier presses were taken out before the count began.
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "sfx/click"), 7);
}

TEST_F(PushBoxesWorld, PressesWithinTheIntervalAreDroppedAndKeysAreNeverLost) {
    OpenGame();
    Build("XXXXXXXX XP_____X X_B___X X__o__X XXXXXXXX");
    Audio::TakeStarted();
    Game().OnClickArrow(static_cast<int>(EDir::RIGHT));
    RunSeconds(0.1f);
    Game().OnClickArrow(static_cast<int>(EDir::RIGHT));
    Settle();
    // The extra wait shows that the early press was dropped and not merely kept for later. It
    // still made its click, hence two clicks for one step.
    RunSeconds(0.5f);
    EXPECT_EQ(Figure().tile(), At(1, 0));
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "sfx/click"), 2);
    // Each key press of a frame of its own is taken, though no fixed step falls in it.
    Strike(Key::D);
    Settle();
    RunSeconds(0.2f);
    Strike(Key::Right);
    Settle();
    EXPECT_EQ(Figure().tile(), At(3, 0));
    // The first pair is a tie between both axes, and the vertical one wins it. In the others the
    // larger part decides.
    for (const auto& [stick, way] : {std::pair{Vec2{0.5f, -0.5f}, EDir::DOWN},
                                     {Vec2{-0.6f, 0.5f}, EDir::LEFT},
                                     {Vec2{0.2f, 0.7f}, EDir::UP},
                                     {Vec2{0.7f, 0.2f}, EDir::RIGHT}}) {
        Game().OnStickValueChange(stick);
        EXPECT_EQ(Figure()._dir, way);
        Game().OnStickValueChange({0, 0});
        Settle();
    }
}

TEST_F(PushBoxesWorld, AWinOpensTheNextLevelAndTheLockAndLevelThirtyTwoLeadsBackToTheFirst) {
    OpenGame();
    EXPECT_EQ(DataConfig::Ins().CurLevel, 1);
    EXPECT_EQ(std::ranges::count(Screen().open(), true), 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1") << "the opening level is named as the next ones are";
    EXPECT_EQ(Screen().levelText->text, "第1关");
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "恭喜你，闯关成功！");
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(Preferences::GetInt(SokobanUIManager::kMaxLevelKey), 2);
    EXPECT_EQ(std::ranges::count(Screen().open(), true), 2);
    play.PressPanelButton();
    EXPECT_EQ(DataConfig::Ins().CurLevel, 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Screen().levelText->text, "第2关");

    // An earlier level won again leaves the highest where it is.
    Preferences::SetInt(SokobanUIManager::kMaxLevelKey, 5);
    Screen().StartGameSelect();  // no toggle on: the level in play again
    EXPECT_EQ(DataConfig::Ins().CurLevel, 2);
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    EXPECT_EQ(Preferences::GetInt(SokobanUIManager::kMaxLevelKey), 5);

    // The toggles count from 0, so 31 chooses level 32. Winning it stores 33, one past the last
    // level, while the next level wraps round to 1.
    Screen().toggleOn = 31;
    Screen().StartGameSelect();
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    EXPECT_EQ(play.levelPanel->message, "恭喜你，通关成功！");
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(Screen().nextBtnLabel, "再玩一次");
    EXPECT_EQ(Preferences::GetInt(SokobanUIManager::kMaxLevelKey), 33);
    play.PressPanelButton();
    EXPECT_EQ(DataConfig::Ins().CurLevel, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(PushBoxesWorld, TheLevelChoiceOpensOnlyTheLevelsReachedAndStartsOne) {
    Preferences::SetInt(SokobanUIManager::kMaxLevelKey, 3);
    Open("push_boxes");
    Screen().OpenSelect();
    ASSERT_TRUE(Screen().picker.active());
    EXPECT_TRUE(Screen().picker.Find("Panel/Level3").Get<Button>().interactable);
    EXPECT_FALSE(Screen().picker.Find("Panel/Level4").Get<Button>().interactable);
    Tap(Screen().picker.Find("Panel/Level3"));
    EXPECT_FALSE(Screen().picker.active());
    EXPECT_EQ(DataConfig::Ins().CurLevel, 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "3");
    EXPECT_TRUE(Screen().bgmSource->playing());
}

TEST_F(PushBoxesWorld, TheBotWinsEveryLevel) {
    // Just after a press has loaded the game, it has not started and has no figure yet.
    Preferences::DeleteKey(SokobanUIManager::kMaxLevelKey);
    Open("push_boxes", 0);
    EXPECT_FALSE(kit::BotOf("push_boxes")->operator()().has_value());
    RunFrames(1);
    // The bot's plan outlives a level. It is kept under the level's number and the expected
    // positions, so each new level makes it solve afresh.
    for (int level = 1; level <= 32; ++level) {
        ASSERT_NO_FATAL_FAILURE(PlayTheBot()) << "level " << level;
        ASSERT_TRUE(play.levelPanel);
        play.PressPanelButton();
    }
    EXPECT_EQ(DataConfig::Ins().CurLevel, 1);
}

class PushBoxes : public AppTest {
protected:
    static SokobanUIManager& Screen() { return The<SokobanUIManager>(); }
    void PlayTheBot() {
        const kit::Bot& bot = *kit::BotOf("push_boxes");
        // The cap on rounds turns a bot that gets stuck into a failed assertion instead of an
        // endless loop.
        for (int move = 0; move < 2000 && !Screen().levelWon; ++move)
            if (const auto next = bot())
                PressKey(next->key);
            else
                Step(0.05f);
        ASSERT_TRUE(Screen().levelWon);
        Step(0.5f);
    }
};

TEST_F(PushBoxes, TwoLevelsArePushedThroughByKeysAndTheArrowsAndTheRecordIsSent) {
    Preferences::DeleteKey(SokobanUIManager::kMaxLevelKey);
    Enter("push_boxes", 3);
    SaveShot("push_boxes_start");
    const Vec3 figure = The<PushBoxGame>()._role->node().position();
    // The bot has now used up this step of its plan, so the arrow tapped below must be the same
    // one for the plan to hold when the bot takes over.
    const Key first = kit::BotOf("push_boxes")->operator()().value().key;
    const char* arrow = first == Key::Up ? "Up" : first == Key::Down ? "Down" : first == Key::Left ? "Left" : "Right";
    Tap(Screen().canvas->node().Find(std::string("ArrowPad/") + arrow));
    Step(0.6f);
    EXPECT_NE(The<PushBoxGame>()._role->node().position(), figure) << "the arrow button walks the panda";
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    EXPECT_TRUE(ShowsText("恭喜你，闯关成功！"));
    SaveShot("push_boxes_won");
    PressLevelButton();
    Step(0.5f);
    SaveShot("push_boxes_second");
    EXPECT_TRUE(ShowsText("第2关"));
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    // The default of -1 tells a missing score from a score of 0, so the record must really contain
    // the field.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 0) << "the game keeps no score";
}

class PushBoxesScreens : public PushBoxes, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which runs before the fixture's set-up. Odd parameters choose 4:3
    // and those from 2 up choose English, so 3 is English at 4:3.
    PushBoxesScreens() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(PushBoxesScreens, ALaterLevelFitsTheScreenClearOfTheButtons) {
    // All 32 levels are opened, because the test picks levels 26 to 29, one for each parameter.
    Preferences::SetInt(SokobanUIManager::kMaxLevelKey, 32);
    Enter("push_boxes", GetParam() == 3 ? 4 : 3);
    Tap(Screen().SelectButton);
    ASSERT_TRUE(Screen().picker.active());
    SaveShot("push_boxes_choice");
    const Rect choice = ScreenRect(Screen().picker.Find("Panel"));
    EXPECT_GE(choice.min.y, 0);
    EXPECT_LE(choice.max().y, options.size->y);
    EXPECT_FALSE(World::Find<PushBoxGame>()) << "the board steps aside while a level is chosen";
    Tap(Screen().picker.Find(fmt::format("Panel/Level{}", 26 + GetParam())));
    Step(0.5f);
    const Vec2 screen = Vec2(options.size.value());
    const Rect pad = ScreenRect(World::Find<SokobanUIManager>()->canvas->node().Find("ArrowPad"));
    // Walls are among the units, so the board's outermost tiles are measured as well. Each unit is
    // checked by a single point, and the margins leave room for the rest of its picture.
    for (UnitBase* unit : The<PushBoxGame>()._unitList) {
        const Vec2 at = ScreenPointOf(unit->node());
        EXPECT_GT(at.x, 40);
        EXPECT_LT(at.x, screen.x - 40);
        EXPECT_GT(at.y, 150);
        EXPECT_LT(at.y, screen.y - 40);
        EXPECT_FALSE(pad.Contains(at));
    }
    SaveShot("push_boxes_play");
    if (GetParam() == 3) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
}

// Indexed by the test parameter, so the order must follow the choices made in the fixture's
// constructor.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stimulation"};
INSTANTIATE_TEST_SUITE_P(Screens, PushBoxesScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::push_boxes
