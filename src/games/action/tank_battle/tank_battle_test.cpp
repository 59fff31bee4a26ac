/*
 * Checks the tank game at three depths: rule functions on plain values, the running game in a test
 * world, and the app on several screens. The play tests open the game, still the computer tanks
 * where chance would interfere, stage shots from chosen points, let time run, and read the outcome
 * from the fixture's record in play. Game, Level and Player look up the present objects on each
 * call, so they follow the game from one level to the next. Two tests give the controls to the
 * registered bot, one over many random seeds and one per screen.
 */
#include "tank_battle.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::tank_battle {
namespace {

TEST(TankBattleRules, ThePadSteersByTheLargerPartOfItsOffsetAndAnEqualOneSideways) {
    const std::pair<Vec2, TankStatus> cases[] = {
        {{0, 0}, TankStatus::Idle},        {{10, 40}, TankStatus::UpMove},    {{-10, -40}, TankStatus::DownMove},
        {{30, 30}, TankStatus::RightMove}, {{-30, 30}, TankStatus::LeftMove}, {{50, -49}, TankStatus::RightMove},
    };
    for (const auto& [offset, status] : cases) EXPECT_EQ(SteerOf(offset), status) << offset.x << "," << offset.y;
}

TEST(TankBattleRules, ABulletFliesTheWayTheGunPointsAndAnOddAngleKeepsItsWay) {
    const std::tuple<float, BulletDirection> cases[] = {{0, BulletDirection::Right},
                                                        {90, BulletDirection::Up},
                                                        {180, BulletDirection::Left},
                                                        {270, BulletDirection::Down},
                                                        {45, BulletDirection::Down}};
    // The second argument is the fallback: 45 degrees matches none of the four ways, so the Down
    // passed in comes back.
    for (const auto& [angle, direction] : cases) EXPECT_EQ(DirectionFromAngle(angle, BulletDirection::Down), direction);
    EXPECT_EQ(FacingOf(TankStatus::LeftMove), 180);
    EXPECT_EQ(FacingOf(TankStatus::DownMove), 270);
    EXPECT_EQ(FacingOf(TankStatus::Idle), std::nullopt);
    // A bullet starts clear of its own tank.
    EXPECT_GT(0.57f - TankBullet::kHalfLength, Map::kTankHalf);
}

TEST(TankBattleRules, AWallHoldsATankBackAndATankLeavesAWallFreely) {
    const std::vector<Box> walls{{{2, 0}, {0.6f, 0.6f}}};
    Box tank{{0.5f, 0}, {0.52f, 0.52f}};
    // The tank's right edge is at 1.02 and the wall's left edge at 1.4, so only 0.38 of the step
    // of 1 is taken and the centre ends at 0.88. True means that the wall cut the step short.
    EXPECT_TRUE(MoveBox(tank, {1, 0}, walls));
    EXPECT_FLOAT_EQ(tank.centre.x, 2 - 0.6f - 0.52f);
    EXPECT_FALSE(MoveBox(tank, {-0.5f, 0}, walls));
    EXPECT_FLOAT_EQ(tank.centre.x, 0.38f);
    // Beside the wall, not in its way.
    Box past{{0.5f, 1.2f}, {0.52f, 0.52f}};
    // The half heights add up to 1.12 and the centres are 1.2 apart, so the box slides by with
    // 0.08 to spare, even on a step that carries it past the whole wall.
    EXPECT_FALSE(MoveBox(past, {3, 0}, walls));
}

class TankBattleRulesInPlay : public GameWorldTest {
protected:
    static TankGameManager& Game() { return *TankGameManager::Ins; }
    static TankLevelManager& Level() { return *Game().levelManager; }
    static TankController& Player() { return *Level().playerTank; }
    static Node Bullets() { return Level().node().Find("Bullets"); }
    Node OpenGame() {
        Preferences::SetInt(TankGameManager::kBestKey, 0);
        return Open("tank_battle");
    }
    /// Stops the computer tanks where they are.
    static void StillAi() {
        for (const Ref<TankAI>& tank : Level().aiTanks) {
            // Stopping the routines and pending calls is not enough: a tank moves by its status in
            // its frame update, so that is set to Idle too.
            tank->StopRoutines();
            tank->CancelCalls();
            tank->tankStatus = TankStatus::Idle;
        }
    }
    /// Fires a bullet of that name from a point towards a way.
    static void Shoot(const char* name, Vec2 from, float facing) {
        // The text of the name picks the shooter, and anything but aiBullet means the player. The
        // last computer tank does the shooting, so it must still be alive, and a test can use the
        // first as its target.
        TankBase& shooter = name == std::string("aiBullet") ? static_cast<TankBase&>(*Level().aiTanks.back())
                                                            : static_cast<TankBase&>(Player());
        const Vec3 was = shooter.node().localPosition(), turn = shooter.node().localEuler();
        // The shooter is moved, fires and is put back within one call, with no frame in between,
        // so it neither drives nor meets a wall at the borrowed place.
        shooter.node().SetLocalPosition({from.x, from.y, 0}).SetLocalEuler({0, 0, facing});
        shooter.LaunchBullet();
        shooter.node().SetLocalPosition(was).SetLocalEuler(turn);
    }
};

TEST_F(TankBattleRulesInPlay, EveryMapHasLanesForATankToEveryComputerTank) {
    OpenGame();
    const std::vector<Map> maps = kMaps.Load();
    ASSERT_GE(maps.size(), 5u);
    for (size_t level = 0; level < maps.size(); ++level) {
        const Map& map = maps[level];
        const auto reachable = map.Reachable();
        for (const auto& enemy : map.CellsOf('E'))
            EXPECT_TRUE(std::ranges::find(reachable, enemy) != reachable.end()) << level;
        EXPECT_GT(Map::kCell, 2 * Map::kTankHalf);
    }
    kit::LevelRow bad("levels/maps", 1, "map WWW WPW WWW");
    EXPECT_THROW(ReadMap(bad), kit::LevelError);
}

TEST(TankBattleMaps, EveryComputerTankCanBeReachedAndALevelHasNoMoreThanItsClockAllows) {
    // The second and third rows put a wall between the two tanks. On the same open map nine
    // computer tanks pass and ten do not. The last two rows differ by one computer tank behind the
    // full-height wall in the eleventh column: cut-off ground is allowed as long as no computer
    // tank stands on it.
    ExpectRowsRead(ReadMap, {
                                {"map WWWWW WP.EW WWWWW", true},
                                {"map WWWWW WPWEW WWWWW", false},
                                {"map WWWWWW WP.W.W WWWWEW WWWWWW", false},
                                {"map ........... EEEEEEEEEP. ...........", true},
                                {"map ........... EEEEEEEEEEP ...........", false},
                                {"map ..........W... .EEE.P....W.E. ..........W...", false},
                                {"map ..........W... .EEE.P....W... ..........W...", true},
                            });
}

TEST_F(TankBattleRulesInPlay, ALevelStartsWithItsClockItsNumberAndTheScoreKept) {
    OpenGame();
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.result, 0);
    const Node level = Level().node();
    EXPECT_EQ(level.localPosition(), Vec3(-0.35f, 0, 0));
    EXPECT_FLOAT_EQ(level.localScale().x, 0.9f);
    EXPECT_TRUE(std::ranges::find(UIFrame::dirtyObjects, level) != UIFrame::dirtyObjects.end());
    RunSeconds(2.02f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "178");
}

TEST_F(TankBattleRulesInPlay, AKeyTurnsAndDrivesTheTankAndOnlyItsOwnReleaseStopsIt) {
    OpenGame();
    StillAi();
    TankController& tank = Player();
    tank.RightDown();
    EXPECT_EQ(tank.node().localEuler().z, 0);
    const float x = tank.node().localPosition().x;
    RunSeconds(0.5f);
    // At a moveSpeed of 2, half a second makes 1 unit. The position is local to the level, so the
    // level's 0.9 scale does not enter.
    EXPECT_NEAR(tank.node().localPosition().x, x + 1, 0.05f);
    // The up key is not the one driving, so its release must leave the tank on its way; a player
    // can then roll from one key to the next without stopping.
    tank.UpUp();
    EXPECT_EQ(tank.tankStatus, TankStatus::RightMove);
    tank.RightUp();
    EXPECT_EQ(tank.tankStatus, TankStatus::Idle);
    tank.UpDown();
    EXPECT_EQ(tank.node().localEuler().z, 90);
    RunSeconds(6);  // into the wall above, which holds it
    EXPECT_EQ(tank._tankCheckWallDirection, TankCheckWallDirection::Up);
    EXPECT_LT(tank.node().localPosition().y, Game().maps[0].Centre(0, 0).y);
}

TEST_F(TankBattleRulesInPlay, AComputerTankNeverTakesTheWayOfTheWallItMetLast) {
    OpenGame();
    TankAI& ai = *Level().aiTanks[0];
    RunSeconds(1.1f);
    StillAi();  // the others stand where they are, out of its way
    // The new way is drawn at random, so a single pass could succeed by luck. Each pass starts
    // again from the same cell, heading left with no wall remembered, and stops the routines first
    // to keep a timed turn out of the check.
    for (int draw = 0; draw < 40; ++draw) {
        ai.StopRoutines();
        ai.tankStatus = TankStatus::LeftMove;
        ai._tankCheckWallDirection = TankCheckWallDirection::None;
        ai.node().SetLocalPosition(Vec3{Game().maps[0].Centre(1, 3), 0});
        RunFrames(4);  // held by the wall on its left: it turns away at once
        EXPECT_EQ(ai._tankCheckWallDirection == TankCheckWallDirection::Left ||
                      ai._tankCheckWallDirection == TankCheckWallDirection::None,
                  true);
        EXPECT_NE(ai.tankStatus, TankStatus::LeftMove) << draw;
    }
}

TEST_F(TankBattleRulesInPlay, OnlyThePlayersBulletsHurtComputerTanksAndTheLastOneWinsTheLevel) {
    OpenGame();
    StillAi();
    const auto ai = Level().aiTanks;
    const Vec2 target = ai[0]->box().centre;
    // A computer tank's bullet passes into another computer tank and hurts it not.
    Shoot("aiBullet", target - Vec2{1.2f, 0}, 0);
    RunSeconds(0.5f);
    ASSERT_TRUE(ai[0]);
    EXPECT_FALSE(ai[0]->destroyed);
    EXPECT_EQ(play.result, 0);
    Shoot("playerBullet", target - Vec2{1.2f, 0}, 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(ai[0]);  // gone
    EXPECT_EQ(play.result, 1);
    for (size_t i = 1; i < ai.size(); ++i) ai[i]->DestroyTank();
    EXPECT_EQ(play.result, static_cast<int>(ai.size()));
    // The last computer tank is down, but the panel comes later: it is absent here and present
    // 1.05 seconds on. The player's tank is destroyed inside that gap to show that the win stands.
    EXPECT_FALSE(play.levelPanel);
    // A shell still on its way to the player changes nothing now.
    Player().DestroyTank();
    RunSeconds(1.05f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    const int all = static_cast<int>(ai.size());
    EXPECT_EQ(play.levelPanel->message, fmt::format("闯关成功 \n 当前得分：{0} \n 最高分：{0}", all));
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(TankGameManager::topScore(), all);
    EXPECT_EQ(Game().resultBtnText->text, "下一关");
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(play.result, all);
}

TEST_F(TankBattleRulesInPlay, TheFireButtonFiresOnceFromThePresentLevelsTank) {
    OpenGame();
    for (const Ref<TankAI>& tank : Level().aiTanks) tank->DestroyTank();
    RunSeconds(1.05f);
    play.PressPanelButton();
    RunFrames(1);
    StillAi();
    Game().Fire();
    int fired = 0;
    for (const Node bullet : Bullets().children()) fired += bullet.name() == "playerBullet";
    EXPECT_EQ(fired, 1);
}

TEST_F(TankBattleRulesInPlay, AHitOnThePlayerOrTheEndOfTheClockEndsTheGame) {
    Preferences::SetInt(TankGameManager::kBestKey, 7);
    Open("tank_battle");
    StillAi();
    Shoot("aiBullet", Player().box().centre + Vec2{1.2f, 0}, 180);
    RunSeconds(0.5f);
    EXPECT_FALSE(Level().playerTank);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().resultContext->text, "闯关失败 \n 当前得分：0 \n 最高分：7");
    EXPECT_EQ(Game().resultBtnText->text, "重玩");
    EXPECT_EQ(TankGameManager::topScore(), 7);

    World::Clear();
    play = {};
    Open("tank_battle");
    StillAi();
    // Longer than the 180-second clock, with room for the pause before the loss is reported. The
    // computer tanks are stilled, so the clock is what ends this game.
    RunSeconds(184.1f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(TankBattleRulesInPlay, TheBotClearsTheLevelsOverManySeeds) {
    // Each seed plays one round of the five levels, of 18 computer tanks, within the time of one level.
    constexpr int kSeeds = 32, kAllTanks = 18, kFirstTwoLevels = 6;
    int first = 0, firstTwo = 0, all = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomSource(seed);
        OpenGame();
        const kit::Bot& bot = *kit::BotOf("tank_battle");
        // The limit counts passes of the loop, not frames: a pass may be one idle frame or a whole
        // drag lasting several.
        for (int frame = 0; frame < 170 * 60 && play.gameOvers == 0 && play.result < kAllTanks; ++frame) {
            if (play.levelPanel) play.PressPanelButton();
            if (const auto move = bot()) {
                if (move->kind == kit::BotMove::Kind::Tap) {
                    Tap(move->from);
                } else {
                    Drag(move->from, move->to, std::max(2, RoundToInt(move->seconds * 60)));
                }
            } else {
                World::RunFrame();
            }
        }
        // One point a tank makes the score a measure of levels cleared: 2 for the first, 6 for the
        // first two, 18 for all five.
        first += play.result >= 2;
        firstTwo += play.result >= kFirstTwoLevels;
        all += play.result >= kAllTanks;
        World::Clear();
        play = {};
    }
    // Computer tanks roam and fire at random, and a shell from one that turns on the tank two cells off comes too soon
    // to dodge: the bot loses a game now and then. Over 192 seeds it won the first level in 96 of 100 games, the first
    // two in 84 and all five in 44; every run of 32 seeds of those did as well as these bounds.
    EXPECT_GE(first, kSeeds * 7 / 8);
    EXPECT_GE(firstTwo, kSeeds * 3 / 4);
    EXPECT_GE(all, kSeeds * 3 / 8);
}

class TankBattle : public OnScreens {};

TEST_P(TankBattle, TheBotDrivesToAScoreAndAShellEndsTheGame) {
    Enter("tank_battle", GetParam().stage);
    // The drag pad and the fire button stand beside the arena, so that the fingers on them hide none of it.
    std::vector<Vec2> walls;
    Vec2 low{1e9f}, high{-1e9f};
    for (const Node& wall : TankGameManager::Ins->levelObj.Find("Walls").children()) {
        walls.push_back(ScreenPointOf(wall));
        low = glm::min(low, walls.back());
        high = glm::max(high, walls.back());
    }
    // Takes the first two walls to be neighbours, so half their distance on screen is half a cell.
    // The rectangle around the wall centres is widened by that much to reach the walls' outer
    // edges.
    const float halfCell = glm::distance(walls[0], walls[1]) / 2;
    const Rect arena{low - Vec2{halfCell}, high - low + Vec2{2 * halfCell}};
    for (const Node& control : {TankGameManager::Ins->moveObj, TankGameManager::Ins->fireObj}) {
        EXPECT_FALSE(ScreenRect(control).Overlaps(arena)) << control.path();
    }
    const kit::Bot& bot = *kit::BotOf("tank_battle");
    // The assertions at the end of the loop bound it: the game must still be open, and the first
    // point must come while more than 60 of the level's 180 seconds are left.
    while (Score() < 1) {
        if (const auto move = bot()) {
            if (move->kind == kit::BotMove::Kind::Tap) {
                Tap(move->from);
            } else {
                Drag(move->from, move->to, move->seconds);
            }
        } else {
            StepFrames();
        }
        ASSERT_TRUE(TankGameManager::Ins);
        ASSERT_GT(TankGameManager::Ins->gameTime(), 60);
    }
    SaveShot("tank_battle_play");
    // Left alone, the tank is hit by a shell or its time runs out.
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 200));
    SaveShot("tank_battle_over");
    const int score = Score();
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, TankBattle, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::tank_battle
