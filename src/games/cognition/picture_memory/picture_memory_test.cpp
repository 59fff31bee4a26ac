/*
 * Plays the memory game through the whole program, at the pace of taps and steps of time. The
 * helpers read the hint board and the cells to find right and wrong answers, so the tests need no
 * knowledge of the random deal. They cover a full run through the levels, the finality of a
 * verdict, the spending of keys, leaving during the closing wait, and what one eye sees.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "memory_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"

namespace orvanta::picture_memory {
namespace {

class PictureMemory : public AppTest {
protected:
    PictureMemory() { options.size = Int2{1280, 720}; }

    static MemoryTrainingGameManager& Game() { return The<MemoryTrainingGameManager>(); }
    static bool Won() { return QZController::UI->levelCompletePanel.activeSelf(); }
    static bool Lost() { return QZController::UI->GameOverPanel.activeSelf(); }

    /// A covered cell that holds, or does not hold, the picture on the hint board.
    static Node Covered(bool asked) {
        // An empty box has no sprite and so counts as not asked for. Opened cells are skipped;
        // with none left the result is a null node.
        for (const auto* cell : World::FindAll<CharacterItem>()) {
            const auto& picture = cell->node().Find("Picture").Get<Image>().sprite;
            if (cell->canClick && (picture && picture->name == Game().hintImage->sprite->name) == asked)
                return cell->node();
        }
        return {};
    }
    void AwaitFinding() {
        // The hint button shows during finding alone, and 5.1 seconds just exceeds the 5 of
        // memorising.
        ASSERT_TRUE(StepUntil([] { return Game().keyHintBtn.active(); }, 5.1f));
    }
    void FindAll(float secondsEach = 0) {
        // Looks afresh each time, because a tap can change the picture on the board.
        while (const Node cell = Covered(true)) {
            Step(secondsEach);
            Tap(cell);
        }
    }
    void GoOn() {
        // Passes the closing second before the panel is expected.
        Step(1.4f);
        ASSERT_TRUE(Won() && !Lost());
        PressLevelButton();
    }
};

TEST_F(PictureMemory, EveryLevelIsWonAtAChildsPaceAndThenTheFirstComesAgain) {
    Enter("picture_memory", 3);
    int cells = 0;
    const std::vector<LevelInfoData> levels = LoadLevels();
    for (const LevelInfoData& level : levels) {
        if (&level == &levels[9]) SaveShot("memory_3");
        AwaitFinding();
        // A level has at most eight cells to find, so this takes up to 8.8 of the 10 seconds.
        FindAll(1.1f);
        ASSERT_NO_FATAL_FAILURE(GoOn());
        // The score is never reset between levels, so the expected value is a running total.
        EXPECT_EQ(Score(), cells += level.CharacterCount);
    }
    EXPECT_EQ(World::FindAll<CharacterItem>().size(), 9u);
    EXPECT_EQ(Preferences::GetInt("MemoryTraining_TopScore"), cells);

    Tap(Game().grid.ChildAt(0));  // too early
    // 5 seconds to memorise, 10 to find and 1 to close make 16: still open at 15.5, lost at 16.1.
    Step(15.5f);
    EXPECT_FALSE(Lost());
    Step(0.6f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(Score(), cells);
}

TEST_F(PictureMemory, TheFirstVerdictEndsTheLevel) {
    Enter("picture_memory", 4);
    AwaitFinding();
    // Leaves 0.3 seconds. GoOn then steps past the end of the time, which must not turn the win
    // into a loss.
    Step(9.7f);
    FindAll();
    Tap(Covered(false));
    ASSERT_NO_FATAL_FAILURE(GoOn());

    AwaitFinding();
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("memory_4");
    Tap(Covered(false));
    Tap(Covered(true));
    Tap("Hint");
    // Still the 2 from the first level: neither the right cell nor the hint counts after the wrong
    // one.
    EXPECT_EQ(Score(), 2);
    Step(1.1f);
    EXPECT_TRUE(Lost() && !Won());
}

TEST_F(PictureMemory, HintsOpenCellsWhileTheKeysLastAndTheClosingWaitEndsWithTheScene) {
    Enter("picture_memory", 2);
    Step(1);
    SaveShot("memory_2");
    AwaitFinding();
    Tap("Hint");
    Tap("Hint");
    GoOn();
    AwaitFinding();
    EXPECT_TRUE(ShowsText("2/1"));
    // Two keys at one each pay for two cells, taking the score from 2 to 4; the third press is
    // refused.
    for (int press = 0; press < 3; ++press) Tap("Hint");
    EXPECT_EQ(Score(), 4);

    Tap(Covered(false));
    // Leaves within the closing second, then steps beyond it: the result must not come due and
    // touch the time scale.
    Leave();
    Step(2);
    EXPECT_EQ(Time::scale, 1);
}

TEST_F(PictureMemory, OneEyeSeesAPictureGoAndComeBack) {
    Enter("picture_memory", 0);
    Step(1);
    SaveShot("memory_0");
    const Bitmap shown = Shot();
    AwaitFinding();
    const Node cell = Covered(true);
    // The red, which the left eye sees, and the blue inside the cell.
    const auto light = [area = ScreenRect(cell.Find("Picture"))](const Bitmap& shot) {
        Int2 sum{0};
        for (int y = area.min.y; y < area.max().y; ++y)
            for (int x = area.min.x; x < area.max().x; ++x) sum += Int2{shot.At(x, y).r, shot.At(x, y).b};
        return sum;
    };
    const Int2 change = light(Shot()) - light(shown);
    // Exactly one of the two colours may change, as the covered picture was visible to one eye.
    EXPECT_NE(change.x == 0, change.y == 0);
    Tap(cell);
    Step(0.8f);
    SaveShot("memory_0b");
    // 1.5 seconds after the tap the mark, which lasts 1.3, has gone, so the light must match the
    // first shot.
    Step(0.7f);
    EXPECT_EQ(light(Shot()), light(shown));
}

}  // namespace
}  // namespace orvanta::picture_memory
