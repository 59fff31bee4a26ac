/*
 * Checks the pairs game from its rules up to the running app. Plain tests cover the deal of
 * angles, the reading of board rows and the drawn stripes; GaborPairsRules plays in a test world
 * and GaborPairs in the whole app. Both play through CardsByAngle, which sorts the cards by the
 * lean of their stripes so that twins become neighbours, and tapping the sorted list in order
 * clears a board without a mistake.
 */
#include "deal.h"
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "mainscene/frame/ui_frame.h"
#include "pairs_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::gabor_pairs {
namespace {

// The boards have 6, 21 and 36 pairs. 180 does not divide by 21, so there the gaps are 8 or 9
// degrees, and the whole-number bound below is the smaller, 8.
TEST(GaborDeal, EveryBoardHasTwoOfEachPairAndNoTwoPairsLeanAlike) {
    for (const int cards : {12, 42, 72})
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            const Deal deal = Deal::Of(cards, random);
            std::vector<int> count(cards / 2);
            // at() throws for a pair number beyond the board's pairs, where [] would write outside
            // the vector.
            for (int pair : deal.pairOfCard) ++count.at(pair);
            EXPECT_THAT(count, testing::Each(2));
            std::vector angles = deal.angleOfPair;
            std::ranges::sort(angles);
            EXPECT_GE(angles.front(), 0);
            EXPECT_LT(angles.back(), Deal::kHalfTurn);
            // Far enough apart, also across the turn from 179 back to 0.
            angles.push_back(angles.front() + Deal::kHalfTurn);
            // The first angle was added once more, a half turn on, so the last gap checked is the
            // one across the wrap. With 36 pairs every gap is 5 degrees.
            for (size_t i = 1; i < angles.size(); ++i)
                EXPECT_GE(angles[i] - angles[i - 1], Deal::kHalfTurn / (cards / 2));
        }
}

/// Twins lie side by side, as a player would match them: by their stripes alone.
std::vector<GaborImageGenerator*> CardsByAngle() {
    auto cards = World::FindAll<GaborImageGenerator>();
    // Twins share one angle and different pairs never do, so places 2k and 2k + 1 hold a pair.
    // Which twin comes first is left open and does not matter.
    std::ranges::sort(cards, {}, &GaborImageGenerator::Angle);
    return cards;
}

class GaborPairsRules : public GameWorldTest {};

TEST(GaborBoards, ABoardWithACardWithoutItsTwinOrWithoutContrastIsRefused) {
    const struct {
        const char *row, *problem;
    } cases[] = {
        {"3 3 0.5", "even number of cards"},
        {"4 4 0", "without contrast"},
        {"11 2 0.5", "11 is not from 1 to 10"},
    };
    // The try block is the loop's body, so each row is caught by itself and the next still runs.
    // ADD_FAILURE is reached only if a row was accepted. The row 4 4 0 has an even number of
    // cards, so that it is refused for its contrast alone.
    for (const auto& [row, problem] : cases) try {
            kit::ReadLevelText<Board>("levels/boards", row, ReadBoard);
            ADD_FAILURE() << row;
        } catch (const kit::LevelError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem)) << row;
        }
    // The smallest boards and faint stripes are allowed: the contrast only has to be above zero.
    const Board board = kit::ReadLevelText<Board>("levels/boards", "2 2 0.01", ReadBoard).at(0);
    EXPECT_EQ(board.cards(), 4);
    EXPECT_FLOAT_EQ(board.contrast, 0.01f);
}

TEST(GaborBoards, ATableOfCardsAsTallAsItsRowsAllowLiesWithinTheNarrowestScreen) {
    // Cards 850 / rows across, on a table with a rim of 14: 1440 units hold 3 across 2 rows, 6 across 4, 10 across 6.
    const std::pair<const char*, bool> cases[] = {
        {"2 3 0.5", true},  {"2 4 0.5", false}, {"1 2 0.5", false},  {"4 6 0.5", true},
        {"4 7 0.5", false}, {"6 10 0.5", true}, {"10 10 0.5", true},
    };
    // The width is columns × 850 / rows + 14. Six rows of ten give about 1431 and just fit in
    // 1440; four rows of seven give 1501.5 and do not. One row of two fails as well, since its
    // cards are 850 wide.
    for (const auto& [row, reads] : cases)
        EXPECT_EQ(LevelReads([&] { kit::ReadLevelText<Board>("levels/boards", row, ReadBoard); }), reads) << row;
}

TEST_F(GaborPairsRules, EachPairScoresAndTheLastWinsTheLevelWithMoreTimeForTheNext) {
    Open("gabor_pairs");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    // Twelve cards in sorted order make six matches in a row, hence a result of 6.
    for (const auto* card : CardsByAngle()) Tap(card->node());
    EXPECT_EQ(play.result, 6);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "恭喜你，进入下一关！");
    play.PressPanelButton();
    EXPECT_EQ(CardsByAngle().size(), 16u);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
}

TEST_F(GaborPairsRules, TheBotWinsEveryLevel) {
    Open("gabor_pairs");
    const kit::Bot& bot = *kit::BotOf("gabor_pairs");
    for (int level = 1; level <= 9; ++level) {
        // value() throws if the bot has no move, so it must offer one until the panel appears. It
        // reads the angles and makes no mistakes: the largest board takes 72 taps, well under the
        // cap of 200.
        for (int move = 0; move < 200 && !play.levelPanel; ++move) Tap(bot().value().from);
        ASSERT_TRUE(play.levelPanel) << "level " << level;
        play.PressPanelButton();
    }
    // The boards hold 348 cards in all, which makes 174 pairs at one point each; the result adds
    // up over the levels.
    EXPECT_EQ(play.result, 174);
    EXPECT_EQ(play.gameOvers, 0);
}

class GaborPairs : public AppTest {
protected:
    GaborPairs() { options.size = Int2{1280, 720}; }

    // Reads the mark shown on the card and not the card's own state, so the tests judge what the
    // player sees.
    static bool Selected(const GaborImageGenerator* card) { return card->node().Find("Selection").active(); }

    void ClearBoard() {
        for (const auto* card : CardsByAngle()) Tap(card->node());
    }
    void GoOn() {
        Step(0.4f);
        PressLevelButton();
    }
};

TEST_F(GaborPairs, AllNineLevelsAreWonByTheStripesAloneAndThenBeginAgain) {
    Enter("gabor_pairs", 3);
    for (const size_t count : {12, 16, 20, 30, 36, 42, 56, 64, 72}) {
        const auto cards = CardsByAngle();
        ASSERT_EQ(cards.size(), count);
        // Compares the last card of one pair with the first of the next. On the last board 36
        // pairs share 180 degrees, which leaves exactly 5 between them.
        for (size_t i = 2; i < count; i += 2) EXPECT_GE(cards[i]->Angle - cards[i - 1]->Angle, 5);
        if (count == 72) SaveShot("gabor_last");
        ClearBoard();
        EXPECT_TRUE(ShowsText(count == 72 ? "恭喜通关" : "恭喜你，进入下一关！"));
        GoOn();
    }
    // The score is kept when the levels begin again, while the board and the time return to those
    // of the first level.
    EXPECT_EQ(Score(), 174);
    EXPECT_EQ(CardsByAngle().size(), 12u);
    EXPECT_EQ(CardsByAngle()[0]->E, 0.5f);
    EXPECT_EQ(The<kit::Countdown>().secondsLeft(), 60);
}

TEST_F(GaborPairs, MistakesCostNothingAndTheZeroShowsForASecond) {
    Enter("gabor_pairs", 4);
    const auto cards = CardsByAngle();
    // One card three times and then a card of another pair: after the mismatch neither may stay
    // selected.
    for (int card : {0, 0, 0, 2}) Tap(cards[card]->node());
    EXPECT_FALSE(Selected(cards[0]) || Selected(cards[2]));
    // Cards 0 and 1 match for one point, and their second taps change nothing. Card 2 is then
    // selected as the first of a new pair, which it could not be if a found card had been taken up
    // again.
    for (int card : {0, 1, 0, 1, 2}) Tap(cards[card]->node());  // a found pair takes no more taps
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(Selected(cards[2]));
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("gabor_4");

    ASSERT_TRUE(StepUntil([] { return The<kit::Countdown>().secondsLeft() == 0; }, 60));
    // 0.9 and then 0.2 seconds lie on either side of the one second for which the zero stays
    // before the game ends.
    Step(0.9f);
    EXPECT_FALSE(ShowsText("游戏结束"));
    // Discards the sounds started so far, so that the list taken later holds only those that come
    // with the end of the game.
    Audio::TakeStarted();
    Step(0.2f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    // The level is lost with a point: a kind word, one star, and no applause.
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！"));
    EXPECT_FALSE(ShowsText("你真棒！") || ShowsText("新纪录！"));
    // Adds up the stars whose gold part is active, each counting as one.
    int stars = 0;
    for (const Node star : QZController::UI->GameOverPanel.Find("Panel/Stars").children())
        stars += star.Find("Gold").active();
    EXPECT_EQ(stars, 1);
    const std::vector<std::string> sounds = Audio::TakeStarted();
    EXPECT_THAT(sounds, testing::Contains("sfx/game_over"));
    EXPECT_THAT(sounds, testing::Not(testing::Contains("sfx/applause")));
    SaveShot("gabor_lost");
}

TEST(GaborPicture, HasADarkMiddleStripeThatFadesToWhite) {
    const GaborPicture picture{.maxAngle = 0};
    RawImage image;
    const auto texture = picture.StartGenerateGaborImage(image);
    picture.GenerateGaborImage(*texture);
    // Along the middle row: black at the centre, white five pixels on, and at ten pixels the next
    // dark stripe, which has faded to 1 − 0.61, about 0.39.
    EXPECT_EQ(texture->GetPixel(75, 75).r, 0);
    EXPECT_EQ(texture->GetPixel(80, 75).r, 1);
    EXPECT_NEAR(texture->GetPixel(85, 75).r, 1 - std::exp(-0.5f), 0.01f);
}

}  // namespace
}  // namespace orvanta::gabor_pairs
