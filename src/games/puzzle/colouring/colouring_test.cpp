/*
 * Tests the colouring game at three depths. The first tests call the rules and the picture parser
 * directly, with no scene. ColouringWorld opens the scene and drives it with taps and simulated
 * seconds, reading the game's fields and what was reported to the play shell. Colouring and
 * ColouringScreens go through the whole app, where the game's own bot plays and screenshots are
 * saved. Both scene fixtures delete the stored level first, so progress from one test can't unlock
 * pictures in the next.
 */
#include "colouring_game.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"
#include "tests/support/world_test.h"

namespace orvanta::colouring {
namespace {

// Press 17 does nothing, 18 ends the game, and the loop goes on to 22 to show that later presses
// do nothing either.
TEST(ColouringRules, TheCheckButtonChecksSixteenTimesLosesOnePressAndEndsAtTheEighteenth) {
    CheckButton button;
    using Press = CheckButton::Press;
    for (int press = 1; press <= 22; ++press) {
        const Press expected = press <= 16 ? Press::Check : press == 18 ? Press::EndGame : Press::Nothing;
        EXPECT_EQ(button.Pressed(), expected) << press;
    }
}

TEST(ColouringRules, OnlyTheHighestOpenPictureOpensTheNextAndNothingStoredOpensTheFirst) {
    struct Case {
        int level, open, after;
    };
    // {1, 3, 3} is a lower picture done again, which opens nothing. {13, 13, 14} shows that the
    // rule itself puts no upper limit at twelve.
    for (const auto [level, open, after] : {Case{1, 1, 2}, {1, 3, 3}, {3, 3, 4}, {12, 12, 13}, {13, 13, 14}})
        EXPECT_EQ(OpenAfterDone(level, open), after) << level << " " << open;
    EXPECT_EQ(OpenUpTo(0), 1);
    // A stored number below 1 counts as 1, so the first picture can't be locked.
    EXPECT_EQ(OpenUpTo(-4), 1);
    EXPECT_EQ(OpenUpTo(5), 5);
    EXPECT_FALSE(Locked(1, 1));
    EXPECT_TRUE(Locked(2, 1));
    EXPECT_FALSE(Locked(4, 5));
}

TEST(ColouringRules, OnlyWhiteToWithinFloatNoiseCountsAsLeftWhite) {
    EXPECT_TRUE(IsWhite(colors::kWhite));
    // The tolerance lies between the two near-white cases: a blue of 0.999999 is still white,
    // while 0.999 is not.
    EXPECT_TRUE(IsWhite({1, 1, 1.f - 1e-6f, 1}));
    EXPECT_FALSE(IsWhite({1, 1, 0.999f, 1}));
    // Alpha is compared as well, so a half-clear white doesn't count.
    EXPECT_FALSE(IsWhite(colors::kWhite.WithAlpha(0.5f)));
    EXPECT_FALSE(IsWhite(Color::Hex(0xF2545B)));
}

// Once undone, the brush line leaves the history for good. That is why, after part 2 is added, the
// undos give 2 and then 0 with nothing between them. Adding part 2 also drops part 1, which was
// waiting to be redone.
TEST(ColouringRules, UndoTakesColouringsBackLatestFirstAndRedoDoesThemAgainUntilANewOne) {
    History history;
    const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
    history.Add({0, colors::kWhite, red});
    history.Add({});  // a brush line
    history.Add({1, colors::kWhite, blue});
    EXPECT_EQ(history.Undo()->part, 1);
    // The step exists but names no part; this is how a brush line is told apart from an empty
    // history, which gives no step at all.
    EXPECT_FALSE(history.Undo()->part);
    EXPECT_EQ(history.Redo()->part, 1);  // the brush line is the layer's to take back, not to redo
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.Undo()->part, 1);
    history.Add({2, colors::kWhite, red});
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.Undo()->part, 2);
    EXPECT_EQ(history.Undo()->part, 0);
    EXPECT_FALSE(history.Undo());
}

// Each shape is 100 by 100 around the origin. Turned by 45 degrees, the square reaches 70.7 along
// the axis, so (60, 0) is inside. The circle leaves out (40, 40), which is 56.6 from the centre. A
// half turn puts the triangle's base on top, so (40, 40) goes from outside to inside. The heart's
// (0, 48) lies in the notch between its lobes.
TEST(ColouringPictures, ShapesHoldWhatTheirOutlinesDraw) {
    struct Case {
        Shape shape;
        float angle;
        Vec2 point;
        bool held;
    };
    for (const auto& [shape, angle, point, held] : {Case{Shape::Square, 0, {49, 49}, true},
                                                    {Shape::Square, 0, {51, 0}, false},
                                                    {Shape::Square, 45, {60, 0}, true},
                                                    {Shape::Circle, 0, {40, 0}, true},
                                                    {Shape::Circle, 0, {40, 40}, false},
                                                    {Shape::Triangle, 0, {0, 40}, true},
                                                    {Shape::Triangle, 0, {40, 40}, false},
                                                    {Shape::Triangle, 180, {40, 40}, true},
                                                    {Shape::Triangle, 180, {40, -40}, false},
                                                    {Shape::Heart, 0, {0, 0}, true},
                                                    {Shape::Heart, 0, {0, 48}, false},
                                                    {Shape::Heart, 0, {-25, 25}, true},
                                                    {Shape::Star, 0, {3, 40}, true},
                                                    {Shape::Star, 0, {30, 30}, false},
                                                    {Shape::Star, 0, {0, 0}, true}})
        EXPECT_EQ(Covers({shape, {0, 0}, {100, 100}, angle}, point), held)
            << ShapeName(shape) << " " << angle << " " << point.x << "," << point.y;
}

// Later parts lie in front: at the origin both shapes cover the point and the square, index 1,
// wins. At (80, 0) only the circle of radius 100 is left, and (120, 0) is outside both. The line
// starting with # adds no picture.
TEST(ColouringPictures, TheFrontmostPartTakesAPressAndAnUnknownShapeIsAFault) {
    EXPECT_THROW(ParsePictures("sun ; circle 0 0 200 200 ; cloud 1 1 1 1\n"), kit::LevelError);
    const auto pictures = ParsePictures("# notes\nsun ; circle 0 0 200 200 ; square 0 0 50 50 30\n");
    ASSERT_EQ(pictures.size(), 1u);
    const auto& parts = pictures[0].parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(PartAt(parts, {0, 0}), 1);
    EXPECT_EQ(PartAt(parts, {80, 0}), 0);
    EXPECT_FALSE(PartAt(parts, {120, 0}));
    // The open point of the circle has to avoid the square over its middle, or the press would go
    // to part 1.
    EXPECT_EQ(PartAt(parts, *OpenPoint(parts, 0)), 0);
    // A square of 10 under one of 40 shows nowhere, so there is no point to give.
    EXPECT_FALSE(OpenPoint(ParsePictures("x ; square 0 0 10 10 ; square 0 0 40 40")[0].parts, 0));
}

// Parts must stay within 400 of the centre, measured after turning. At 350 a square of 100 just
// touches the edge, and at 351 it is over. Turned by 45 degrees, a square of 565 reaches 399.5 and
// one of 566 reaches 400.2. The 800 by 100 bar fits flat, but at 10 degrees it reaches about
// 402.6.
TEST(ColouringPictures, APartLiesInThePictureAsItIsTurned) {
    const std::pair<const char*, bool> cases[] = {
        {"square 350 0 100 100", true},      {"square 351 0 100 100", false},  {"circle 0 -350 60 100", true},
        {"circle 0 -351 60 100", false},     {"square 0 0 800 100 0", true},   {"square 0 0 800 100 10", false},
        {"square 0 0 565 565 45", true},     {"square 0 0 566 566 45", false}, {"triangle 0 0 100 800 -90", true},
        {"triangle 1 0 100 800 -90", false},
    };
    for (const auto& [part, reads] : cases)
        EXPECT_EQ(LevelReads([&] { ParsePictures(fmt::format("p ; {}", part)); }), reads) << part;
}

// HiddenPart gives the index of a part that can't be seen at all, or nothing. In "halves" neither
// square covers the circle alone, but together they do. In "turned" the corner (50, 50) lies
// inside the larger square, whose sides cross the axes at about 106, because 50 + 50 is less than
// that. The heart and the small circle off to the side make the expected index 1, not 0.
TEST(ColouringPictures, APartThatTheOnesOverItHideWholeIsFoundAndAnOpenCornerIsEnough) {
    const std::pair<const char*, std::optional<int>> kCases[] = {
        {"sun ; circle 0 0 200 200 ; square 0 0 50 50", std::nullopt},
        {"corners ; square 0 0 100 100 ; circle 0 0 100 100", std::nullopt},
        {"under ; square 0 0 10 10 ; square 0 0 40 40", 0},
        {"halves ; heart 200 200 90 90 ; circle 0 0 100 100 ; square -25 0 50 100 ; square 25 0 50 100", 1},
        {"turned ; circle 200 200 30 30 ; square 0 0 100 100 ; square 0 0 150 150 45", 1},
    };
    for (const auto& [text, hidden] : kCases) EXPECT_EQ(HiddenPart(ParsePictures(text)[0].parts), hidden) << text;
}

// Drives the scene through real taps at positions the game works out itself, so the hit test is
// exercised along with the rules.
class ColouringWorld : public GameWorldTest {
protected:
    // Done before a test calls Open, because the game reads the stored level as soon as it starts.
    ColouringWorld() { Preferences::DeleteKey(kLevelKey); }
    static ColouringGame& Game() { return *World::Find<ColouringGame>(); }
    static Node Find(std::string_view path) { return Game().node().Find(path); }
    static void FillPart(int part) {
        Tap(Game().ScreenPoint(*OpenPoint(Game().shown()->picture.parts, part)));
        // Outlasts the fade of 0.25 s, so the part has its final colour when the test reads it.
        RunSeconds(0.3f);
    }
    // Passing -1 matches no index and so fills every part.
    static void FillAllBut(int left) {
        for (int i = 0; i < std::ssize(Game().shown()->picture.parts); ++i)
            if (i != left) FillPart(i);
    }
    void OpenLevel(int index) {
        Tap(Game().levelButtons[index]);
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_FALSE(Game().levelImg.active());
    }
};

TEST_F(ColouringWorld, EveryPictureFitsItsPaperAndEachPartCanBeTouched) {
    Open("colouring");
    ASSERT_GE(Game().pictures.size(), 12u);
    for (const auto& sheet : Game().pictures)
        for (int i = 0; i < std::ssize(sheet.picture.parts); ++i) {
            const Part& part = sheet.picture.parts[i];
            // Uses the unturned size, with one unit of slack; the limit for turned parts is tested
            // on the parser above.
            EXPECT_LE(std::max(std::abs(part.at.x) + part.size.x / 2, std::abs(part.at.y) + part.size.y / 2),
                      kPictureSide / 2 + 1)
                << sheet.picture.name << " " << i;
            EXPECT_TRUE(OpenPoint(sheet.picture.parts, i)) << sheet.picture.name << " " << i;
        }
}

TEST_F(ColouringWorld, AFreshStartOpensOnlyTheFirstPictureAndLockedOnesAreDimmed) {
    Open("colouring");
    // The key was deleted by the fixture, so this 1 was written by the game when it first showed
    // its panel.
    EXPECT_EQ(Preferences::GetInt(kLevelKey), 1);
    ASSERT_TRUE(Game().levelImg.active());
    for (int i = 0; i < std::ssize(Game().levelButtons); ++i) {
        const Node button = Game().levelButtons[i];
        EXPECT_EQ(button.Find("lockImg").active(), i > 0);
        EXPECT_FLOAT_EQ(button.ChildAt(0).Get<Image>().color.a, i > 0 ? 0.2f : 1);
    }
    // A tap on a locked picture must leave the panel up.
    Tap(Game().levelButtons[1]);
    EXPECT_TRUE(Game().levelImg.active());
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");  // no clock before a picture is picked
}

TEST_F(ColouringWorld, APartLeftWhiteFailsTheCheckAndFillingItScoresAndOpensTheNextPicture) {
    Open("colouring");
    ASSERT_NO_FATAL_FAILURE(OpenLevel(0));
    EXPECT_EQ(Game().currentLevel, 1);
    FillAllBut(2);
    // Brush lines and stamps over the white part leave it white.
    const Vec2 open = Game().ScreenPoint(*OpenPoint(Game().shown()->picture.parts, 2));
    Tap(Find("UICanvas/Tools/Brush16"));
    Drag(open - Vec2{20, 0}, open + Vec2{20, 0});
    Tap(Find("UICanvas/Tools/butterfly"));
    Tap(open);
    Tap(Find("UICanvas/Check"));
    EXPECT_FALSE(Game().currentFinal);
    EXPECT_TRUE(Game().noNextImg.active());
    EXPECT_EQ(Game().scoreCount, 0);
    // Just past the two seconds for which the message stays.
    RunSeconds(2.05f);
    EXPECT_FALSE(Game().noNextImg.active());

    Tap(Find("UICanvas/Tools/Fill"));
    FillPart(2);
    Tap(Find("UICanvas/Check"));
    EXPECT_TRUE(Game().currentNext.active());
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "10");
    EXPECT_EQ(Game().scoreText->text, "10");
    // Pressing again during the celebration scores nothing more.
    Tap(Find("UICanvas/Check"));
    // These presses come while celebrating() is true, so the result below stays at 10 instead of
    // growing with each one.
    Tap(Find("UICanvas/Check"));
    RunSeconds(3.05f);
    EXPECT_EQ(play.result, 10);
    EXPECT_FALSE(Game().currentNext.active());
    EXPECT_TRUE(Game().levelImg.active());
    EXPECT_EQ(Preferences::GetInt(kLevelKey), 2);
    EXPECT_FALSE(Game().levelButtons[1].Find("lockImg").active());
    EXPECT_TRUE(Game().levelButtons[2].Find("lockImg").active());

    // A lower picture done again opens nothing more.
    ASSERT_NO_FATAL_FAILURE(OpenLevel(0));
    FillAllBut(-1);
    Tap(Find("UICanvas/Check"));
    RunSeconds(3.05f);
    // Doing a picture again still earns its 10 points, though the stored level stays at 2.
    EXPECT_EQ(play.result, 20);
    EXPECT_EQ(Preferences::GetInt(kLevelKey), 2);
}

TEST_F(ColouringWorld, UndoRedoAndTheTrashDialogChangeThePartsColours) {
    Open("colouring");
    ASSERT_NO_FATAL_FAILURE(OpenLevel(0));
    // Picks another pot first, so the redo has to bring back the chosen colour and not merely the
    // one the game starts with.
    Tap(Find("UICanvas/Palette").ChildAt(4));
    FillPart(1);
    const Color filled = Game().PartImage(1).color;
    EXPECT_FALSE(IsWhite(filled));
    Tap(Find("UICanvas/Commands/Undo"));
    EXPECT_TRUE(IsWhite(Game().PartImage(1).color));
    Tap(Find("UICanvas/Commands/Redo"));
    EXPECT_EQ(Game().PartImage(1).color, filled);
    Tap(Find("UICanvas/Commands/ZoomIn"));
    // One press adds a quarter to the scale.
    EXPECT_FLOAT_EQ(Game().stage.localScale().x, 1.25f);
    FillPart(0);  // the hit test follows the zoom
    EXPECT_FALSE(IsWhite(Game().PartImage(0).color));
    Tap(Find("UICanvas/Commands/ZoomReset"));
    EXPECT_FLOAT_EQ(Game().stage.localScale().x, 1);
    Tap(Find("UICanvas/Commands/Trash"));
    RunSeconds(0.5f);
    Tap(Game().trashDialog.Find("Panel/YesButton"));
    // The dialog's Yes clears both parts, the one filled before the zoom and the one filled during
    // it.
    EXPECT_TRUE(IsWhite(Game().PartImage(0).color) && IsWhite(Game().PartImage(1).color));
    EXPECT_FALSE(Game().trashDialog.active());
}

// The clock keeps going on the level panel. The first wait there stops 1.5 s short of the end,
// then a pick sets 60 again, and the game over must come between 59.5 and 60.6 s after it.
TEST_F(ColouringWorld, TheClockRunsOnFromADonePictureUntilTheNextPickSetsItBack) {
    Open("colouring");
    ASSERT_NO_FATAL_FAILURE(OpenLevel(0));
    RunSeconds(25);
    FillAllBut(-1);
    Tap(Find("UICanvas/Check"));
    RunSeconds(3.1f);
    const int left = Game().timeCount;
    // 25 s of waiting and 3.1 s of celebration leave about 32 at most, and 0.3 s for each filled
    // part takes off a little more.
    EXPECT_GT(left, 20);
    EXPECT_LT(left, 33);
    RunSeconds(left - 1.5f);
    EXPECT_EQ(play.gameOvers, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLevel(1));
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    RunSeconds(59.5f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1.1f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.result, 10);
}

TEST_F(ColouringWorld, TheEighteenthCheckEndsTheGameAtTheNextTick) {
    Open("colouring");
    ASSERT_NO_FATAL_FAILURE(OpenLevel(0));
    for (int press = 1; press <= 17; ++press) {
        Tap(Find("UICanvas/Check"));
        EXPECT_EQ(Game().noNextImg.active(), press <= 16) << press;
        // Long enough for the message to go, so the next press is seen to raise it afresh.
        // Seventeen rounds take 35.7 s, well inside the minute, so the clock can't end the game by
        // itself first.
        RunSeconds(2.1f);
    }
    EXPECT_EQ(play.gameOvers, 0);
    Tap(Find("UICanvas/Check"));
    // The press only empties the clock, and the game over follows within the next second.
    EXPECT_EQ(Game().timeCount, 0);
    RunSeconds(1.05f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
}

class Colouring : public AppTest {
protected:
    Colouring() { Preferences::DeleteKey(kLevelKey); }
    static ColouringGame& Game() { return The<ColouringGame>(); }
    // Lets the bot play until the score is reached, or gives up after 400 rounds. The bot offers
    // no move during a celebration, but each round still steps 0.05 s, so time passes. If a shot
    // is named, it is taken once, when part 3 has colour and the last part is still white.
    void PlayPictures(int count, const char* shot = nullptr) {
        const kit::Bot& bot = *kit::BotOf("colouring");
        for (int moves = 0; moves < 400 && Score() < count * kPointsPerPicture; ++moves) {
            if (const auto move = bot()) {
                Tap(move->from);
                // shown() must be tested before PartImage, which indexes the pictures by it and
                // has no valid index until one is picked.
                if (shot && Game().shown() &&
                    IsWhite(Game().PartImage(Game().shown()->picture.parts.size() - 1).color) &&
                    !IsWhite(Game().PartImage(3).color)) {
                    Step(0.3f);
                    SaveShot(shot);
                    // Cleared so that later rounds don't save the shot again.
                    shot = nullptr;
                }
            }
            Step(0.05f);
        }
    }
};

TEST_F(Colouring, TwoPicturesAreColouredByTapsForAScoreAndTheClockEndsTheGame) {
    Enter("colouring");
    Step(0.5f);
    SaveShot("colouring_levels");
    PlayPictures(2);
    EXPECT_EQ(Score(), 20);
    // The score arrives as the celebration starts, so the panel needs a few more seconds to come
    // back.
    ASSERT_TRUE(StepUntil([] { return Game().levelImg.active(); }, 5));
    EXPECT_FALSE(Game().levelButtons[2].Find("lockImg").active());
    // Nothing is picked from here on, so what is left of the minute runs out well within 65 s.
    ASSERT_TRUE(StepUntil([] { return QZController::UI->GameOverPanel.active(); }, 65));
    Leave();
    // The whole game of two pictures is sent as one record.
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(Colouring, TheQuitButtonOpensTheGameOverPanel) {
    Enter("colouring");
    Step(0.5f);
    Tap(Game().levelButtons[0]);
    Tap(Game().node().Find("UICanvas/Commands/Quit"));
    Step(0.5f);
    EXPECT_TRUE(QZController::UI->GameOverPanel.active());
}

// The parameter sets two things at once: odd values use the 4:3 window, and 2 and above use
// English. 3 is therefore English at 4:3. It is done in the constructor so that it holds before a
// test enters the game.
class ColouringScreens : public Colouring, public testing::WithParamInterface<int> {
protected:
    ColouringScreens() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(ColouringScreens, APictureHalfColouredWithABrushLineAndAStamp) {
    Enter("colouring", GetParam() == 3 ? 4 : 3);
    Step(0.5f);
    SaveShot("colouring_panel");
    Tap(Game().levelButtons[0]);
    Tap(Game().node().Find("UICanvas/Tools/Brush6"));
    // The line and the stamp go on before the bot plays. The bot sees that the tool is not Fill
    // and taps Fill first, so the picture can still be finished for its 10 points.
    Drag(Vec2{900, 300}, Vec2{1050, 330});
    Tap(Game().node().Find("UICanvas/Tools/glowing-star"));
    Tap(Vec2{760, 760});
    PlayPictures(1, "colouring_play");
    EXPECT_EQ(Score(), 10);
}

// Indexed by the parameter, so the order must follow the choices in the fixture's constructor.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stimulation"};
INSTANTIATE_TEST_SUITE_P(Screens, ColouringScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::colouring
