/*
 * Plays one full paddle game through the real app on every screen in the suite: the bot catches
 * three balls, then the pointer moves aside so that the next landing is a miss. The fall leads to
 * the game-over screen, and the score of 3 must survive both on that screen and in the server's
 * record after leaving.
 */
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "table_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"

// Apart from the rules' tests, whose pointer and screen are the engine's own.

namespace orvanta::paddle_ball {
namespace {

class PaddleBall : public OnScreens {
protected:
    static PingPong& Ball() { return The<PingPong>(); }
};

TEST_P(PaddleBall, IsPlayedByThePointerToAScoreAndAMissEndsIt) {
    Enter("paddle_ball", GetParam().stage);
    // A child who has just pressed the tile reads the instruction first: the ball waits high, over the paddle.
    Step(2.5f);
    EXPECT_FALSE(Ball().m_GameOver);
    EXPECT_EQ(Ball().m_Pingpong.localScale().x, 1);
    EXPECT_EQ(Ball().m_PingpongCtrl.anchoredPosition(), Ball().m_Pingpong.anchoredPosition());
    SaveShot("paddle_start");
    const kit::Bot& bot = *kit::BotOf("paddle_ball");
    const auto follow = [&] {
        if (const auto move = bot()) PointerMove(move->to);
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            follow();
            return Score() == 2;
        },
        10));
    SaveShot("paddle_play");
    ASSERT_TRUE(StepUntil(
        [&] {
            follow();
            return Score() == 3;
        },
        10));
    // The level goes 0, 1, 2 over the first two hits and stays at 2 on the third, because 2 * 2 is
    // not less than 3.
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level 2" : "第2关"));
    ExpectClearOfTheFrame({Ball().m_PingpongCtrl, The<LevelManager>().node().Find("Canvas/Board"),
                           The<LevelManager>().node().Find("Canvas/Replay")});
    // The paddle stops following the ball here, so the next landing finds it out of reach.
    PointerMove(ScreenRect(Ball().m_Pingpong).center() + Vec2{400, 0});
    ASSERT_TRUE(StepUntil([] { return Ball().m_GameOver; }, 3));
    Step(0.2f);
    SaveShot("paddle_fall");
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束") || ShowsText("Game over"); }, 2));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 3);
    SaveShot("paddle_over");
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, PaddleBall, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::paddle_ball
