/*
 * Answers pages by key and by button, and checks the score, the shrinking cells and the limits of
 * the page buttons.
 */
#include "pages_game.h"
#include "tests/support/app_test.h"

namespace orvanta::direction_pages {
namespace {

using DirectionPages = AppTest;

TEST_F(DirectionPages, AnsweringAPageScoresAndTurnsItUntilTimeIsUp) {
    Enter("sjjx_direction_pages");
    auto& game = The<GameController>();
    // Down when Up is wanted and Up otherwise, so the answer is wrong whatever was drawn.
    PressKey(game.wanted() == kit::Direction::Up ? Key::Down : Key::Up);
    EXPECT_EQ(Score(), 0);
    for (int cell = 1; cell < 15; ++cell) {
        if (cell == 7) SaveShot("direction_pages");
        Tap(kit::NameOf(game.wanted()));
    }
    // The first of 15 cells was wrong, and the other 14 earn 2 each.
    EXPECT_EQ(Score(), 28);
    // The second page has 0.8 × 0.8.
    EXPECT_FLOAT_EQ(game.gameObjects[0].localScale().x, 0.64f);
    PressKey(game.wanted() == kit::Direction::Up ? Key::Down : Key::Up);
    EXPECT_EQ(Score(), 27);

    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 180));
    PressKey(Key::Up);
    EXPECT_EQ(Score(), 27);
}

TEST_F(DirectionPages, PageButtonsStopAtBothEnds) {
    Enter("sjjx_direction_pages");
    auto& game = The<GameController>();
    Tap("Previous");
    EXPECT_FLOAT_EQ(game.gameObjects[0].localScale().x, 0.8f);
    // Fifteen taps lead from page 1 to page 16, where skipping ends.
    for (int page = 1; page < 16; ++page) Tap("Next");
    EXPECT_FALSE(game.btnNextPage->interactable);
    Tap("Previous");
    EXPECT_TRUE(game.btnNextPage->interactable);
}

}  // namespace
}  // namespace orvanta::direction_pages
