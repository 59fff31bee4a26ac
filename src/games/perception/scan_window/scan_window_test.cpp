/*
 * Checks question drawing, scoring and window clamping as plain functions, then the scene's
 * behaviour in a test world, and last a whole game in the app on several screens. The scene tests
 * read the current question to pick a right or wrong button, tap it, and run time past the pause
 * before the next question. The waits are chosen around the pauses of 1 s and 0.5 s and the 60 s
 * clock.
 */
#include <set>

#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "scan_game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::scan_window {
namespace {

const std::vector<std::string> kNames = {"苹果", "香蕉", "蝴蝶", "青蛙", "大象"};

TEST(ScanQuestion, PutsTheRightNameOnARandomButtonAndNeverRepeatsADecoy) {
    std::set<int> rightButtons, covers, pictures;
    // Four names for four buttons is the smallest allowed case, where all three decoys are used
    // up; five leaves one over.
    for (const int count : {4, 5}) {
        const std::vector<std::string> names(kNames.begin(), kNames.begin() + count);
        // Fixed seeds make the draws repeatable, and 400 of them give each button, cover and
        // picture ample chance to appear.
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            RandomSource random(seed);
            const Question question = Question::Draw(3, names, 4, random);
            ASSERT_EQ(question.names.size(), 4u);
            EXPECT_EQ(question.target(), names[question.picture]);
            // A set drops duplicates, so a size of 4 means that no name stands on two buttons.
            EXPECT_EQ(std::set<std::string>(question.names.begin(), question.names.end()).size(), 4u) << seed;
            rightButtons.insert(question.rightButton);
            covers.insert(question.cover);
            pictures.insert(question.picture);
        }
    }
    // The sets are sorted, so this proves both that every button is reached and that none is out
    // of range.
    EXPECT_THAT(rightButtons, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(covers, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(pictures.size(), 5u);
}

TEST(ScanScore, GainsAPointForARightNameAndNeverFallsBelowNought) {
    // Covers both sides of the floor: a wrong name takes 1 to 0, but leaves 0 as it is.
    const struct {
        int before;
        bool right;
        int after;
    } cases[] = {{0, true, 1}, {4, true, 5}, {4, false, 3}, {1, false, 0}, {0, false, 0}};
    for (const auto& [before, right, after] : cases) EXPECT_EQ(Scored(before, right), after) << before << right;
}

TEST(ScanWindow, IsClampedIntoTheBoxWhateverThePointerDoes) {
    const Vec2 wall{900, 480};
    // Includes points just inside a wall, such as 899, and one unit past it, such as -481, as well
    // as points far outside on one or both axes.
    const struct {
        Vec2 at, kept;
    } cases[] = {
        {{0, 0}, {0, 0}},           {{899, -479}, {899, -479}}, {{5000, 0}, {900, 0}}, {{-5000, 9000}, {-900, 480}},
        {{100, -481}, {100, -480}},
    };
    for (const auto& [at, kept] : cases) EXPECT_EQ(Clamped(at, wall), kept) << at.x << "," << at.y;
}

class ScanWindowRules : public GameWorldTest {
protected:
    ScanWindowRules() { play.slots = {kit::Slot::Time, kit::Slot::Score}; }

    static JuBuGanZhiManager& Game() { return *World::Find<JuBuGanZhiManager>(); }
    static void Answer(bool right) {
        // A wrong answer is the button after the right one, wrapping from 3 to 0. Names never
        // repeat, so that neighbour cannot be right as well.
        const int button = (Game().question().rightButton + (right ? 0 : 1)) % JuBuGanZhiManager::kButtons;
        Tap(Game().selectBtns[button]->node());
    }
    static int ShownCovers() {
        int shown = 0;
        for (const Node& cover : Game().maskBgList) shown += cover.activeSelf() ? 1 : 0;
        return shown;
    }
    static void PointAt(Vec2 canvasPoint) {
        // Takes the point in the space of the window's parent, the one MoveWindow clamps in, so
        // expected places can be compared directly.
        PostInput(input_event::MouseMove{LocalToScreen(Game().saoMioaRect.parent(), canvasPoint)});
        RunFrames(1);
    }
};

TEST_F(ScanWindowRules, ThePicturesAreNamedInChineseByTheirSpritesAndOneShowsUnderOneCover) {
    Open("scan_window");
    const std::vector<std::string> names = Game().PictureNames();
    // Question::Draw needs at least as many pictures as buttons.
    EXPECT_GE(names.size(), 4u);
    // Answers are compared by name, so two pictures sharing one would put the same right answer on
    // two buttons.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names[0], "苹果");
    EXPECT_EQ(ShownCovers(), 1);
    int shownPictures = 0;
    for (int child = 0; child < Game().tableTransform.childCount(); ++child)
        shownPictures += Game().tableTransform.ChildAt(child).activeSelf() ? 1 : 0;
    EXPECT_EQ(shownPictures, 1);
    EXPECT_EQ(Game().peekPicture->sprite->name, Game().question().target());
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(Game().selectTexts[button]->text, Game().question().names[button]);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_TRUE(play.trainingClock);
}

TEST_F(ScanWindowRules, ARightNameScoresUncoversThePictureAndIgnoresASecondTapUntilTheNextQuestion) {
    Open("scan_window");
    Answer(true);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(Game().gameScoreText->text, "1");
    EXPECT_EQ(ShownCovers(), 0);
    Answer(true);
    // Had this tap counted, the score would have dropped back to 0.
    Answer(false);
    EXPECT_EQ(play.result, 1);
    // 0.9 s is still inside the 1 s pause after a right answer; the 0.2 s below take it past the
    // end.
    RunSeconds(0.9f);
    EXPECT_FALSE(Game().isCanClick());
    RunSeconds(0.2f);
    EXPECT_TRUE(Game().isCanClick());
    EXPECT_EQ(ShownCovers(), 1);
    Answer(true);
    EXPECT_EQ(play.result, 2);
}

TEST_F(ScanWindowRules, AWrongNameAtNoughtKeepsTheNoughtAndShowsTheHintForHalfASecond) {
    Open("scan_window");
    EXPECT_FALSE(Game().hintGamePanel.activeSelf());
    Answer(false);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_TRUE(Game().hintGamePanel.activeSelf());
    EXPECT_EQ(ShownCovers(), 1);
    // Just past the 0.5 s pause after a wrong answer, when the next question hides the hint.
    RunSeconds(0.6f);
    EXPECT_FALSE(Game().hintGamePanel.activeSelf());
    Answer(true);
    RunSeconds(1.1f);
    // The score has gone 0, 0, 1, so this wrong answer takes away a real point.
    Answer(false);
    EXPECT_EQ(play.result, 0);
}

TEST_F(ScanWindowRules, TheWindowFollowsThePointerWithinTheCanvasAndShowsThePictureBelowIt) {
    Open("scan_window");
    const Vec2 canvas = Game().saoMioaRect.parent().size();
    EXPECT_EQ(Game().wall(), (canvas / 2.0f - Vec2{60, 60}));
    PointAt({100, 50});
    EXPECT_TRUE(Game().ring.activeSelf()) << "over the picture";
    EXPECT_NEAR(Game().saoMioaRect.anchoredPosition().x, 100, 0.5f);
    EXPECT_NEAR(Game().saoMioaRect.anchoredPosition().y, 50, 0.5f);
    // The copy inside lies exactly over the picture.
    EXPECT_NEAR(ScreenRect(Game().peekPicture->node()).center().x,
                ScreenRect(Game().tableTransform.ChildAt(Game().question().picture)).center().x, 0.5f);
    EXPECT_NEAR(ScreenRect(Game().peekPicture->node()).center().y,
                ScreenRect(Game().tableTransform.ChildAt(Game().question().picture)).center().y, 0.5f);
    // Opposite far corners push the window against all four walls in turn; the absolute values let
    // one check serve both.
    for (const Vec2& far : {Vec2{5000, 5000}, Vec2{-5000, -5000}}) {
        PointAt(far);
        EXPECT_FALSE(Game().ring.activeSelf()) << "far from the picture";
        const Vec2 at = Game().saoMioaRect.anchoredPosition();
        EXPECT_NEAR(std::abs(at.x), Game().wall().x, 0.5f);
        EXPECT_NEAR(std::abs(at.y), Game().wall().y, 0.5f);
    }
}

TEST_F(ScanWindowRules, TheClockShowsSixtyToNoughtAndTheGameEndsOnTheTickAfterNought) {
    Open("scan_window");
    // Half a second is left and the display still says 1, so it rounds up.
    RunSeconds(59.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // At 60.5 s the clock shows 0 but the game goes on; it ends a second after zero, which the
    // next run passes.
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.trainingClock);
    for (const Ref<Button>& button : Game().selectBtns) EXPECT_FALSE(button->node().activeSelf());
    EXPECT_FALSE(Game().isCanMove());
}

TEST_F(ScanWindowRules, TheBotNamesEveryPictureRight) {
    Open("scan_window");
    const kit::Bot& bot = *kit::BotOf("scan_window");
    // 30 answers at 1.05 s each take 31.5 s, well within the 60 s, and each wait outlasts the 1 s
    // pause.
    for (int answer = 0; answer < 30; ++answer) {
        Tap(bot().value().from);
        EXPECT_FALSE(bot()) << "it waits for the next question";
        RunSeconds(1.05f);
    }
    EXPECT_EQ(play.result, 30);
}

class ScanWindowGame : public OnScreens {
protected:
    static JuBuGanZhiManager& Game() { return The<JuBuGanZhiManager>(); }
};

TEST_P(ScanWindowGame, IsPlayedToAScoreAndEndsAfterSixtySeconds) {
    Enter("scan_window", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("scan_window");
    // The point is 60 and 50 units from the table's middle at (0, 90), so the window lies over the
    // picture for the shot.
    PostInput(input_event::MouseMove{LocalToScreen(Game().saoMioaRect.parent(), {60, 140})});
    Step(0.3f);
    SaveShot("scan_window_peek");
    for (int answer = 0; answer < 3; ++answer) {
        Tap(bot().value().from);
        // The first two waits reach the next question; the last is cut short so that the shot
        // shows the picture uncovered.
        Step(answer < 2 ? 1.1f : 0.3f);
    }
    EXPECT_EQ(Score(), 3);
    SaveShot("scan_window_right");
    // With the 0.3 s before it this passes the 1 s pause, so the wrong tap below meets a question
    // that accepts it.
    Step(1);
    Tap(Game().selectBtns[(Game().question().rightButton + 1) % 4]->node());
    Step(0.2f);
    EXPECT_EQ(Score(), 2);
    SaveShot("scan_window_wrong");
    // About 4 s have been played already, so 60 more go past both the end of the clock and the
    // second after zero.
    Step(60);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 2);
    SaveShot("scan_window_over");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScanWindowGame, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::scan_window
