/*
 * Plays the memory game through taps and checks the score, the clock and the size of the board
 * that follows. Clearing a board turns the cards in order of id, which brings partners one after
 * the other, so no pair is ever missed.
 */
#include "memory_cards.h"

#include "tests/support/app_test.h"

namespace orvanta::memory_cards {
namespace {

class MemoryCardsGame : public AppTest {
protected:
    void SetUp() override { Enter("sjjx_memory_cards"); }

    /// Partners side by side.
    static std::vector<Card*> Cards() {
        auto cards = World::FindAll<Card>();
        std::ranges::sort(cards, {}, &Card::id);
        return cards;
    }
    void Turn(const Card* card) {
        // The wait outlasts the pause between presses; a tap without it is ignored, as the first
        // test shows.
        Step(1.05f);
        Tap(card->node());
    }
    void ClearBoard() {
        for (const Card* card : Cards()) {
            // 200 falls halfway through the third board: 60 and 80 from the first two, and 60 from
            // its first twelve cards.
            if (Score() == 200 && card == Cards()[12]) SaveShot("memory_cards");
            Turn(card);
        }
    }
    void Deal(const char* button) {
        Tap(button);
        Step(0.3f);
    }
};

TEST_F(MemoryCardsGame, HastyPressesAreIgnoredAndUnlikeCardsTurnBack) {
    const auto cards = Cards();
    Turn(cards[0]);
    Tap(cards[1]->node());
    EXPECT_FALSE(cards[1]->faceUp());
    Turn(cards[2]);
    Step(0.6f);
    EXPECT_TRUE(cards[0]->faceUp() && cards[2]->faceUp());
    // Unlike cards turn back between 0.6 and 0.8 seconds after the second press.
    Step(0.2f);
    EXPECT_FALSE(cards[0]->faceUp() || cards[2]->faceUp());
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(FindControl("NextLevel"));
}

TEST_F(MemoryCardsGame, ThreeBoardsWinWithABonusForTheTimeLeft) {
    for (size_t cards : {16, 24}) {
        ClearBoard();
        Deal("NextLevel");
        EXPECT_EQ(Cards().size(), cards);
        EXPECT_EQ(The<MemoryCards>().secondsLeft(), 180);
    }
    ClearBoard();
    const int seconds = The<MemoryCards>().secondsLeft();
    Step(1.6f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("你真棒！"));
    // 260 is 60 + 80 + 120 for the three boards. The division drops the rest: 100 seconds left add
    // 33.
    EXPECT_EQ(Score(), 260 + seconds / 3);
}

TEST_F(MemoryCardsGame, PointsFromDealingAgainSkipNoLevel) {
    for (int board = 0; board < 3; ++board) {
        ClearBoard();
        Deal("DealAgain");
    }
    EXPECT_EQ(Score(), 180);
    Deal("NextLevel");
    // 180 points are more than two boards make in turn (140), yet the second board must still come
    // next.
    EXPECT_EQ(Cards().size(), 16u);
}

}  // namespace
}  // namespace orvanta::memory_cards
