/*
 * Checks the rules at three levels: plain state and steering arithmetic, a game world with the
 * planes held still, and whole games played through drags. The world tests open the scene first,
 * since their helpers reach the game through ZFJManager::Ins. Most then freeze the planes, lay a
 * bullet, power-up or plane on a target and run a few frames for the contact to arrive.
 */
#include "core/localisation/tips_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "planes.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::paper_planes {
namespace {

TEST(PaperPlaneState, AttackSpeedStopsJustUnderATenthAndAShieldTakesOneHit) {
    PlaneState state;
    state.Init(1);
    // Fifteen pick-ups must bring fireRate to 0.2 and twenty to between 0.09 and 0.1. One more
    // must change nothing, which is why the fastest value is compared exactly.
    for (int i = 0; i < 15; ++i) state.PickUp(DaoJu::AddGongSu);
    EXPECT_NEAR(state.fireRate, 0.2f, 1e-4f);
    for (int i = 0; i < 5; ++i) state.PickUp(DaoJu::AddGongSu);
    EXPECT_LT(state.fireRate, 0.1f);
    EXPECT_GT(state.fireRate, 0.09f);
    const float fastest = state.fireRate;
    state.PickUp(DaoJu::AddGongSu);
    EXPECT_EQ(state.fireRate, fastest);
    EXPECT_EQ(state.fireInterval, 2);  // recomputed only at the next start
    state.Init(1);
    EXPECT_EQ(state.fireInterval, 2);

    // The shield takes one hit and is used up by it: the first Damage leaves 5 bars, the second
    // makes it 4. Both return false, as true is kept for the hit that ends the plane.
    state.PickUp(DaoJu::WuDi);
    EXPECT_FALSE(state.Damage());
    EXPECT_EQ(state.lifeValue, 5);
    EXPECT_FALSE(state.isHaveBaoHuZhao);
    EXPECT_FALSE(state.Damage());
    EXPECT_EQ(state.lifeValue, 4);
}

TEST(PaperPlaneState, PickupsAtTheirLimitChangeNothingAndTheLastBarEndsThePlane) {
    PlaneState state;
    state.Init(1);
    state.PickUp(DaoJu::AddXueTiao);
    EXPECT_EQ(state.lifeValue, 5);
    for (int i = 0; i < 3; ++i) state.PickUp(DaoJu::AddLiaoJi);
    EXPECT_EQ(state.wingmenShown, 2);
    state.PickUp(DaoJu::JiaSu);
    EXPECT_FLOAT_EQ(state.speed, 1.2f);
    // Four hits take 5 bars to 1 and the pick-up makes it 2, so the next hit is survived and the
    // one after returns true.
    for (int hit = 1; hit < 5; ++hit) EXPECT_FALSE(state.Damage());
    state.PickUp(DaoJu::AddXueTiao);
    EXPECT_EQ(state.lifeValue, 2);
    EXPECT_FALSE(state.Damage());
    EXPECT_TRUE(state.Damage());
    EXPECT_TRUE(state.isDie);
    state.Init(1);
    EXPECT_EQ(state.lifeValue, 5);
    EXPECT_EQ(state.wingmenShown, 0);
    EXPECT_FALSE(state.isDie);
}

TEST(PaperPlaneSteering, TheNoseTurnsToTheKnobsOffsetCounterClockwiseFromUp) {
    // Angles count from straight up, so left is 90 and right is -90. The offset (-1, -1) lies at
    // -135 from the x axis; less 90 that is -225, which must come back as 135. A zero offset has
    // no direction and must give 0.
    const std::vector<std::pair<Vec2, float>> cases{{{0, 50}, 0},    {{-50, 0}, 90}, {{50, 0}, -90},
                                                    {{50, 50}, -45}, {{0, 0}, 0},    {{-1, -1}, 135}};
    for (const auto& [offset, degrees] : cases) EXPECT_NEAR(SteerAngle(offset), degrees, 1e-3f) << offset.x;
    // Straight down may come out as 180 or -180, the same heading, so the sign is left open.
    EXPECT_NEAR(std::abs(SteerAngle({0, -50})), 180, 1e-3f);
}

TEST(PaperPlaneSteering, APlaneIsKeptInsideTheCanvasByItsSizeAndPivot) {
    const Vec2 canvas{1920, 1080}, size{120, 120}, pivot{0.5f, 0.5f};
    EXPECT_EQ(ClampToCanvas({0, 0}, canvas, size, pivot, 10), Vec2(0, 0));
    // The limits are half the canvas less half the plane less the padding: 960 - 60 - 10 = 890 and
    // 540 - 60 - 10 = 470. With the pivot at (0, 0), as in the next case, they become -960 + 10 =
    // -950 and 540 - 120 - 10 = 410.
    EXPECT_EQ(ClampToCanvas({2000, -900}, canvas, size, pivot, 10), Vec2(890, -470));
    EXPECT_EQ(ClampToCanvas({-960, 540}, canvas, size, {0, 0}, 10), Vec2(-950, 410));
}

TEST(PaperPlaneSteering, ComputerPlanesHeadForAnotherEdgeEachTime) {
    RandomSource random(3);
    EdgeTarget edges;
    const Vec2 boundary{1920, 1080};
    int last = -1;
    for (int i = 0; i < 200; ++i) {
        const Vec2 target = edges.Next(boundary, random);
        EXPECT_NE(edges.lastRandomMove, last);
        last = edges.lastRandomMove;
        EXPECT_TRUE(std::abs(target.x) == 960 || std::abs(target.y) == 540);
        EXPECT_LE(std::abs(target.x), 960);
        EXPECT_LE(std::abs(target.y), 540);
    }
}

class PaperPlanesRules : public GameWorldTest {
protected:
    // The best score lives in the preferences and would otherwise carry over from one test to the
    // next.
    void SetUp() override { Preferences::DeleteKey(ZFJManager::kBestKey); }
    static ZFJManager& Game() { return *ZFJManager::Ins; }
    static ZFJPlayer& Player() { return *Game().player; }
    /// A bullet of that plane, laid on a target.
    static void Fire(ZFJPlayer& from, Node at) {
        // Prepares the bullet as FireOne does, but without the flight. Its name and playerName
        // must be set before it is shown, since the contact code of bullet and plane compares
        // them.
        const Node bullet = Node::Instantiate(from.bulletPrefab, from.bulletParent);
        bullet.SetName(from.bulletName);
        bullet.Get<ZFJBullet>().playerName = from.node().name();
        bullet.At(ScreenToLocal(from.bulletParent, LocalToScreen(at))).Show();
    }
    /// Every plane held still and silent, the computer's far off, so that only what a test lays down touches.
    static void Clear(ZFJPlayer& plane) {
        for (size_t i = 0; i < Game().aiPlayerList.size(); ++i) {
            const Node enemy = Game().aiPlayerList[i];
            enemy.At(i % 2 ? 900.f : -900.f, 480.f - 300.f * static_cast<float>(i / 2));
            Hold(enemy.Get<ZFJPlayer>());
        }
        Hold(plane);
        plane.node().At(300, 0);
    }
    static void Hold(ZFJPlayer& plane) {
        plane.state.speed = 0;
        // OnFrame fires once the timer reaches fireInterval, so a timer a million seconds behind
        // keeps the plane silent. Init sets it back to 0, so a new plane has to be held after it
        // has started.
        plane.fireTimer = -1e6f;
    }
};

TEST_F(PaperPlanesRules, TheGameStartsWithTwoComputerPlanesAndThePlayersFlightForward) {
    Open("paper_planes");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().aiPlayerList.size(), 2u);
    EXPECT_EQ(Player().state.lifeValue, 5);
    EXPECT_EQ(Game().PlayerText->text, "我的飞机");
    const float y = Player().node().anchoredPosition().y;
    RunSeconds(1);
    EXPECT_NEAR(Player().node().anchoredPosition().y - y, kUnit, 5);

    // A drag steers the nose the knob's way, and the plane keeps it after the release.
    const Node area = Game().joystick->node();
    Drag(LocalToScreen(area, {0, -200}), LocalToScreen(area, {-200, -200}), 10, 2);
    EXPECT_NEAR(Player().node().localEuler().z, 90, 1);
    // Long enough for fixed steps to follow the release; steering by the centred knob would bring
    // the angle back to 0.
    RunSeconds(0.5f);
    EXPECT_NEAR(Player().node().localEuler().z, 90, 1);
}

TEST_F(PaperPlanesRules, BulletsAndCrashesCostBarsTheShieldOneAndPowerUpsComeOneAtATime) {
    Open("paper_planes");
    ZFJPlayer& player = Player();
    auto& enemy = Game().aiPlayerList.front().Get<ZFJPlayer>();
    Clear(player);
    RunFrames(2);
    Fire(enemy, player.node());
    RunFrames(3);
    EXPECT_EQ(player.state.lifeValue, 4);
    EXPECT_FALSE(player.xueTiaoArray[4].activeSelf());

    // The player's own bullet does it no harm.
    Fire(player, player.node());
    RunFrames(3);
    EXPECT_EQ(player.state.lifeValue, 4);

    // A power-up is due 3 to 9 seconds after it is called for, so a limit of 10 leaves room for
    // the longest wait.
    ASSERT_TRUE(RunUntil(
        [&player] {
            Clear(player);
            return std::ranges::any_of(Game().daoJuPrefabs, &Node::activeSelf);
        },
        10));
    Node shield = Game().daoJuPrefabs[static_cast<size_t>(DaoJu::WuDi)];
    for (const Node& daoJu : Game().daoJuPrefabs) daoJu.Hide();
    Clear(player);
    player.node().SetLocalEuler({0, 0, 0});
    // At 40 units from the plane's middle the power-up lies inside its circle of 58, so the two
    // touch at once.
    shield.At(Vec2{300, 40}).Show();
    RunFrames(3);
    EXPECT_TRUE(player.state.isHaveBaoHuZhao);
    EXPECT_TRUE(player.baoHuZhaoObj.activeSelf());
    EXPECT_FALSE(shield.activeSelf());
    const int bars = player.state.lifeValue;
    auto& other = Game().aiPlayerList.front().Get<ZFJPlayer>();
    Fire(other, player.node());
    RunFrames(3);
    EXPECT_EQ(player.state.lifeValue, bars);
    EXPECT_FALSE(player.baoHuZhaoObj.activeSelf());

    // A crash into a computer plane costs the child's plane a bar; the computer's is hurt only by its own kind.
    const int enemyBars = other.state.lifeValue;
    other.node().At(player.node().anchoredPosition());
    RunFrames(3);
    EXPECT_EQ(player.state.lifeValue, bars - 1);
    EXPECT_EQ(other.state.lifeValue, enemyBars);
}

TEST_F(PaperPlanesRules, AComputerPlaneBroughtDownScoresTenAndIsReplacedEvenByAnotherComputersBullet) {
    Open("paper_planes");
    Clear(Player());
    RunFrames(1);
    auto& first = Game().aiPlayerList[0].Get<ZFJPlayer>();
    first.state.lifeValue = 1;
    Fire(Player(), first.node());
    RunFrames(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "10");
    EXPECT_EQ(Game().aiPlayerList.size(), 2u);
    // The replacement appears at a random place and would fly and fire, so it has to be put aside
    // too.
    Clear(Player());

    // Another kind's bullet counts as well.
    ZFJPlayer* target = nullptr;
    ZFJPlayer* shooter = nullptr;
    // Two kinds are needed, since planes of one kind do each other's bullets no harm. DesAiPlayer
    // removes the second plane and appends a new one, which leaves element 0 in place, so the
    // target has long started and its Init will not refill the bars set below.
    for (int tries = 0; tries < 50 && !(target && shooter); ++tries) {
        auto& a = Game().aiPlayerList[0].Get<ZFJPlayer>();
        auto& b = Game().aiPlayerList[1].Get<ZFJPlayer>();
        if (a.bulletName != b.bulletName) {
            target = &a;
            shooter = &b;
        } else {
            Game().DesAiPlayer(b);
        }
    }
    ASSERT_TRUE(target && shooter);
    // Read after the loop, because DesAiPlayer adds points there as well.
    const int score = Game().curScore;
    Clear(Player());
    target->node().At(0, 0);
    shooter->node().At(-900, -480);
    target->state.lifeValue = 1;
    RunFrames(1);
    Fire(*shooter, target->node());
    RunFrames(3);
    EXPECT_EQ(Game().curScore, score + 10);
}

TEST_F(PaperPlanesRules, TheLastBarEndsTheGameAndOnlyAHigherScoreIsKept) {
    Preferences::SetInt(ZFJManager::kBestKey, 30);
    Open("paper_planes");
    Clear(Player());
    RunFrames(1);
    // This brings the score to 10, under the stored 30, so the best must stay as it is.
    Game().SetAddScore();
    Player().state.lifeValue = 1;
    Fire(Game().aiPlayerList[0].Get<ZFJPlayer>(), Player().node());
    RunFrames(3);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_EQ(ZFJManager::HightScore(), 30);
    EXPECT_EQ(Game().gameContextText->text, "游戏结束！\n本次分数：10 \n最高分数：30");
    EXPECT_EQ(play.result, 10);
}

TEST_F(PaperPlanesRules, TheBotBringsPlanesDownWhateverTheDeal) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        Open("paper_planes");
        const kit::Bot& bot = *kit::BotOf("paper_planes");
        // Allows 90 seconds at 60 frames a second, and more where the bot moves, since a drag
        // takes several frames but counts as one turn of the loop.
        for (int frame = 0; frame < 60 * 90 && Game().curScore < 20 && !Game().isGameOver; ++frame) {
            if (const auto move = bot())
                Drag(move->from, move->to, 8, 1);
            else
                World::RunFrame();
        }
        EXPECT_GE(Game().curScore, 20) << "seed " << seed;
        World::Clear();
        play = {};
    }
}

TEST_F(PaperPlanesRules, PowerUpsLieWithinTheCanvasAndReplayKeepsTheScoreForTheRecord) {
    Open("paper_planes");
    const Vec2 half = Game().canvasSize() / 2.f;
    for (int i = 0; i < 200; ++i) {
        Game().CreateDaoJu();
        for (const Node& daoJu : Game().daoJuPrefabs) {
            if (!daoJu.activeSelf()) continue;
            EXPECT_LT(std::abs(daoJu.anchoredPosition().x), half.x - 100);
            EXPECT_LT(std::abs(daoJu.anchoredPosition().y), half.y - 100);
            // The difference of addresses gives the node's place in the list, so the loop has to
            // go by reference.
            EXPECT_EQ(DaoJuIndex(daoJu.name()), static_cast<int>(&daoJu - Game().daoJuPrefabs.data()));
            daoJu.Hide();
        }
    }
    Game().SetAddScore();
    Game().ReStartGame();
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(play.result, 10);
}

class PaperPlanes : public OnScreens {};

TEST_P(PaperPlanes, TheBotScoresAndTheBarsRunOutToTheEnd) {
    Enter("paper_planes", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("paper_planes");
    Step(3);
    SaveShot("paper_planes_play");
    for (int frame = 0; frame < 60 * 120 && Score() < 10; ++frame) {
        if (const auto move = bot())
            Drag(move->from, move->to);
        else
            StepFrames();
    }
    EXPECT_GE(Score(), 10);
    SaveShot("paper_planes_scored");
    // Then straight at the nearest computer plane, crash after crash, until the bars are gone.
    const auto chase = [] {
        const ZFJManager& game = *ZFJManager::Ins;
        const Node plane = game.player->node();
        std::optional<Vec2> goal;
        for (const Node& enemy : game.aiPlayerList)
            if (!goal || glm::distance(enemy.anchoredPosition(), plane.anchoredPosition()) <
                             glm::distance(*goal, plane.anchoredPosition()))
                goal = enemy.anchoredPosition();
        const Vec2 way = *goal - plane.anchoredPosition();
        const float turn = SteerAngle(way) - plane.localEuler().z;
        const Node area = game.joystick->node();
        // The turn is first brought between -180 and 180: 350 becomes 530, wraps to 170 and ends
        // as -10. Within 8 degrees the plane is left to fly on. Otherwise a drag of 220 units
        // towards the target turns it; the length does not matter beyond the knob's radius.
        return std::abs(Wrap(turn + 180, 360) - 180) < 8
                   ? std::optional<std::pair<Vec2, Vec2>>{}
                   : std::pair{LocalToScreen(area, {0, -220}),
                               LocalToScreen(area, Vec2{0, -220} + Normalized(way) * 220.f)};
    };
    for (int frame = 0; frame < 60 * 300 && !ShowsText(TipsController::Text("游戏结束")); ++frame) {
        if (const auto drag = chase())
            Drag(drag->first, drag->second);
        else
            StepFrames();
    }
    ASSERT_TRUE(ShowsText(TipsController::Text("游戏结束")));
    SaveShot("paper_planes_over");
    // Read before leaving, to be compared with the single record the server must then hold.
    const int score = Score();
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, PaperPlanes, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::paper_planes
