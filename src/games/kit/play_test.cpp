/*
 * Runs Play against a host that keeps what it is told, so the rules are checked without the real
 * frame. RunSeconds moves the test world's time on, which drives the countdown, and the host's
 * fields then show what reached it. The cases cover the score, the single end of a round, going on
 * after it, the clock's two endings, and level panels that stop the clock or let it run.
 */
#include "games/kit/play.h"

#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

class PlayTest : public WorldTest {
protected:
    StandInPlay host;
    // Declared after `host`, so it is destroyed first and puts the earlier host back while this
    // one still exists.
    std::shared_ptr<void> use = PlayHost::Use(host);
    Node game = Node::Create("Game");
};

TEST_F(PlayTest, BeginsWithTheTrainingClockAndAScoreOfNothing) {
    Play play;
    // Set before Begin, which asks the host for them.
    host.slots = {Slot::Time, Slot::Score};
    play.Begin(game);
    EXPECT_TRUE(host.begun && host.trainingClock);
    EXPECT_EQ(host.shown.at(Slot::Score), "0");
    EXPECT_EQ(host.result, 0);
}

TEST_F(PlayTest, TheScoreIsTheRecordsResultAndMayKeepAboveZero) {
    // The same moves, 3 and then -5, end at -2 without a floor and at 0 with one.
    for (const auto& [floor, expected] : {std::pair{Play::Floor::None, -2}, {Play::Floor::Zero, 0}}) {
        Play play(floor);
        play.Begin(game);
        play.AddScore(3);
        play.AddScore(-5);
        EXPECT_EQ(play.score(), expected);
        EXPECT_EQ(host.shown.at(Slot::Score), std::to_string(expected));
        EXPECT_EQ(host.result, expected);
    }
    Play play;
    // Record goes straight to the host, so it works without Begin.
    play.Record(41);
    EXPECT_EQ(host.result, 41);
}

TEST_F(PlayTest, TheGameIsOverOnceWhateverEndsIt) {
    Play play;
    int overs = 0;
    play.onOver.Add([&overs] { ++overs; });
    play.Begin(game);
    play.RunClock(2);
    play.GameOver(Outcome::Lost);
    play.GameOver(Outcome::Won, "再来一次");
    // Runs past the 2 seconds, where the clock's own end would have fallen.
    RunSeconds(3);
    EXPECT_EQ(host.gameOvers, 1);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(host.gameOverTitle, "游戏结束");
    EXPECT_EQ(host.gameOverOutcome, Outcome::Lost) << "the first end holds";
    EXPECT_TRUE(play.over());
}

TEST_F(PlayTest, AGameThatGoesOnAfterTheEndClosesThePanelAndRestartsBothClocks) {
    Play play;
    play.Begin(game);
    play.Continue();  // not over: nothing to close
    EXPECT_TRUE(host.trainingClock);
    play.GameOver(Outcome::Lost);
    // Stands for a game paused at its end, so that the scale of 1 below has to come from Continue.
    Time::scale = 0;
    EXPECT_TRUE(host.gameOverOpen);
    EXPECT_FALSE(host.trainingClock);
    play.Continue();
    EXPECT_FALSE(host.gameOverOpen);
    EXPECT_TRUE(host.trainingClock);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(play.over());
    play.GameOver(Outcome::Lost);
    EXPECT_EQ(host.gameOvers, 2);
    EXPECT_TRUE(host.gameOverOpen);
    EXPECT_EQ(host.newRounds, 0) << "a second life goes on with the same round";

    // Gives the score and the result something other than 0 to be reset from.
    play.AddScore(8);
    play.Continue(Play::Round::New);
    EXPECT_EQ(host.newRounds, 1);
    EXPECT_EQ(host.result, 0);
    EXPECT_EQ(play.score(), 0);
    EXPECT_FALSE(host.gameOverOpen);
}

TEST_F(PlayTest, TheClockEndsTheGameAtZeroOrASecondLaterAsTheRoundRanOutOrWasLost) {
    for (const auto& [end, outcome] :
         {std::pair{Play::ClockEnd::Zero, Outcome::Ended}, {Play::ClockEnd::SecondAfterZero, Outcome::Lost}}) {
        Play play;
        play.Begin(game);
        play.RunClock(2, Countdown::Steps::Frames, end, outcome);
        RunSeconds(1);
        EXPECT_EQ(host.shown.at(Slot::Time), "1");
        RunSeconds(1.02f);
        EXPECT_EQ(host.shown.at(Slot::Time), "0");
        // At about 2 seconds the first case is over, while the second waits until about 3.
        EXPECT_EQ(play.over(), end == Play::ClockEnd::Zero);
        RunSeconds(1.02f);
        EXPECT_TRUE(play.over());
        EXPECT_EQ(host.gameOverOutcome, outcome);
        host.gameOvers = 0;
    }
}

TEST_F(PlayTest, SecondsAddedToTheClockShowAtOnceAndKeepTheSecondThatRuns) {
    Play play;
    play.Begin(game);
    play.RunClock(5);
    RunSeconds(0.5f);
    // Half a second in, 5 becomes 15 at once; the next half second completes the one already
    // running and shows 14.
    play.AddToClock(10);
    EXPECT_EQ(host.shown.at(Slot::Time), "15");
    RunSeconds(0.5f);
    EXPECT_EQ(host.shown.at(Slot::Time), "14") << "the half second before the addition counts";
    RunSeconds(14);
    EXPECT_TRUE(play.over());
}

TEST_F(PlayTest, ALevelWonStopsTheClockUntilThePanelsButtonGoesOn) {
    Play play;
    play.Begin(game);
    play.RunClock(30, Countdown::Steps::FixedSteps);
    RunSeconds(2.1f);
    // The 2.1 seconds before took 30 to 28, and the 3 seconds under the panel take nothing more;
    // the button's call then starts afresh at 40.
    play.LevelWon([&play] { play.RunClock(40); }, "下一关", "你真棒！");
    RunSeconds(3);
    EXPECT_EQ(play.secondsLeft(), 28);
    ASSERT_TRUE(host.levelPanel);
    EXPECT_TRUE(host.levelPanel->won);
    EXPECT_EQ(host.levelPanel->message, "你真棒！");
    host.PressPanelButton();
    EXPECT_EQ(play.secondsLeft(), 40);
    EXPECT_EQ(host.shown.at(Slot::Time), "40");

    play.LevelLost({});
    EXPECT_FALSE(host.levelPanel->won);
    EXPECT_EQ(host.levelPanel->button, "再试一下");
}

TEST_F(PlayTest, ALevelWonCanLeaveTheClockOfAWholeRunRunningUnderThePanel) {
    Play play;
    play.Begin(game);
    play.RunClock(30);
    play.LevelWon([&play] { play.SetLevel(2); }, "下一关", "你真棒！", Play::PanelClock::Runs);
    ASSERT_TRUE(host.levelPanel);
    EXPECT_TRUE(host.levelPanel->won);
    RunSeconds(3.05f);
    EXPECT_EQ(play.secondsLeft(), 27);
    EXPECT_EQ(host.shown.at(Slot::Time), "27");
    host.PressPanelButton();
    EXPECT_EQ(host.shown.at(Slot::Level), "2");
    // With the 3.05 seconds before, this passes the 30 that the clock was given, so the panel has
    // not held it up.
    RunSeconds(27);
    EXPECT_TRUE(play.over());
}

TEST_F(PlayTest, EachSlotHasItsTitleAndItsNameInTheSceneDescription) {
    for (const auto& [name, slot, title] : {std::tuple{"time", Slot::Time, "时间："},
                                            {"lives", Slot::Lives, "生命："},
                                            {"best", Slot::Best, "最高分："}}) {
        EXPECT_EQ(SlotNamed(name), slot);
        EXPECT_EQ(TitleOf(slot), title);
    }
    // A name outside the table is an error, not a default slot.
    EXPECT_THROW(SlotNamed("health"), std::invalid_argument);
    Play play;
    play.SetLives(3);
    play.SetSteps(12);
    EXPECT_EQ(host.shown.at(Slot::Lives), "3");
    EXPECT_EQ(host.shown.at(Slot::Steps), "12");
}

}  // namespace
}  // namespace orvanta::kit
