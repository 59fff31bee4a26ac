/*
 * Checks the maze game at three depths: plain rule functions called with fixed numbers, a headless
 * world in which game objects are driven directly, and full screens worked by pointer input. The
 * world tests open the game first, then change a level, a position or a preference and run frames
 * so that the components can react before anything is asserted. Lives, score, pause, win flag and
 * eater direction are static members, and progress lives in Preferences, so state can outlast one
 * level or one game. Two tests let the game's bot do the eating.
 */
#include "maze_eater.h"
#include "core/settings/edata.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::maze_eater {
namespace {

// Opens nothing by itself: a test calls Open before the helpers, since Host and Eater dereference
// what they find without a null check.
class MazeEaterWorld : public GameWorldTest {
protected:
    // Saved level, best score, control mode and highest level all sit in Preferences; wiping them
    // after the base set-up lets a test rely on defaults whatever ran before it.
    void SetUp() override {
        GameWorldTest::SetUp();
        Preferences::DeleteAll();
    }
    // Hides the namespace's Host, which returns a pointer; inside the fixture's tests the name
    // yields a reference.
    static MazeEaterGameControl& Host() { return *MazeEaterGameControl::intance; }
    // Looked up afresh on every call, so a test that changes level does not hold on to an earlier
    // level's eater.
    static MazeEaterEaterMove& Eater() { return *World::Find<MazeEaterEaterMove>(); }
    static void HideGhosts() {
        for (auto* ghost : World::FindAll<MazeEaterGhost>()) ghost->node().Hide();
    }
    /// Lets the bot eat the level's dots.
    bool ClearWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("maze_eater");
        for (int frame = 0; frame < seconds * 60 && !play.levelPanel; ++frame) {
            // A move of 0.5 seconds gives 30 frames, less one; a move shorter than a frame would
            // give -1, which max raises to 0.
            if (const auto move = bot())
                Drag(move->from, move->to, 1, std::max(0, static_cast<int>(move->seconds * 60) - 1));
            else
                World::RunFrame();
        }
        return play.levelPanel.has_value();
    }
};

TEST(MazeEaterRules, ProbesStickChoicesAndLevels) {
    // The probes are not rotations of one another: both pairs reach 2 ahead, but going up they
    // stand 0.4 to either side and going right 1 to either side.
    const auto up = ProbeOffsets({0, 1}), right = ProbeOffsets({1, 0});
    EXPECT_EQ(up[0], Vec2(-0.4f, 2));
    EXPECT_EQ(up[1], Vec2(0.4f, 2));
    EXPECT_EQ(right[0], Vec2(2, 1));
    EXPECT_EQ(right[1], Vec2(2, -1));
    struct Case {
        Vec2 knob;
        int primary, secondary;
    };
    // The longer axis gives the primary direction and the other axis the fallback: (2, 5) is up,
    // then right. A tie such as (3, 3) goes to the horizontal, and an x of zero falls to the left,
    // as in the first two cases.
    for (const Case& c :
         {Case{{0, 5}, kMoveUp, kMoveLeft}, Case{{0, -5}, kMoveDown, kMoveLeft}, Case{{3, 3}, kMoveRight, kMoveUp},
          Case{{-4, 1}, kMoveLeft, kMoveUp}, Case{{2, 5}, kMoveUp, kMoveRight}}) {
        const StickChoice choice = StickDirections(c.knob);
        EXPECT_EQ(choice.primary, c.primary) << c.knob.x << "," << c.knob.y;
        EXPECT_EQ(choice.secondary, c.secondary) << c.knob.x << "," << c.knob.y;
    }
    EXPECT_FLOAT_EQ(LevelSpeed(0.5f, 3), 0.15f);
    // The following level is stored with two digits, but winning the tenth wraps to a plain "1",
    // so readers of the stored text must accept both forms.
    EXPECT_EQ(AfterWinning(3).stored, "04");
    EXPECT_EQ(AfterWinning(9).stored, "10");
    const NextLevel last = AfterWinning(10);
    EXPECT_TRUE(last.allWon);
    EXPECT_EQ(last.stored, "1");
    EXPECT_EQ(last.level, 1);
}

TEST(MazeEaterRules, GhostsTakeTheFirstOfEqualsNeverTurnBackAndMirrorTheirLeader) {
    // All three options lie 5 from the origin, so the answers show the tie rule: the lowest index
    // wins. The third argument bars one index, here 0, which leaves 1; with the sole option barred
    // the result is -1.
    const std::vector<Vec2> options{{0, 5}, {5, 0}, {-5, 0}};
    EXPECT_EQ(Nearest(options, {0, 0}), 0);
    EXPECT_EQ(Nearest(options, {0, 0}, 0), 1);
    EXPECT_EQ(Nearest({{1, 1}}, {0, 0}, 0), -1);
    // From (4, 0) the distances are about 6.4, 1 and 9, so the last option wins.
    EXPECT_EQ(Farthest(options, {4, 0}), 2);
    // The leader is the midpoint between the point and its mirror: 2 * 5 - 2 = 8 and 2 * 5 - 3 =
    // 7.
    EXPECT_EQ(Mirror({2, 3}, {5, 5}), Vec2(8, 7));
    Invincibility time;
    time.Add();
    for (int frame = 0; frame < 60; ++frame) time.Tick(1 / 60.f);
    time.Add();
    EXPECT_NEAR(time.left, 9, 1e-3f);
}

TEST(MazeEaterRules, AMazeIsPlayableOnlyWhereTheGhostsLeaveTheirHouseAndEveryDotCanBeEaten) {
    // 15 columns by 13 rows: X is wall, G the ghosts' house, P the eater's start, and the house's
    // door is the '_' at column 7, row 5. Counting from zero, the middle tile is (7, 6), the
    // centre G.
    const Maze shipped{{"XXXXXXXXXXXXXXX", "Xo...........oX", "X.XX.XX.XX.XX.X", "X.............X", "X.XX.X...X.XX.X",
                        "X....XX_XX....X", "XXXX.XGGGX.XXXX", "X....XXXXX....X", "X.XX.......XX.X", "X.XX.XXXXX.XX.X",
                        "X.P...........X", "Xo.XX.X.X.XX.oX", "XXXXXXXXXXXXXXX"}};
    EXPECT_EQ(UnplayableMaze(shipped), std::nullopt);
    struct Case {
        std::vector<std::pair<Int2, char>> tiles;  // (column, row) from the top left
        std::string_view problem;
    };
    // Each case breaks the playable maze in a few tiles and names the one problem expected. Tiles
    // count from zero but the message counts from one, so the walled-in corner at (1, 1) is
    // reported as row 2, column 2.
    const Case cases[] = {
        {{{{7, 5}, 'X'}}, "the ghosts cannot leave their house"},
        // The door walled and the house's row closed: the middle is then a straight corridor.
        {{{{7, 5}, 'X'}, {{4, 6}, 'X'}, {{10, 6}, 'X'}}, "the ghosts cannot leave their house"},
        // A door of its own that leads into a closed room.
        {{{{7, 5}, 'X'}, {{7, 7}, '_'}, {{7, 8}, 'X'}}, "the ghosts cannot reach the eater"},
        {{{{2, 10}, '.'}, {{6, 6}, 'P'}}, "the eater starts among the ghosts"},
        {{{{0, 3}, '.'}}, "walls close the maze"},
        {{{{5, 10}, 'P'}}, "a maze has one start"},
        {{{{7, 6}, '_'}}, "the house's middle is the maze's"},
        // A dot walled in at the top left corner.
        {{{{2, 1}, 'X'}, {{1, 2}, 'X'}}, "the eater cannot reach the dot in row 2, column 2"},
    };
    for (const Case& c : cases) {
        // A fresh copy keeps one case's walls out of the next.
        Maze maze = shipped;
        for (const auto& [tile, kind] : c.tiles)
            maze.rows[static_cast<size_t>(tile.y)][static_cast<size_t>(tile.x)] = kind;
        // A maze accepted by mistake reads as "playable", which matches none of the problems and
        // so fails with a clear message.
        EXPECT_EQ(UnplayableMaze(maze).value_or("playable"), c.problem) << c.problem;
    }
    // Both kinds of dot become bare floor while walls, start and house stay, so the lack of dots
    // is all that is left to object to.
    Maze bare = shipped;
    for (std::string& row : bare.rows)
        std::replace_if(
            row.begin(), row.end(), [](char t) { return t == '.' || t == 'o'; }, '_');
    EXPECT_EQ(UnplayableMaze(bare).value_or("playable"), "there are no dots to eat");
}

TEST_F(MazeEaterWorld, TenClosedMazesWhoseWaypointsAllLinkAndWhoseTilesAllJoin) {
    Open("maze_eater");
    const std::vector<Maze> mazes = LoadMazes();
    ASSERT_EQ(mazes.size(), 10u);
    for (const Maze& maze : mazes) {
        const Maze::Graph graph = maze.Waypoints();
        std::vector<bool> seen(graph.points.size());
        // Walks the links from waypoint 0 with a stack. A point is marked when pushed, not when
        // popped, so loops in the maze cannot queue it twice; any point still unmarked at the end
        // is cut off from the first.
        std::vector<int> todo{0};
        seen[0] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (const int next : graph.links[static_cast<size_t>(at)])
                if (!seen[static_cast<size_t>(next)]) seen[static_cast<size_t>(next)] = true, todo.push_back(next);
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(seen.size()));
        // The middle tile must itself be a waypoint, and it lies at the world's origin.
        EXPECT_GE(graph.IndexOf({kCols / 2, kRows / 2}), 0);
        EXPECT_EQ(Maze::Center({kCols / 2, kRows / 2}), Vec2(0, 0));
    }
}

TEST_F(MazeEaterWorld, TheBotClearsEveryMazeAndWinningLevelTenShowsTheLastScreen) {
    Open("maze_eater");
    // The default of -1 tells a stored 0 from a missing key: SetUp emptied the store, so opening
    // the game must have written the mode.
    EXPECT_EQ(Preferences::GetInt(kModeKey, -1), 0);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        if (level > 1) {
            Host().SetCurentScene(level);
            Host().CurSceneNum = level;
            RunFrames(1);
        }
        // Done again for every level, as is the speed below, because the ghosts and the eater are
        // looked up anew after each change of level.
        HideGhosts();
        Eater().speed = 0.4f;
        ASSERT_TRUE(ClearWithBot(90));
        EXPECT_EQ(play.levelPanel->button, "下一关");
        EXPECT_EQ(play.levelPanel->message, "你真棒！");
        // Up to level nine the test moves on by hand, so it drops the panel, which would end the
        // next ClearWithBot at once, and the win flag, which keeps Halted() true. Level ten keeps
        // both for the button press after the loop.
        if (level < 10) {
            play.levelPanel.reset();
            MazeEaterWinCondiction::m_isWin = false;
        }
    }
    play.PressPanelButton();
    RunFrames(1);
    EXPECT_EQ(Preferences::GetString(kSceneKey), "1");
    EXPECT_TRUE(Host().winCanvas.active());
    EXPECT_EQ(Host().CurSceneNum, 1);
    EXPECT_GT(play.result, 800);
}

TEST_F(MazeEaterWorld, TenTouchesOfAGhostEndTheGameAndASuperDotLetsTheEaterEatOne) {
    Open("maze_eater");
    auto& eater = Eater();
    Node ghost = World::FindAll<MazeEaterGhost>().front()->node();
    // Touches during the blink cost nothing.
    for (int touch = 0; touch < 9; ++touch) {
        ghost.SetPosition(eater.node().position());
        RunFrames(2);
        ghost.SetPosition(Vec3{0, 0, 0});
        RunFrames(2);
        ghost.SetPosition(eater.node().position());
        RunFrames(2);
        ghost.SetPosition(Vec3{0, 0, 0});
        RunSeconds(1.1f);
    }
    EXPECT_EQ(MazeEaterEaterMove::m_life, 1);
    // The state is set directly, without eating a super dot, so the 100 points checked below come
    // from the ghost alone.
    eater.ChangeState(MazeEaterEaterMove::Eater_Invicible);
    ghost.SetPosition(eater.node().position());
    RunFrames(2);
    EXPECT_FALSE(ghost.active());
    EXPECT_EQ(play.result, 100);
    // The eaten ghost is back within 10 seconds; the further 5 wait for the eater to turn normal,
    // since the last touch must cost a life rather than eat a ghost.
    RunSeconds(10);
    EXPECT_TRUE(ghost.active());
    RunSeconds(5);
    ASSERT_EQ(eater.state(), MazeEaterEaterMove::Eater_Normal);
    Node other = World::FindAll<MazeEaterGhost>().back()->node();
    other.SetPosition(eater.node().position());
    RunFrames(2);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Preferences::GetInt(kHighScoreKey), 100);
}

TEST_F(MazeEaterWorld, ANewGameStartsUnpausedAtScoreZeroAndKeepsTheBestOnLeaving) {
    // Static values left as an earlier game might leave them; opening the game has to reset both.
    MazeEaterGameManager::m_score = 57;
    MazeEaterGameManager::m_paused = true;
    Open("maze_eater");
    EXPECT_EQ(MazeEaterGameManager::m_score, 0);
    EXPECT_FALSE(MazeEaterGameManager::m_paused);
    EXPECT_EQ(play.result, 0);
    // The effects follow the player's effects volume.
    EXPECT_FLOAT_EQ(Host().sound->volume, FrameActions::sound_sound());
    World::Find<MazeEaterGameManager>()->AddScore(12);
    World::Find<MazeEaterGameManager>()->GoHome();
    EXPECT_EQ(play.leaves, 1);
    EXPECT_EQ(Preferences::GetInt(kHighScoreKey), 12);
}

TEST_F(MazeEaterWorld, GhostsStandWhileTheGameIsFrozenAndStepByFrameTimeAtTheLevelsPace) {
    Open("maze_eater");
    Host().CurSceneNum = 3;
    Host().SetCurentScene(3);
    RunFrames(1);
    auto* track = World::FindAll<MazeEaterGhostTrack>().front();
    EXPECT_FLOAT_EQ(track->m_speed, LevelSpeed(0.1f, 3));
    ASSERT_TRUE(track->enabled());  // the first ghost leaves the house at once
    // Lets the ghost get under way, so that the standstill under a zero time scale is not mistaken
    // for a ghost that never started.
    RunFrames(10);
    const Vec3 before = track->node().position();
    Time::scale = 0;
    RunFrames(30);
    EXPECT_EQ(track->node().position(), before);
    Time::scale = 1;
    RunFrames(1);
    // One frame at normal scale covers m_speed, so the thirty frozen frames have not been saved up
    // into a larger step.
    EXPECT_NEAR(glm::distance(track->node().position(), before), track->m_speed, 1e-4f);
}

TEST_F(MazeEaterWorld, TheChooserOffersOnlyTheLevelsReachedAndStartsTheChosenOne) {
    Preferences::SetInt(kHighestLevelKey, 1);
    Open("maze_eater");
    auto& game = *World::Find<MazeEaterGameManager>();
    game.LoadScene();
    RunFrames(1);
    auto& chooser = game.chooser.Get<MazeEaterChooseLevelManager>();
    EXPECT_FALSE(chooser.m_advanceButton.activeSelf());
    EXPECT_FALSE(chooser.m_retreatButton.activeSelf());
    chooser.GoHome();
    // The game is not reopened here, so the chooser has to read the highest level again whenever
    // it is shown. It opens on that level, 4, which is why there is nothing to advance to.
    Preferences::SetInt(kHighestLevelKey, 4);
    game.LoadScene();
    RunFrames(1);
    EXPECT_EQ(chooser.m_levelText->text, "第4关");
    EXPECT_FALSE(chooser.m_advanceButton.activeSelf());
    EXPECT_TRUE(MazeEaterGameManager::m_paused);
    // One step back from 4 selects level 3, which OK then stores as "03", loads and shows, lifting
    // the pause.
    chooser.Retreat();
    RunFrames(1);
    EXPECT_TRUE(chooser.m_advanceButton.activeSelf());
    chooser.OK();
    RunFrames(1);
    EXPECT_EQ(Preferences::GetString(kSceneKey), "03");
    EXPECT_EQ(Host().CurSceneNum, 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "3");
    EXPECT_FALSE(MazeEaterGameManager::m_paused);
    // The introduction pauses; its back button resumes and hides it.
    game.GoIntroductionScene();
    RunFrames(1);
    auto& intro = game.intro.Get<MazeEaterIntroManager>();
    EXPECT_FALSE(intro.m_retreateButton.activeSelf());
    // Two advances from the first page are enough to reach the last, where the advance button
    // goes.
    intro.Advance();
    intro.Advance();
    RunFrames(1);
    EXPECT_FALSE(intro.m_advanceButton.activeSelf());
    intro.GoHome();
    EXPECT_FALSE(MazeEaterGameManager::m_paused);
    EXPECT_FALSE(game.intro.activeSelf());
}

TEST_F(MazeEaterWorld, APatrolWalksItsLoopEachPhysicsStepAndFleesToTheNearestWaypoint) {
    Open("maze_eater");
    // A private two-point loop at x = 100, far from the maze's middle at the origin.
    const Node a = Node::Create("A").At(Vec3{100, 0, 0}), b = Node::Create("B").At(Vec3{100, 3, 0});
    const Node ghost = Node::Create("Patrol").At(Vec3{100, 0, 0});
    auto& patrol = ghost.Add<MazeEaterGhostMove>();
    patrol.m_wayPoints = {a, b};
    patrol.m_eater = Eater();
    RunSeconds(0.2f);  // ten steps: one to turn at A, nine of 0.3 toward B
    // 9 * 0.3 = 2.7 stops just short of B at 3, so no second turn enters the measurement.
    EXPECT_NEAR(ghost.position().y, 2.7f, 1e-4f);
    Eater().ChangeState(MazeEaterEaterMove::Eater_Invicible);
    RunFrames(1);
    EXPECT_TRUE(patrol.m_isToNear);
    // A and B are given no tag here, so the tag shows that the ghost flees to one of the maze's
    // own waypoints rather than along its patrol.
    EXPECT_EQ(patrol.nearWayPoint.tag(), "WayPoint");
    for (const Node& node : {a, b, ghost}) node.Destroy();
}

TEST_F(MazeEaterWorld, TheStickChosenInTheSettingsShowsAtTheNextLevelAndAKnobStraightUpMeansUp) {
    Open("maze_eater");
    auto& game = *World::Find<MazeEaterGameManager>();
    EXPECT_TRUE(game.keys.activeSelf());
    game.m_RockerToggle->SetOn(true);
    EXPECT_EQ(Preferences::GetInt(kModeKey), 1);
    // The toggle only stores the mode; loading a level is what swaps the keys for the stick.
    Host().SetCurentScene(1);
    RunFrames(1);
    ASSERT_TRUE(game.stick.activeSelf());
    EXPECT_FALSE(game.keys.activeSelf());
    const Node knob = game.stick.Find("Knob");
    const Vec2 middle = kit::BotMove::Tap(knob).from;
    PostInput(input_event::MouseButton{0, true, middle});
    RunFrames(1);
    bool up = false;
    // Pulls the knob up by 10 more each frame, to 200 in all. The direction is sampled after every
    // frame and latched, so up has to show in at least one of them.
    for (int frame = 1; frame <= 20; ++frame) {
        PostInput(input_event::MouseMove{middle + Vec2{0, frame * 10.f}});
        RunFrames(1);
        up |= MazeEaterEaterMove::m_EaterMoveState == kMoveUp;
    }
    EXPECT_TRUE(up);
    // The knob stays within the radius of the stick's border.
    EXPECT_LE(glm::distance(Vec2(knob.localPosition()), Vec2{}), knob.Get<MazeEaterUIjoysticks>().r + 1e-3f);
    PostInput(input_event::MouseButton{0, false, middle + Vec2{0, 200}});
    RunFrames(1);
    EXPECT_EQ(MazeEaterEaterMove::m_EaterMoveState, kMoveNone);
    EXPECT_EQ(Vec2(knob.localPosition()), Vec2{});
}

class MazeEater : public OnScreens {};

TEST_P(MazeEater, DotsAreEatenByHeldKeysAndGhostsEndTheGame) {
    Enter("maze_eater", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("maze_eater");
    // Stops at 15 points or after 1200 turns, whichever comes first; a turn with a held key lasts
    // several frames.
    for (int step = 0; step < 60 * 20 && Score() < 15; ++step) {
        if (const auto move = bot()) {
            PointerDown(move->from);
            StepFrames(std::max(0, static_cast<int>(move->seconds * 60) - 1));
            PointerUp(move->from);
        } else
            StepFrames();
    }
    EXPECT_GE(Score(), 15);
    SaveShot("maze_eater_play");
    // The chooser, the introduction and the settings, each opened and closed by its buttons.
    for (const auto& [button, back] : {std::pair{"ChooseLevelButton", "ChooseLevel/Panel/Back"},
                                       std::pair{"IntroductionButton", "Introduction/Panel/Back"},
                                       std::pair{"SettingsButton", "Settings/Panel/Close"}}) {
        Tap(std::string_view(button));
        Step(0.5f);
        // The settings are exempt: opening them need not pause the game, whereas the chooser and
        // the introduction must.
        EXPECT_TRUE(MazeEaterGameManager::m_paused || std::string_view(button) == "SettingsButton");
        SaveShot(std::string("maze_eater_") + button);
        Tap(std::string_view(back));
        StepFrames(2);
        EXPECT_FALSE(MazeEaterGameManager::m_paused);
    }
    // The screen after the tenth level, as it looks.
    MazeEaterGameControl::intance->ShowWin(true);
    Step(0.5f);
    SaveShot("maze_eater_all_won");
    MazeEaterGameControl::intance->ShowWin(false);
    // The touches below need a level in play, so its scene is put back once the final screen is
    // gone.
    MazeEaterGameControl::intance->lastScene.Show();
    StepFrames(2);
    // Ten touches of a ghost end it: one is set down on the eater again and again, after the blink of the last.
    for (int touch = 0; touch < 30 && !ShowsText(TipsController::Text("游戏结束")); ++touch) {
        auto* eater = World::Find<MazeEaterEaterMove>();
        ASSERT_TRUE(eater);
        Node ghost = World::Find<MazeEaterGhost>()->node();
        ghost.SetPosition(eater->node().position() + Vec3{6, 0, 0});
        StepFrames(2);
        ghost.SetPosition(eater->node().position());
        Step(1.2f);
    }
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 2));
    SaveShot("maze_eater_over");
    // Read before leaving, while the score is still on screen, to compare with the server's copy.
    // Losing and then leaving must produce a single record.
    const int score = Score();
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, MazeEater, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::maze_eater
