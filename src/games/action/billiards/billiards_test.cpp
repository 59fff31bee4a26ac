/*
 * Checks the billiards game at three depths. Plain tests first call the rule helpers with fixed
 * numbers: rack, power, menu scale, aim, turns and roll. The BilliardsRules tests then open the
 * scene, set up a table, act through the pointer or the layer's own methods, and run frames until
 * a shared static such as TOTAL_FLAG or isStartAction shows the next phase. That state lives in
 * statics and in the Ins pointers, so a scene must be open before the helpers reach for it. Last,
 * a bot plays a whole game through the real screens and the saved record is read back.
 */
#include "billiards.h"
#include "engine/physics/body_3d.h"
#include "engine/render/camera.h"
#include "games/kit/bot.h"
#include "games/kit/game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::billiards {
namespace {

// The order holds values from 0 to 14, one below the ball numbers, so the 8 is value 7. Rows one
// and two fill places 0 to 2 and row three fills 3 to 5, which makes place 4 its middle.
TEST(BilliardsRack, TheEightStandsInTheMiddleOfTheThirdRowAndTheOthersAreShuffledAnew) {
    std::set<std::array<int, 15>> orders;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const auto order = RandomArray(random);
        EXPECT_EQ(order[4], 7);
        std::array<int, 15> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, a true permutation reads 0, 1, 2 up to 14, so a doubled or lost ball
        // shows at the first place that differs.
        for (int value = 0; value < 15; ++value) ASSERT_EQ(sorted[value], value) << seed;
        orders.insert(order);
    }
    // The set keeps one copy of each order, so its size counts the different racks out of 200
    // seeds; the bound leaves room for a few repeats.
    EXPECT_GT(orders.size(), 190u);
    // Place 4 is row 3's middle; the apex is at z 4.8 and rows stand a diameter apart.
    EXPECT_EQ(RackPlace(3, 1, 0.5f), Vec3(0, 0.98f, 6.8f));
    // Rows count from 1 and places from 0. With a radius of 0.5, z is 4.8 + (row - 1) and x is
    // place - (row - 1) / 2, so row 5 spans x from -2 to 2 at z 8.8.
    EXPECT_EQ(RackPlace(1, 0, 0.5f), Vec3(0, 0.98f, 4.8f));
    EXPECT_EQ(RackPlace(5, 0, 0.5f), Vec3(-2, 0.98f, 8.8f));
    EXPECT_EQ(RackPlace(5, 4, 0.5f), Vec3(2, 0.98f, 8.8f));
}

TEST(BilliardsPower, TheBarsGiveThePlayersSpeedAndTheComputerAlwaysShootsAtFull) {
    struct Case {
        float slider;
        int bars;
        float speed;
    };
    // Bars are the slider times 22 with the fraction dropped: 0.999 gives 21.978, hence 21. The
    // speed counts one bar less than shown, (bars - 1) / 22 * 50, so a full bar gives about 47.7
    // and a single bar gives no speed at all.
    const Case cases[] = {{1, 22, 21.f / 22 * 50},
                          {0.5f, 11, 10.f / 22 * 50},
                          {0.1f, 2, 1.f / 22 * 50},
                          {0.05f, 1, 0},
                          {0.999f, 21, 20.f / 22 * 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(Power::BarsOf(c.slider), c.bars) << c.slider;
        EXPECT_FLOAT_EQ(Power::ShotSpeed(c.bars, true), c.speed) << c.slider;
        EXPECT_FLOAT_EQ(Power::ShotSpeed(c.bars, false), 50);
    }
}

TEST(BilliardsMenu, TheDesignScreenIsScaledToTheHeightAndCentredAcross) {
    // The scale is 1080 / 480 = 2.25, which makes the 800 wide design 1800 pixels wide. The 120
    // left over are split evenly, so x runs from 60 to 1860.
    const Vec2 screen{1920, 1080};
    const Vec4 low = ConstOfMenu::getMatrix(screen) * Vec4{0, 0, 0, 1};
    const Vec4 high = ConstOfMenu::getMatrix(screen) * Vec4{800, 480, 0, 1};
    EXPECT_FLOAT_EQ(low.x, 60);
    EXPECT_FLOAT_EQ(high.x, 1860);
    EXPECT_FLOAT_EQ(high.y, 1080);
    const Vec4 back = ConstOfMenu::getInvertMatrix(screen) * high;
    EXPECT_NEAR(back.x, 800, 1e-3f);
    EXPECT_NEAR(back.y, 480, 1e-3f);
}

TEST(BilliardsAim, TheGhostBallTouchesTheFirstBallOnTheWayOrStopsAtTheCushion) {
    // Angles are in degrees, 0 along +z and growing towards +x.
    const Vec3 cue{0, 0.98f, -8};
    EXPECT_NEAR(AngleTowards(cue, {0, 0.98f, 0}), 0, 1e-4f);
    // The sine is compared instead of the angle, so 90 and -270 would both pass as the same
    // direction.
    EXPECT_NEAR(std::sin(glm::radians(AngleTowards(cue, {3, 0.98f, -8}))), 1, 1e-5f);
    struct Case {
        float degrees;
        std::vector<Vec3> balls;
        std::optional<int> target;
        float distance;
    };
    // D is the distance to the ball and e its offset from the aim line. For the ball half a unit
    // off, D^2 - e^2 is 64, so the ghost stands at 8 - 0.866 = 7.134. A ball with e of exactly 1
    // would only be grazed and is no target.
    const Case cases[] = {
        // Straight on: the ghost stands a diameter short of the ball.
        {0, {{0, 0.98f, 0}}, 0, 7},
        // Half a ball off the line: L = sqrt(D^2 - e^2) - sqrt(1 - e^2).
        {0, {{0.5f, 0.98f, 0}}, 0, 8 - std::sqrt(0.75f)},
        // The nearer of two; one behind or a diameter off counts not.
        {0, {{0, 0.98f, 4}, {0.2f, 0.98f, -2}}, 1, 6 - std::sqrt(1 - 0.04f)},
        {0, {{0, 0.98f, -10}, {1, 0.98f, 0}}, std::nullopt, 0},
        // At exactly 90 degrees there is no target.
        {90, {{3, 0.98f, -8}}, std::nullopt, 0},
        {-90, {{-3, 0.98f, -8}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto target = TargetAlong(cue, c.degrees, c.balls);
        // This must come before the skip below: once both sides agree on whether there is a
        // target, the expected one can be dereferenced.
        ASSERT_EQ(target.has_value(), c.target.has_value()) << c.degrees << " " << c.balls.size();
        if (!target) continue;
        EXPECT_EQ(target->index, *c.target);
        EXPECT_NEAR(target->distance, c.distance, 1e-4f);
    }
    // The end cushion, a side cushion at 90 degrees, and none met or one run along: the aids stay.
    EXPECT_NEAR(*CushionDistance(cue, 0, Vec3{0, 0.98f, 12.8f}), 20.3f, 1e-4f);
    // The ghost's centre stops a radius short of the cushion: 6.6 - 0.5 = 6.1 here, and 20.8 - 0.5
    // = 20.3 for the end cushion.
    EXPECT_NEAR(*CushionDistance(cue, 90, Vec3{6.6f, 0.98f, -8}), 6.1f, 1e-4f);
    // The radius is measured square to the cushion, so on a slanted way it costs more: 0.5 / cos
    // 45 = 0.707 off a path of 9.334.
    EXPECT_NEAR(*CushionDistance(cue, 45, Vec3{6.6f, 0.98f, -1.4f}), 6.6f * std::sqrt(2.f) - 0.5f * std::sqrt(2.f),
                1e-3f);
    EXPECT_FALSE(CushionDistance(cue, 0, std::nullopt));
    EXPECT_FALSE(CushionDistance(cue, 0, Vec3{0, 0.98f, 0}));
}

TEST(BilliardsTurns, APotKeepsTheTurnAMissPassesItAndFifteenEndTheGame) {
    struct Case {
        bool me;
        int potted;
        bool nextMe;
    };
    // With at least one ball potted the side stays, otherwise the other side is next. Decide also
    // sets the count back to 0, so one shot's pots do not carry into the next.
    for (const Case& c : {Case{true, 0, false}, Case{true, 2, true}, Case{false, 0, true}, Case{false, 1, false}}) {
        Turn turn{c.me, c.potted};
        turn.Decide();
        EXPECT_EQ(turn.isMeCanHit, c.nextMe);
        EXPECT_EQ(turn.ballInNum, 0);
    }
    Tally tally;
    for (int ball = 0; ball < 7; ++ball) tally.Pot();
    // Pot credits whichever side this flag names, so the balls from here on go to the computer.
    tally.isMeHuiHe = false;
    for (int ball = 0; ball < 7; ++ball) tally.Pot();
    // Seven each makes 14, one short of the end; the next ball makes it 7 to 8 and the player
    // loses.
    EXPECT_FALSE(tally.over());
    tally.Pot();
    EXPECT_TRUE(tally.over());
    EXPECT_FALSE(tally.won());
    EXPECT_EQ(tally.aiScore, 8);
}

TEST(BilliardsRoll, ABallSlowsEachStepStopsBelowATenthAndSlowsOnceBeyondTheBed) {
    // One Roll serves all the steps below and remembers whether the ball was already beyond the
    // bed, so their order matters.
    Roll roll;
    EXPECT_EQ(roll.Step({0, 0.98f, 0}, {10, 0, 0}), Vec3(9.88f, 0, 0));
    // A speed of 0.1 would slow to 0.0988, which counts as rest.
    EXPECT_EQ(roll.Step({0, 0.98f, 0}, {0.1f, 0, 0}), Vec3(0));
    // A strong upward speed stops the ball altogether, its sideways part included.
    EXPECT_EQ(roll.Step({0, 0.98f, 0}, {1, 3.1f, 0}), Vec3(0));
    EXPECT_EQ(roll.bounciness, 1);
    // Beyond the side of the bed the speed is quartered on top of the usual 0.988: 4 becomes
    // 0.988. The next step out there takes only the usual loss.
    const Vec3 once = roll.Step({6.2f, 0.98f, 0}, {4, 0, 0});
    EXPECT_NEAR(once.x, 4 * 0.988f * 0.25f, 1e-5f);
    EXPECT_EQ(roll.bounciness, 0.2f);
    EXPECT_NEAR(roll.Step({6.3f, 0.98f, 0}, once).x, once.x * 0.988f, 1e-5f);
    // z 12.2 still counts as on the bed, so the loss is the usual one and the full bounciness
    // returns.
    EXPECT_EQ(roll.Step({0, 0.98f, 12.2f}, {1, 0, 0}).x, 0.988f);
    EXPECT_EQ(roll.bounciness, 1);
    // The computer's sweep runs from straight ahead to a unit beyond the target.
    EXPECT_EQ(Sweep::Point({0, 0, -8}, {2, 0, 4}, 0), Vec3(0, 0, -7));
    EXPECT_EQ(Sweep::Point({0, 0, -8}, {2, 0, 4}, 99), Vec3(2, 0, 5));
}

// Opens the scene and reaches its parts through the static instances, so the accessors are valid
// only after Open.
class BilliardsRules : public GameWorldTest {
protected:
    static GameLayer& Layer() { return *GameLayer::Ins; }
    static Logic& TheLogic() { return *Layer().logic; }
    static TableUIManager& Ui() { return *TableUIManager::Ins; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(world)); }
    static Node BallNumbered(int id) {
        for (const Node& ball : GameLayer::BallGroup_TOTAL)
            if (ball.Get<BallScript>().ballId == id) return ball;
        // An empty node stands for a ball no longer in the group, which lets tests ask whether it
        // was potted.
        return {};
    }
    /// Runs until the balls rest and the turn is decided.
    static bool RunUntilAiming(float seconds = 25) {
        // TOTAL_FLAG is true while the table rests, so a few frames pass before it is first read.
        // A result of false means the time ran out.
        RunFrames(2);
        return RunUntil([] { return GameLayer::TOTAL_FLAG; }, seconds);
    }
    /// Clears the table of all but the given balls, which stand where they are put.
    static void Leave(const std::vector<std::pair<int, Vec3>>& kept) {
        // Runs backwards because erasing shifts the later balls down, and stops at 1 because place
        // 0 is the cue ball, which stays. The group must hold at least that ball.
        for (size_t i = GameLayer::BallGroup_TOTAL.size() - 1; i >= 1; --i) {
            // A copy of the node, not a reference: std::erase moves the vector's elements while
            // the node is still needed.
            const Node ball = GameLayer::BallGroup_TOTAL[i];
            const auto found = std::find_if(kept.begin(), kept.end(),
                                            [&](const auto& k) { return k.first == ball.Get<BallScript>().ballId; });
            if (found == kept.end()) {
                // The ball leaves the group before it is destroyed, so the group holds no dead
                // node.
                std::erase(GameLayer::BallGroup_TOTAL, ball);
                ball.DestroyNow();
            } else {
                ball.SetPosition(found->second);
            }
        }
    }
    void PlayWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("billiards");
        // Counts moves as well as idle frames, and one move may run many frames, so the limit on
        // game time is a loose one.
        for (int frame = 0; frame < seconds * 60 && play.gameOvers == 0; ++frame)
            if (const auto move = bot()) {
                if (move->seconds > 0 && move->kind == kit::BotMove::Kind::Drag) {
                    // The press itself takes a frame, so one is taken off: half a second is 30
                    // frames, 29 of them held.
                    Drag(move->from, move->to, 1, std::max(0, RoundToInt(move->seconds * 60) - 1));
                } else {
                    Tap(move->from);
                }
            } else {
                World::RunFrame();
            }
    }
};

TEST_F(BilliardsRules, TheRackStandsOnTheTableAndTheRigLooksStraightDown) {
    Open("billiards");
    // Fifteen object balls and the cue ball, which stands first.
    ASSERT_EQ(GameLayer::BallGroup_TOTAL.size(), 16u);
    EXPECT_EQ(GameLayer::BallGroup_TOTAL[0].name(), "CueBall");
    EXPECT_NEAR(glm::distance(BallNumbered(8).position(), Vec3(0, 0.98f, 6.8f)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(Layer().cueBall.position(), ConstOfGame::CUEBALL_POSITION), 0, 1e-3f);
    const Camera& camera = *SteroController::CurrentCamera;
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 32);
    EXPECT_NEAR(camera.node().forward().y, -1, 1e-4f);
    EXPECT_EQ(Ui().hintText->text, "你的回合");
    EXPECT_EQ(Ui().jinQiuText->text, "自己：0");
    EXPECT_EQ(Ui().aiJinQiuText->text, "电脑：0");
    EXPECT_TRUE(Ui().play().over() == false && play.trainingClock);
    EXPECT_TRUE(Layer().camControl->box08.active());
    // The static starts at 1, so opening the table must have chosen the pointer's aim.
    EXPECT_EQ(CamControl::curCam, 0);
    // The power bar starts full, and its lowest still sends the ball forwards.
    EXPECT_EQ(PowerBar::restBars, 22);
    Layer().powerBar->slider->SetValue(0);
    // The slider cannot go down to zero: two bars remain, giving 50 / 22, about 2.3, whereas one
    // bar would leave the cue ball standing.
    EXPECT_EQ(PowerBar::restBars, 2);
    EXPECT_GT(Power::ShotSpeed(PowerBar::restBars, true), 0);
    // Resting balls stay: nothing rolls by itself.
    RunSeconds(1);
    EXPECT_TRUE(GameLayer::TOTAL_FLAG);
    EXPECT_NEAR(glm::distance(BallNumbered(8).position(), Vec3(0, 0.98f, 6.8f)), 0, 0.02f);
}

TEST_F(BilliardsRules, InVisualStimulationTheRoomStepsAside) {
    // Set before Open, as the room's state is checked as soon as the scene stands.
    TreatManager::currentStage = 4;
    Open("billiards");
    EXPECT_FALSE(Layer().camControl->box08.active());
    EXPECT_TRUE(Layer().cueBall.active());
}

TEST_F(BilliardsRules, WhatTheLastGameLeftInTheStaticsIsClearedAsTheTableOpens) {
    // Statics outlive a scene, so leftovers are planted here as a game broken off in mid-shot
    // would leave them.
    GameLayer::ballInNum = 3;
    GameLayer::isStartAction = true;
    GameLayer::TOTAL_FLAG = false;
    PowerBar::restBars = 5;
    Open("billiards");
    EXPECT_EQ(GameLayer::ballInNum, 0);
    EXPECT_FALSE(GameLayer::isStartAction);
    EXPECT_TRUE(GameLayer::TOTAL_FLAG);
    EXPECT_EQ(PowerBar::restBars, 22);
}

TEST_F(BilliardsRules, ThePointerAimsTheCueAndTheHeldButtonsTurnIt) {
    Open("billiards");
    const Vec3 cue = Layer().cueBall.position();
    // The point lies 3 across and 3 ahead of the cue ball, hence 45 degrees. Its height is a
    // radius below the balls' centres.
    Tap(ScreenOf({3, 0.48f, -8 + 3}));
    // Whole turns are folded away, as totalRotation may have gathered some.
    EXPECT_NEAR(std::remainder(GameLayer::totalRotation, 360.f), 45, 0.5f);
    // The ghost ball stands along the aim, the line between.
    RunFrames(1);
    const Vec3 ghost = TheLogic().assistBall.position();
    EXPECT_NEAR(glm::dot(glm::normalize(Vec2(ghost.x - cue.x, ghost.z - cue.z)), glm::normalize(Vec2(1, 1))), 1, 1e-4f);
    const float before = GameLayer::totalRotation;
    const Vec2 left = Vec2(ScreenRect(GameLayer::Ins->node().Find("Canvas/Left")).center());
    Drag(left, left, 1, 30);
    // The press and 30 held frames make 31 steps of 0.1, so the cue turns 3.1 degrees to the left;
    // the tolerance allows about two steps more or less.
    EXPECT_NEAR(GameLayer::totalRotation, before - 0.1f * 31, 0.25f);
    const float held = GameLayer::totalRotation;
    RunFrames(10);
    // Letting go ends the turn at once, so the angle must stay exactly equal.
    EXPECT_EQ(GameLayer::totalRotation, held);
}

TEST_F(BilliardsRules, APotKeepsTheTurnAndScoresForThePlayer) {
    Open("billiards");
    // One ball straight ahead of the cue ball, in line with the far corner pocket.
    Leave({{3, {0, 0.98f, 4}}, {5, {-4, 0.98f, 0}}});
    Layer().cueBall.SetPosition({0, 0.98f, 0});
    // The cue object is moved along by hand, since the test places the ball without a shot.
    TheLogic().cueObject.SetPosition({0, 0.98f, 0});
    const Vec3 target{0, 0.98f, 4};
    const Vec3 pocket{6.3f, 0.98f, 12.5f};
    // The cue ball must touch on the side away from the pocket, a diameter (1) from the target's
    // centre. That puts the ghost near x -0.6, z 3.2, and the aim at about -10.5 degrees.
    const Vec3 ghost = target - glm::normalize(pocket - target);
    GameLayer::totalRotation = AngleTowards({0, 0.98f, 0}, ghost);
    // Setting the static alone leaves the cue where it was; TurnCue brings it to the new angle.
    Layer().TurnCue();
    Tap(Layer().playBtn);
    EXPECT_FALSE(GameLayer::TOTAL_FLAG);
    ASSERT_TRUE(RunUntilAiming());
    EXPECT_EQ(Ui().score(), 1);
    EXPECT_EQ(Ui().jinQiuText->text, "自己：1");
    EXPECT_TRUE(TheLogic().isMeCanHit);
    EXPECT_EQ(Ui().hintText->text, "你的回合");
    EXPECT_FALSE(BallNumbered(3));
    // The cue ball and the untouched 5.
    EXPECT_EQ(GameLayer::BallGroup_TOTAL.size(), 2u);
    // The record carries no score.
    EXPECT_EQ(play.result, 0);
}

TEST_F(BilliardsRules, APottedCueBallGoesBackToItsSpotAndTheComputerSweepsAndShootsAtFull) {
    Open("billiards");
    Leave({{4, {-4, 0.98f, 0}}});
    // The cue ball alone, straight into the side pocket.
    Layer().cueBall.SetPosition({0, 0.98f, 0});
    TheLogic().cueObject.SetPosition({0, 0.98f, 0});
    // 90 degrees points along +x, straight at the side pocket.
    GameLayer::totalRotation = 90;
    Layer().TurnCue();
    Layer().OnClcikPlay();
    ASSERT_TRUE(RunUntil([] { return TheLogic().aiming(); }, 20));
    EXPECT_FALSE(TheLogic().isMeCanHit);
    EXPECT_EQ(Ui().hintText->text, "电脑回合");
    EXPECT_FALSE(Layer().powerBar->maskSlider.active());
    EXPECT_NEAR(glm::distance(Layer().cueBall.position(), ConstOfGame::CUEBALL_POSITION), 0, 1e-3f);
    // A potted cue ball scores for neither side.
    EXPECT_EQ(Ui().score() + Ui().aiScore(), 0);
    // The player's strike and turn buttons do nothing now; the computer strikes after its 2 s sweep.
    Layer().OnClcikPlay();
    Layer().OnClickLeft();
    // A strike would have cleared the flag, so the player's call had no effect.
    EXPECT_TRUE(GameLayer::TOTAL_FLAG);
    EXPECT_EQ(Layer().isCanMoveLeft, 0);
    // The stroke's flag rises once the sweep is done and falls when the cue has struck, so the two
    // waits follow the computer's shot through both phases.
    ASSERT_TRUE(RunUntil([] { return GameLayer::isStartAction; }, 2.4f));
    ASSERT_TRUE(RunUntil([] { return !GameLayer::isStartAction; }, 2.5f));
    RunFrames(1);
    // The full speed of 50 falls by 1.2 percent a step, so 40 leaves room for the steps already
    // run.
    EXPECT_GT(Layer().cueBall.Get<Body3D>().speed(), 40);
}

TEST_F(BilliardsRules, TheFifteenthBallEndsTheGameWithTheSidesPoints) {
    Open("billiards");
    for (int ball = 0; ball < 9; ++ball) Ui().SetJinQiuText(true, false);
    // ShowTip also hands over the turn: the balls counted after it go to the computer.
    Ui().ShowTip(false);
    for (int ball = 0; ball < 5; ++ball) Ui().SetJinQiuText(true, false);
    EXPECT_EQ(play.gameOvers, 0);
    // 9 and 5 make 14; this one is the fifteenth and ends the game at 9 to 6.
    Ui().SetJinQiuText(true, false);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(Ui().aiJinQiuText->text, "电脑：6");
    EXPECT_EQ(Ui().gameContextText->text, "恭喜你，你赢了！\n我方进球：9\n电脑进球：6");
    EXPECT_TRUE(Ui().gameOverTitle[0].activeSelf());
    EXPECT_FALSE(Ui().gameOverTitle[1].activeSelf());
    // The texts and the title are filled in, yet the panel itself stays hidden.
    EXPECT_FALSE(Ui().gameOverPanel.activeSelf());
    // A ball that still drops counts no more.
    Ui().SetJinQiuText(true, false);
    EXPECT_EQ(Ui().aiScore(), 6);
    EXPECT_EQ(play.gameOvers, 1);
    // The own panel's replay leaves the table as it stands for the record; the frame loads the game anew.
    Ui().OnClickReStart();
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(Ui().score(), 9);
    EXPECT_EQ(GameLayer::BallGroup_TOTAL.size(), 16u);
}

TEST_F(BilliardsRules, ABallThatJumpsTheCushionsStillDropsIntoAPocketBelow) {
    Open("billiards");
    // As if a shot had sent them flying off the table.
    GameLayer::TOTAL_FLAG = false;
    BallNumbered(5).SetPosition({9, 3, 0});
    Layer().cueBall.SetPosition({-9, 3, -8});
    ASSERT_TRUE(RunUntil([] { return !BallNumbered(5); }, 3));
    EXPECT_EQ(Ui().score(), 1);
    ASSERT_TRUE(RunUntilAiming(3));
    // The 5 dropped in the same shot, so the player keeps the turn although the cue ball went down
    // too.
    EXPECT_TRUE(TheLogic().isMeCanHit);
    EXPECT_TRUE(Layer().cueBall.active());
    EXPECT_NEAR(glm::distance(Layer().cueBall.position(), ConstOfGame::CUEBALL_POSITION), 0, 1e-3f);
}

TEST_F(BilliardsRules, TheBotPlaysAGameToItsEnd) {
    for (int seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the scene opens, so the rack is shuffled from known numbers.
        Random() = RandomSource(seed);
        Open("billiards");
        PlayWithBot(1500);
        ASSERT_EQ(play.gameOvers, 1);
        // The points add up to 15, an odd number, so there is no draw to consider.
        EXPECT_EQ(play.gameOverOutcome, Ui().score() > Ui().aiScore() ? Outcome::Won : Outcome::Lost);
        EXPECT_EQ(Ui().score() + Ui().aiScore(), 15);
        EXPECT_GE(Ui().score(), 5);
        World::Clear();
        // Without a fresh record gameOvers would still be 1, and PlayWithBot would stop before its
        // first move in the second round.
        play = {};
    }
}

class Billiards : public OnScreens {};

TEST_P(Billiards, TheBotPlaysAGameToItsEnd) {
    Enter("billiards", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("billiards");
    bool shot = false;
    // Starts at the full bar, so any lower value seen later proves that the bot moved the slider.
    int softest = PowerBar::totalBars;
    ASSERT_TRUE(TableUIManager::Ins);
    for (int frame = 0; !TableUIManager::Ins->play().over(); ++frame) {
        const auto move = bot();
        // The aim is taken, with the ghost ball on its ball, just before the stroke.
        if (move && !shot && TableUIManager::Ins->score() >= 1 &&
            move->from == kit::BotMove::Tap(GameLayer::Ins->playBtn).from) {
            // Taken before the move is carried out, while the aim still shows; the flag keeps it
            // to one picture a game.
            SaveShot("billiards_play");
            shot = true;
        }
        if (!move) {
            StepFrames();
        } else if (move->kind == kit::BotMove::Kind::Drag) {
            Drag(move->from, move->to, move->seconds);
        } else {
            Tap(move->from);
        }
        softest = std::min(softest, PowerBar::restBars);
        // Ends a game that makes no progress instead of looping forever.
        ASSERT_LT(frame, 120000);
    }
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 10));
    SaveShot("billiards_over");
    // The bot chose its power on the bar.
    EXPECT_LT(softest, PowerBar::totalBars);
    Leave();
    // Read after leaving the game, when exactly one record is expected.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Billiards, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::billiards
