/*
 * Checks the game from its bare rules up to whole runs on different screens. The first tests call
 * `Aim`, `ReadLevel` and `Run` with no scene; the `Courts` tests open the scene and drive it with
 * posted mouse events and counted frames; the rest enter it through the app and look at eyes,
 * depth, gratings and the saved record. They reach the game through
 * `ShootBallGameManager::Instance`, which is there only once the scene is open. Most throws come
 * from the registered bot, and each new ball swallows one release before it can be thrown.
 */
#include <gmock/gmock.h>

#include "basket_game.h"
#include "core/look/widgets.h"
#include "engine/physics/body_2d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/simultaneous_test.h"
#include "tests/support/world_test.h"

namespace orvanta::slingshot_basket {
namespace {

// Each case is a drag point with the ball at (1, 1). For (4, 5) the drag is (3, 4), five units
// long; the pull is (21, 28) at speed 35, scaled by 16/35 to (9.6, 12.8), and the gauge stops at
// 2.3 - 2.9 = -0.6. The last case sits on the edge: a drag of 16/7, about 2.29, pulls at exactly
// 16 while the gauge is still just short of its own limit of 2.3.
TEST(SlingshotRules, TheThrowFollowsTheDragAndNeverPassesSixteen) {
    struct Case {
        Vec2 point;
        Vec2 velocity;
        float arrow, gauge;
    };
    const Vec2 ball{1, 1};
    for (const Case& c : {
             Case{{1, 2}, {0, 7}, 0, -1.9f},    // straight up
             Case{{0, 1}, {-7, 0}, 90, -1.9f},  // left of the ball: a positive turn
             Case{{2, 0}, {7, -7}, -135, std::sqrt(2.f) - 2.9f},
             Case{{4, 5}, {9.6f, 12.8f}, -36.8699f, -0.6f},  // five units: full speed in the drag's direction
             Case{{1, 1 + 16.f / 7}, {0, 16}, 0, 16.f / 7 - 2.9f},
         }) {
        const Vec2 velocity = Aim::Cap(Aim::Pull(c.point, ball));
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(Aim::ArrowAngle(c.point, ball), c.arrow, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(Aim::GaugeY(c.point, ball), c.gauge, 1e-5f) << c.point.x << "," << c.point.y;
    }
}

// With the table at (-5, -3) the ball waits at (-5, -2.268). The accepted basket at (-3.8, -1.5)
// has its floor's left end at x = -4.7 and its underside at y = -2.12, so the nearest point is
// about 0.33 away, just over the radius of 0.3.
TEST(SlingshotRules, ABallThatWaitsInTheNetOrAgainstTheBasketOrAWallIsRefused) {
    const auto read = [](std::string_view text) { return kit::ReadLevelText("levels/courts", text, ReadLevel); };
    // The ball waits 0.73 above the table, 0.3 in radius: walls just clear of it, and a basket just beside it.
    EXPECT_EQ(read("basket 4 1  table -5 -3  drag 0.6 1.7  walls -5 -1.6 0, -4.2 -2.2 90\n"
                   "basket -3.8 -1.5  table -5 -3  drag 0.6 1.7")
                  .size(),
              2u);
    // The net is tested before the basket's parts, so the second case must miss it: the net begins
    // 0.35 to the right of the ball's centre, the post only 0.11. The upright wall's near face is
    // 0.27 away, and the harmless wall listed before it shows that the check goes on past the
    // first wall.
    for (const auto& [text, problem] : {
             std::pair{"basket -5 -2  table -5 -3  drag 0.6 1.7", "the ball waits in the net"},
             {"basket -4 -1.8  table -5 -3  drag 0.6 1.7", "the ball waits against the basket"},
             // Upright, the second wall reaches down to the ball; lying flat, it would pass above.
             {"basket 4 1  table -5 -3  drag 0.6 1.7  walls 0 0 0, -4.6 -1.2 90", "the ball waits against a wall"},
             {"basket 4 1  table -5 -3  drag 0.6 1.7  walls -5 -2 0", "the ball waits against a wall"},
         })
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<kit::LevelError>(testing::EndsWith(problem))) << text;
}

// The limits themselves are accepted, 7 across and 5 up or down, and a hundredth more is refused.
TEST(SlingshotRules, ACourtHoldsAtMostFourWallsWithinTheView) {
    constexpr std::string_view kCourt = "basket 4 1  table -5 -3  drag 0.6 1.7";
    const auto walls = [&](int count) {
        std::string text = std::string(kCourt) + "  walls";
        // A comma goes before each wall but the first, and the walls stand two apart from x = -2.
        // The fifth is at x = 6, less than the 7 a basket may have.
        for (int i = 0; i < count; ++i) text += fmt::format("{} {} 2.5 0", i ? "," : "", -2 + 2 * i);
        return text;
    };
    ExpectRowsRead(ReadLevel, {
                                  {walls(4), true},
                                  {walls(5), false},
                                  {"basket 7 5  table -7 -5  drag 0.6 1.7", true},
                                  {"basket 7.01 5  table -7 -5  drag 0.6 1.7", false},
                                  {"basket 7 5  table -7 -5.01  drag 0.6 1.7", false},
                              });
}

TEST(SlingshotRules, EachLevelGivesThreeBallsWorthLessEachAndTheLastLevelIsPassedOver) {
    for (const int points : {3, 2, 1}) {
        // Qualified because `testing::Test` has a member function `Run`, which would be found
        // first inside a test body.
        slingshot_basket::Run run;
        run.StartLevel(6);
        // Brings balls into play until the one worth `points`: one call for 3 points leaves two
        // waiting, three calls for 1 point leave none.
        for (int ball = 3; ball >= points; --ball) run.NewBall();
        EXPECT_EQ(run.lifeCount, points - 1);
        EXPECT_EQ(run.BallsLeft(), points > 1);
        EXPECT_EQ(run.IconShown(0), points > 1);
        EXPECT_FALSE(run.IconShown(points - 1));
        run.Scored();
        EXPECT_EQ(run.score, points);
    }
    struct Case {
        int current, count, starts;
    };
    // Of six levels index 4 still starts, while 5 and anything past it go back to 0. With a single
    // level the index is 0 either way. `lifeCount` begins at 0 to show that it is refilled.
    for (const Case& c : {Case{0, 6, 0}, Case{4, 6, 4}, Case{5, 6, 0}, Case{6, 6, 0}, Case{0, 1, 0}}) {
        slingshot_basket::Run run{.lifeCount = 0, .currentLevel = c.current};
        run.StartLevel(c.count);
        EXPECT_EQ(run.currentLevel, c.starts) << c.current << " of " << c.count;
        EXPECT_EQ(run.lifeCount, 3);
    }
}

class Courts : public GameWorldTest {
protected:
    // The best score outlives a run, so it is cleared for the expected "highest" figures to equal
    // the run's own score.
    void SetUp() override { Preferences::DeleteKey(ShootBallGameManager::kTopScoreKey); }
    static ShootBallGameManager& game() { return *ShootBallGameManager::Instance; }
    // Call it only while a ball is in play: `gameBall` is empty after the third miss.
    static ShootBallController& ball() { return *game().gameBall; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2{SteroController::CurrentCamera->WorldToScreen(world)}; }
    // Runs a frame after each event, so that a press and its release are never seen in the same
    // one.
    static void Press(Vec2 at, bool down) {
        PostInput(input_event::MouseButton{0, down, at});
        RunFrames(1);
    }
    /// A drag from the ball to a point `by` away from it, and the release there.
    static void DragBy(Vec2 by) {
        const Vec3 at = ball().node().position();
        Press(ScreenOf(at), true);
        PostInput(input_event::MouseMove{ScreenOf(at + Vec3{by, 0})});
        RunFrames(1);
        Press(ScreenOf(at + Vec3{by, 0}), false);
    }
    /// As the bot throws: a tap, which the game swallows, and then the drag.
    static void Play(const kit::Bot& bot) {
        for (int move = 0; move < 2; ++move) {
            // Asked anew for each move, since the bot answers by the ball's state: a tap while
            // `isOnClickUI` is set, the drag once the tap has cleared it.
            const auto next = bot();
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(next);
            if (next->kind == kit::BotMove::Kind::Tap) {
                Press(next->from, true);
                Press(next->from, false);
                continue;
            }
            Press(next->from, true);
            PostInput(input_event::MouseMove{next->to});
            RunFrames(1);
            Press(next->to, false);
        }
    }
};

TEST_F(Courts, EveryStoredThrowScoresWithTheFirstBallAndTheLevelsWrapBeforeTheLast) {
    Open("slingshot_basket");
    const kit::Bot& bot = *kit::BotOf("slingshot_basket");
    // The sixth round shows level 1 again, because index 5 of six levels wraps to 0. The score is
    // not reset by the wrap, so it reaches 18.
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(level == 6 ? 1 : level));
        EXPECT_EQ(game().levelText->text, fmt::format("第{}关", level == 6 ? 1 : level));
        EXPECT_EQ(game().basket.localPosition().x, game().currentLevel().basket.x);
        Play(bot);
        RunSeconds(5);
        EXPECT_EQ(game().run.score, 3 * level) << "level " << level;
        ASSERT_TRUE(play.levelPanel);
        EXPECT_EQ(play.levelPanel->button, "闯下一关");
        EXPECT_EQ(play.levelPanel->message, fmt::format("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}",
                                                        level == 6 ? 1 : level, 3 * level, 3 * level));
        EXPECT_EQ(kit::Play::Best(ShootBallGameManager::kTopScoreKey), 3 * level);
        play.PressPanelButton();
        RunFrames(2);
    }
}

// The first drag is long enough to throw, so a ball that can still be dragged afterwards proves
// that its release was swallowed. The second is posted step by step to look at the arrow and gauge
// before letting go.
TEST_F(Courts, TheFirstReleaseIsSwallowedAndAFarDragThrowsAtSixteen) {
    Open("slingshot_basket");
    DragBy({2, 2});
    EXPECT_TRUE(ball().canDrag);
    EXPECT_FALSE(ball().isOnClickUI);
    const Vec3 at = ball().node().position();
    Press(ScreenOf(at), true);
    EXPECT_TRUE(ball().allowCenterPoint.activeSelf());
    PostInput(input_event::MouseMove{ScreenOf(at + Vec3{-3, 4, 0})});
    RunFrames(1);
    EXPECT_NEAR(ball().maskObj.localPosition().y, -0.6f, 1e-3f);
    EXPECT_NEAR(ball().allowCenterPoint.angle(), Aim::ArrowAngle({-3, 4}, {0, 0}), 0.5f);
    Press(ScreenOf(at + Vec3{-3, 4, 0}), false);
    EXPECT_FALSE(ball().canDrag);
    EXPECT_FALSE(ball().allowCenterPoint.activeSelf());
    const Vec2 velocity = ball().node().Get<Body2D>().velocity;
    EXPECT_NEAR(glm::length(velocity), 16, 0.3f) << "less gravity's pull of a frame";
    // The drag (-3, 4) is five units long, so x is -16 * 3/5 = -9.6. Gravity does not act on x,
    // hence the tighter tolerance than for the speed.
    EXPECT_NEAR(velocity.x, -9.6f, 0.05f);
}

TEST_F(Courts, APressOnTheScreensControlsNeverThrowsAndItsOwnButtonGoesBack) {
    const Node root = Open("slingshot_basket");
    // Uses up the new ball's swallowed release first, so that the flag seen later can come only
    // from the press on the button.
    DragBy({0.2f, 0.2f});
    ASSERT_FALSE(ball().isOnClickUI);
    // As the frame's buttons lie over the game.
    const Node button = widgets::TextButton(root.Find("Canvas"), "Help", "?", {0, 0, 120, 120}, [] {}).node();
    RunFrames(1);
    const Vec2 over = ScreenRect(button).center();
    Press(over, true);
    EXPECT_TRUE(ball().isOnClickUI);
    // The pointer leaves the button before the release: a gesture that began on a control must not
    // throw even when it ends over the court, and its release clears the flag for the next one.
    PostInput(input_event::MouseMove{over + Vec2{0, 200}});
    RunFrames(1);
    Press(over + Vec2{0, 200}, false);
    EXPECT_TRUE(ball().canDrag);
    EXPECT_FALSE(ball().isOnClickUI);

    Tap(ScreenRect(root.Find("Canvas/Return")).center());
    EXPECT_EQ(play.leaves, 1);
    EXPECT_TRUE(ball().canDrag);
}

// A point score is earned on the first level before the misses, so that the replay has something
// to keep.
TEST_F(Courts, AMissEndsFiveSecondsAfterTheThrowAndTheThirdFailsTheLevelWhichReplaysWithTheScoreKept) {
    Open("slingshot_basket");
    const kit::Bot& bot = *kit::BotOf("slingshot_basket");
    Play(bot);
    RunSeconds(3);
    play.PressPanelButton();
    RunFrames(2);
    ASSERT_EQ(game().run.score, 3);
    for (int miss = 1; miss <= 3; ++miss) {
        EXPECT_EQ(game().run.lifeCount, 3 - miss);
        EXPECT_EQ(game().ballLifeObjs[0].activeSelf(), miss < 3);
        // Each ball needs both drags: the first is swallowed, the second throws.
        DragBy({0.2f, 0.2f});
        DragBy({-1, 2});  // up and back over the table's edge
        // Held apart from `ball()`, which moves on to the next ball, so that the end of this very
        // node can be seen.
        const Node thrown = ball().node();
        // 4.9 and then 0.2 seconds put the checks on either side of `kTimeOut`; the further 0.6
        // lets the next ball come in, or, after the third miss, shows that none does.
        RunSeconds(4.9f);
        EXPECT_TRUE(thrown);
        RunSeconds(0.2f);
        EXPECT_FALSE(thrown);
        RunSeconds(0.6f);
        EXPECT_EQ(static_cast<bool>(game().gameBall), miss < 3);
    }
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "重玩");
    EXPECT_EQ(play.levelPanel->message, "第2关，闯关失败!\n分数:3 最高分:3");
    play.PressPanelButton();
    RunFrames(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    // Three balls are given again and the first is already in play, so two wait.
    EXPECT_EQ(game().run.lifeCount, 2);
    EXPECT_EQ(game().run.score, 3);
}

TEST_F(Courts, ABallThatEntersTheNetTwiceScoresOnce) {
    Open("slingshot_basket");
    auto& body = ball().node().Get<Body2D>();
    // Puts the ball in the state of one already thrown, without a throw; gravity is then switched
    // on by hand so that it falls.
    ball().isOnClickUI = false, ball().canDrag = false;
    body.gravityScale = 1;
    const Vec3 net = game().basket.Find("Win").position();
    // The net's top is 0.2 above its middle and the ball's radius is 0.3, so at 0.6 the ball
    // starts 0.1 clear and enters by falling.
    ball().node().SetPosition(net + Vec3{0, 0.6f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(game().run.score, 3);
    // Lifting it out and dropping it again makes a second entry; if that counted too, the score
    // would be 6.
    ball().node().SetPosition(net + Vec3{0, 0.6f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(game().run.score, 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "3");
}

class Slingshot : public SimultaneousTest {
protected:
    // The constructor runs before `SetUp`, so the stored best is gone before the base fixture
    // starts anything.
    Slingshot() { Preferences::DeleteKey(ShootBallGameManager::kTopScoreKey); }
    static ShootBallGameManager& game() { return *ShootBallGameManager::Instance; }
    // The same two moves as `Courts::Play`, sent as pointer input to the app.
    void Throw() {
        const kit::Bot& bot = *kit::BotOf("slingshot_basket");
        for (int move = 0; move < 2; ++move) {
            const auto next = bot();
            ASSERT_TRUE(next);
            if (next->kind == kit::BotMove::Kind::Tap) {
                Tap(next->from);
                continue;
            }
            PointerDown(next->from);
            PointerMove(next->to);
            PointerUp(next->to);
        }
    }
};

TEST_F(Slingshot, ShowsTheBallToTheLeftEyeAndTheBasketAndWallsToTheRightAndPlaysToAScore) {
    Enter("slingshot_basket", 0);
    StepFrames(3);
    ExpectForOneEye(game().gameBall->node().Find("Ball"), SteroSide::Left);
    ExpectForOneEye(game().basket, SteroSide::Right);
    Throw();
    ASSERT_TRUE(StepUntil([] { return Score() == 3; }, 5));
    // Waited for separately, as the panel comes up some time after the score changes.
    ASSERT_TRUE(StepUntil([] { return ShowsText("第1关，恭喜闯关成功!"); }, 3));
    SaveShot("slingshot_basket_won");
    Tap("LevelCompletePanel/Panel/Button");
    StepFrames(3);
    // Checked on the second level; `at(0)` throws if that level has placed no wall.
    ExpectForOneEye(game()._wallCaches.at(0).Find("Plank"), SteroSide::Right);
    StepFrames(2);
    SaveShot("slingshot_basket_walls");
    Throw();
    ASSERT_TRUE(StepUntil([] { return Score() == 6; }, 5));
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 6);
}

// Only asks that the offsets differ from zero, not which way they go.
TEST_F(Slingshot, GivesTheBallAndTheWallsADepthInStereopsis) {
    Enter("slingshot_basket", 2);
    StepFrames(3);
    const float ball = game().gameBall->node().Find("Ball").Get<Stero2D>().offset;
    EXPECT_NE(ball, 0);
    Throw();
    ASSERT_TRUE(StepUntil([] { return ShowsText("第1关，恭喜闯关成功!"); }, 6));
    Tap("LevelCompletePanel/Panel/Button");
    StepFrames(3);
    EXPECT_NE(game()._wallCaches.at(0).Find("Plank").Get<Stero2D>().offset, 0);
    SaveShot("slingshot_basket_stereopsis");
}

class SlingshotInStimulation : public AppTest {};

TEST_F(SlingshotInStimulation, StandsOverTheMovingGratings) {
    Enter("slingshot_basket", 4);
    EXPECT_TRUE(ShowsGratings(*this));
}

class SlingshotOnScreens : public OnScreens {};

TEST_P(SlingshotOnScreens, IsThrownByDragsToAScoreAndLeft) {
    Preferences::DeleteKey(ShootBallGameManager::kTopScoreKey);
    Enter("slingshot_basket", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("slingshot_basket");
    for (int level = 1; level <= 2; ++level) {
        // Both moves are sent as a press, a move and a release with no look at their kind: the
        // first release is swallowed wherever it ends.
        for (int move = 0; move < 2; ++move) {
            const auto next = bot();
            ASSERT_TRUE(next);
            PointerDown(next->from);
            PointerMove(next->to);
            PointerUp(next->to);
        }
        // The picture is taken a few frames after the release, while the ball is still on its way.
        if (level == 2) {
            StepFrames(6);
            SaveShot("slingshot_basket_flight");
        }
        ASSERT_TRUE(StepUntil([&] { return Score() == 3 * level; }, 5));
        Step(1.5f);  // for the level-complete panel
        // Only the first panel is pressed, so the last picture shows the second one and the record
        // holds two levels' score, 3 + 3 = 6.
        if (level == 1) Tap("LevelCompletePanel/Panel/Button");
    }
    SaveShot("slingshot_basket_won");
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, SlingshotOnScreens, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::slingshot_basket
