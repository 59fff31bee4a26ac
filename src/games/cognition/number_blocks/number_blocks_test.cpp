/*
 * Checks the rules on their own, then the game in a game world, then the whole app with its frame.
 * The rule tests run over fixed seeds, so their draws repeat from run to run. The game tests press
 * the lane buttons and step time around the moments that count: 5 s for the first new line and 1 s
 * from a pick to its judgement. Longer runs are played by the bot, whose taps the tests carry out
 * themselves.
 */
#include <set>

#include "cube_game.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "games/kit/bot.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::number_blocks {
namespace {

TEST(NumberBlocksRules, ALineHoldsFourDifferentNumbersBelowTheMaximum) {
    for (const int maxNumber : {10, 20, 100}) {
        std::set<int> seen;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const LineNumbers line = CreateNumbers(maxNumber, random);
            EXPECT_EQ(std::set(line.begin(), line.end()).size(), 4u);
            for (int number : line) {
                EXPECT_TRUE(number >= 1 && number < maxNumber) << number;
                seen.insert(number);
            }
        }
        // Each number from 1 to maxNumber - 1 has come up in the 1200 drawn, so neither end of the
        // range is cut off.
        EXPECT_EQ(std::ssize(seen), maxNumber - 1);
    }
}

TEST(NumberBlocksRules, TheNumbersGrowByTenForEveryTenPointsUpToNinetyNine) {
    const std::pair<int, int> cases[] = {{0, 10}, {9, 10}, {10, 20}, {19, 20}, {55, 60}, {90, 100}, {250, 100}};
    for (const auto& [score, maxNumber] : cases) EXPECT_EQ(MaxNumberFor(score), maxNumber) << score;
}

TEST(NumberBlocksRules, InSinglePrecisionTheDelayShrinksEightyTimesToJustUnderOneSecond) {
    float delay = Tuning{}.startTimeDelay;
    int steps = 0;
    // Stops when NextDelay returns its argument unchanged, which happens as soon as the delay is
    // not above 1.
    for (float next = NextDelay(delay); next != delay; next = NextDelay(delay)) {
        delay = next;
        ++steps;
    }
    // In exact arithmetic 5 - 80 * 0.05 is 1; had rounding left it a hair above, an 81st step
    // would follow.
    EXPECT_EQ(steps, 80);
    EXPECT_LT(delay, 1);
    EXPECT_GT(delay, 0.95f);
}

TEST(NumberBlocksRules, TheExpressionComesToItsValueAsASumFromZeroOrADifferenceDownToZero) {
    std::set<std::string> texts;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        RandomSource random(seed);
        // Runs through 1 to 9, the numbers a line can hold at a maximum of 10.
        const int value = 1 + static_cast<int>(seed % 9);
        const Expression expression = Expression::For(value, 10, random);
        EXPECT_EQ(expression.value(), value);
        EXPECT_GE(expression.second, 0);
        if (expression.difference) {
            EXPECT_TRUE(expression.first >= value && expression.first < 10) << expression.text();
        } else {
            EXPECT_TRUE(expression.first >= 0 && expression.first < value) << expression.text();
        }
        texts.insert(expression.text());
    }
    // The ends of both ranges: a sum that starts at 0 and a difference that takes 0 away.
    EXPECT_TRUE(texts.contains("0+3"));
    EXPECT_TRUE(texts.contains("3-0"));
    EXPECT_TRUE(texts.contains("9-5"));
    EXPECT_EQ((Expression{12, 7, true}.text()), "12-7");
    EXPECT_EQ((Expression{0, 9, false}.text()), "0+9");
}

class NumberBlocksGame : public GameWorldTest {
protected:
    static NumberCubeGameManager& Game() { return *World::Find<NumberCubeGameManager>(); }
    static int Lines() { return static_cast<int>(Game().lines().size()); }
    static const NumberCubeLine& Oldest() { return *Game().lines().front(); }
    static int LaneOf(int number) {
        for (int lane = 0; lane < kLanes; ++lane)
            if (Oldest().GetNumber(lane) == number) return lane;
        return -1;
    }
    static int RightLane() { return LaneOf(Game().currentPlayerNumber()); }
    // A line has no number twice, so the lane after the right one, wrapping from 3 to 0, is wrong.
    static int WrongLane() { return (RightLane() + 1) % kLanes; }
    // Goes through the button, so the link from button to Pick is tested too.
    static void Pick(int lane) { Tap(Game().selectButtons[lane]); }
    /// The value of the sum on the tile, worked out from its text.
    static int TileValue() {
        const std::string text = Game().playerText->text;
        // Neither number is below 0, so the first sign found is the operator: 12-7 splits into 12
        // and 7.
        const size_t sign = text.find_first_of("+-");
        const int first = std::stoi(text.substr(0, sign)), second = std::stoi(text.substr(sign + 1));
        return text[sign] == '+' ? first + second : first - second;
    }
};

TEST_F(NumberBlocksGame, WithoutAPickTheTwelfthNewLineFillsTheShaftAndEndsTheGame) {
    Open("number_blocks");
    EXPECT_EQ(Lines(), 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.titles.at(kit::Slot::Score), "得分");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
    EXPECT_EQ(play.titles.at(kit::Slot::Time), "生命：");
    EXPECT_EQ(TileValue(), Game().currentPlayerNumber());
    EXPECT_GE(RightLane(), 0);
    // 5 + 4.95 + ... + 4.45 seconds.
    RunSeconds(56.6f);
    // The twelve delays add up to 56.7 s, so at 56.6 s eleven lines have come and the game is
    // still on.
    EXPECT_EQ(Lines(), 14);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Lines(), 15);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    // 5 - 12 * 0.05: the delay shrinks after the last line too.
    EXPECT_NEAR(Game().currentTimeDelay(), 4.4f, 1e-5f);
}

TEST_F(NumberBlocksGame, ARightLaneClearsTheOldestLineAWrongOneCostsALifeAndTheLastLifeEndsAtOnce) {
    // Clears any stored best, so that the 1 read at the end comes from this game.
    Preferences::SetInt("NumberCube_TopScore", 0);
    Open("number_blocks");
    Pick(RightLane());
    EXPECT_TRUE(Game().publishAnswer());
    // Just short of the 1 s wait, so nothing is judged yet.
    RunSeconds(0.95f);
    EXPECT_EQ(play.result, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(Lines(), 2);

    // The four picks of this test take 4.2 s together, so no new line falls due among them.
    for (int life = 2; life >= 1; --life) {
        const NumberCubeLine* oldest = &Oldest();
        // Drops the sounds heard so far, so that the next call returns just those of this pick.
        Audio::TakeStarted();
        Pick(WrongLane());
        RunSeconds(1.05f);
        EXPECT_EQ(play.shown.at(kit::Slot::Time), std::to_string(life));
        EXPECT_EQ(&Oldest(), oldest);
        EXPECT_GE(LaneOf(TileValue()), 0);
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(testing::HasSubstr("wrong")));
    }
    Pick(WrongLane());
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    const auto heard = Audio::TakeStarted();
    EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("game_over")));
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::HasSubstr("wrong"))));
    EXPECT_EQ(Preferences::GetInt("NumberCube_TopScore"), 1);
    EXPECT_EQ(play.result, 1);
}

TEST_F(NumberBlocksGame, ALineThatFallsDueDuringAnAnswerIsLeftOut) {
    Open("number_blocks");
    // The pick at 4.5 s is judged at 5.5 s, which covers the line due at 5 s; the next is then due
    // at 10 s, between the checks at 9.9 s and 10.1 s.
    RunSeconds(4.5f);
    Pick(WrongLane());
    RunSeconds(1);
    EXPECT_EQ(Lines(), 3);
    RunSeconds(4.4f);
    EXPECT_EQ(Lines(), 3);
    RunSeconds(0.2f);
    EXPECT_EQ(Lines(), 4);
    // Shrunk once only, as the line left out does not shorten the delay.
    EXPECT_FLOAT_EQ(Game().currentTimeDelay(), 4.95f);
}

TEST_F(NumberBlocksGame, ASecondPickThatFindsTheBoardClearedDoesNothingAndAnEmptyBoardTakesNoPick) {
    Open("number_blocks");
    const kit::Bot& bot = *kit::BotOf("number_blocks");
    while (Lines() > 1 && play.gameOvers == 0) {
        if (const auto move = bot()) Tap(move->from);
        RunFrames(1);
    }
    ASSERT_EQ(Lines(), 1);
    RunUntil([] { return !Game().publishAnswer(); });
    const int score = play.result;
    const int lane = RightLane();
    Pick(lane);
    RunSeconds(0.5f);
    Pick(lane);  // a double tap
    RunSeconds(0.55f);
    EXPECT_EQ(play.result, score + 1);
    EXPECT_EQ(Lines(), 0);
    EXPECT_FALSE(Game().playerObj.active());
    // Takes the second tap past its own judgement, 1.5 s after the first tap; it must cost no
    // life.
    RunSeconds(0.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
    EXPECT_EQ(play.result, score + 1);

    Pick(0);
    // SelectAnswer returns before it raises the flag, as there is no line to aim at.
    EXPECT_FALSE(Game().publishAnswer());
    ASSERT_TRUE(RunUntil([] { return Lines() == 1; }, 6));
    EXPECT_TRUE(Game().playerObj.active());
    EXPECT_EQ(TileValue(), Game().currentPlayerNumber());
    EXPECT_GE(RightLane(), 0);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(NumberBlocksGame, TheBotKeepsTheShaftLowAndTheNumbersGrowWithTheScore) {
    Open("number_blocks");
    const kit::Bot& bot = *kit::BotOf("number_blocks");
    ASSERT_TRUE(RunUntil(
        [&bot] {
            if (const auto move = bot()) Tap(move->from);
            // First true at 20 points: 10 * 2 + 10.
            return Game().currentMaxNumber() == 30;
        },
        200));
    EXPECT_EQ(play.result, 20);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
}

class NumberBlocks : public AppTest {
protected:
    static NumberCubeGameManager& Game() { return The<NumberCubeGameManager>(); }
    static bool Lost() { return QZController::UI->GameOverPanel.activeSelf(); }
    /// Answers with the bot until the score reaches `score`.
    bool PlayTo(int score) {
        const kit::Bot& bot = *kit::BotOf("number_blocks");
        return StepUntil(
            [&] {
                if (const auto move = bot()) Tap(move->from);
                return Score() >= score;
            },
            120);
    }
};

TEST_F(NumberBlocks, RightLanesScoreThroughRealTapsAndThreeWrongOnesEndTheGame) {
    options.size = Int2{1440, 1080};
    Enter("number_blocks", 3);
    SaveShot("number_blocks_3_start");
    // The lives in the frame's first slot, the score in the next.
    const UIFrame& frame = *QZController::UI;
    const auto shown = [](Node slot, const char* part) { return slot.Find(part).Get<Text>().text; };
    EXPECT_THAT(shown(frame.TimeText, "Title"), testing::StartsWith("生命"));
    EXPECT_EQ(shown(frame.TimeText, "Value"), "3");
    EXPECT_EQ(shown(frame.ScoreText, "Value"), "0");
    EXPECT_LT(ScreenRect(frame.TimeText).min.x, ScreenRect(frame.ScoreText).min.x);
    EXPECT_FALSE(frame.GuanKaText.activeSelf());
    ASSERT_TRUE(PlayTo(11));
    // The call of front() below needs a line, and a pick still pending would mix with the wrong
    // ones.
    ASSERT_TRUE(StepUntil([] { return !Game().publishAnswer() && !Game().lines().empty(); }, 6));
    Step(6);
    SaveShot("number_blocks_3_play");
    for (int wrong = 0; wrong < 3; ++wrong) {
        const NumberCubeLine& oldest = *Game().lines().front();
        // Finds the first lane without the answer; one lane at most holds it, so this ends at 0 or
        // 1.
        int lane = 0;
        while (oldest.GetNumber(lane) == Game().currentPlayerNumber()) ++lane;
        Tap(Game().selectButtons[lane]);
        if (wrong == 2) {
            // Half a second into the 1 s wait, while the tile is still sliding.
            Step(0.5f);
            SaveShot("number_blocks_3_answer");
        }
        Step(1.1f);
    }
    EXPECT_TRUE(Lost());
    EXPECT_EQ(Score(), 11);
    SaveShot("number_blocks_3_over");
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(NumberBlocks, InEnglishTheShaftStandsOverTheGratings) {
    UseEnglish();
    options.size = Int2{1920, 1080};
    Enter("number_blocks", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    ASSERT_TRUE(PlayTo(2));
    // Nothing is tapped here, so new lines pile up for the picture.
    Step(12);
    SaveShot("number_blocks_4_en");
    EXPECT_FALSE(Lost());
}

}  // namespace
}  // namespace orvanta::number_blocks
