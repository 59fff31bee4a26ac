/*
 * Checks the spot-the-difference game from the inside out. Rows of text are parsed into picture
 * pairs first, with the limits that make a row fail, then the round and the unlocks are driven as
 * plain objects. The world tests open the scene, tap its nodes and let seconds run, reading
 * results from the game's own labels and from the recorded frame in `play`. The last suite plays
 * once through on several screens, down to the score that the server keeps. Unlocks persist in a
 * preference, so a test has to clear or set it before it opens the scene.
 */
#include <set>

#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "pictures.h"
#include "spot_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::spot_differences {
namespace {

// Parses the text as a level file and keeps its first pair. A row that breaks a rule throws
// `kit::LevelError` from here, which the tests of bad rows rely on.
PicturePair Read(std::string_view text) { return kit::ReadLevelText("pairs", text, ReadPicturePair).at(0); }

// Five valid differences, 100 units apart on one line and 40 wide, so that a row ending in them
// can fail only through what stands before them. `c>-` has nothing on the right and `->d` nothing
// on the left.
constexpr std::string_view kFive = "a>b 0 0 40  c>- 100 0 40  ->d 200 0 40  e>f -100 0 40  g>h -200 0 40";

TEST(SpotPictures, APairReadsItsThingsAndExactlyFiveDifferences) {
    const PicturePair pair = Read("garden  cloud 10 20 100  tree -5 6 50  |  " + std::string(kFive));
    EXPECT_EQ(pair.ground, "garden");
    ASSERT_EQ(pair.pieces.size(), 2u);
    EXPECT_EQ(pair.pieces[1].sprite, "tree");
    EXPECT_EQ(pair.pieces[1].at, Vec2(-5, 6));
    ASSERT_EQ(pair.differences.size(), 5u);
    // The "-" of `c>-` is read as an empty name, which is how the game knows to draw nothing on
    // that side.
    EXPECT_EQ(pair.differences[1].right, "");
    EXPECT_EQ(pair.differences[2].left, "");
    EXPECT_EQ(pair.differences[2].right, "d");

    struct Case {
        std::string row, problem;
    };
    // The rows for "same", "left>right", "leaves" and "overlaps" also have fewer than five
    // differences, so these problems must be reported ahead of the count. In the last row the two
    // pictures would clear each other by width alone (one ends at 20, the next starts at 30), yet
    // it must fail: differences need more room than their widths.
    for (const Case& bad : std::vector<Case>{
             {"garden cloud 0 0 40", "'|'"},
             {"garden | a>b 0 0 40  c>d 100 0 40  e>f 200 0 40  g>h -100 0 40", "exactly five"},
             {"garden | " + std::string(kFive) + "  i>j 0 200 40", "exactly five"},
             {"garden | a>a 0 0 40", "same"},
             {"garden | ab 0 0 40", "left>right"},
             {"garden | a>b 370 0 40", "leaves"},
             {"garden | a>b 0 0 40  c>d 50 0 40", "overlaps"},
         }) {
        try {
            Read(bad.row);
            // Reached when the bad row was read without an exception.
            ADD_FAILURE() << bad.row;
        } catch (const kit::LevelError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.problem)) << bad.row;
        }
    }
}

TEST(SpotPictures, ThingsAreNoNarrowerThanAChildMakesOutAndAPairHasAtMostTwelve) {
    // Things stand 50 units apart from x = -300, so the twelfth is at 250 and the thirteenth at
    // 300. Both are well inside the picture, which leaves the count as the reason for a refusal.
    const auto pieces = [](int count) {
        std::string text = "garden";
        for (int i = 0; i < count; ++i) text += fmt::format("  tree {} 100 40", -300 + 50 * i);
        return text + "  |  " + std::string(kFive);
    };
    // The rows stand on both sides of each limit: 12 and 13 things, widths of 780 and 781, and a
    // width of 39 where 40 is accepted, for a thing and for a difference.
    ExpectRowsRead(ReadPicturePair,
                   {
                       {pieces(12), true},
                       {pieces(13), false},
                       {"garden  tree 0 0 39  |  " + std::string(kFive), false},
                       {"garden  tree 0 0 780  |  " + std::string(kFive), true},
                       {"garden  tree 0 0 781  |  " + std::string(kFive), false},
                       {"garden | a>b 0 0 39  c>- 100 0 40  ->d 200 0 40  e>f -100 0 40  g>h -200 0 40", false},
                   });
}

TEST(SpotPictures, APairThatNamesAPictureThatIsNotThereIsFoundOut) {
    const std::set<std::string> pictures{"garden", "cloud", "a", "b", "c", "d", "e", "f", "g", "h"};
    // Stands in for the lookup in the bundle, so the test doesn't depend on which pictures are
    // shipped.
    const auto has = [&pictures](const std::string& name) { return pictures.contains(name); };
    const struct {
        std::string row;
        std::optional<std::string> missing;
    } cases[] = {
        {"garden  cloud 10 20 100  |  " + std::string(kFive), std::nullopt},
        {"meadow  cloud 10 20 100  |  " + std::string(kFive), "meadow"},
        {"garden  cloud 10 20 100  tree -5 6 50  |  " + std::string(kFive), "tree"},
        {"garden  |  a>b 0 0 40  c>- 100 0 40  ->d 200 0 40  e>f -100 0 40  g>x -200 0 40", "x"},
        {"garden  |  a>b 0 0 40  c>- 100 0 40  ->d 200 0 40  y>f -100 0 40  g>h -200 0 40", "y"},
    };
    // Reading succeeds for all these rows, since a name is just text to the parser; the lookup
    // comes afterwards. The first row also shows that the empty sides of `c>-` and `->d` are not
    // reported as missing pictures.
    for (const auto& [row, missing] : cases) {
        const std::vector<PicturePair> pairs{Read(row)};
        if (missing) {
            EXPECT_THAT([&] { kit::CheckPictures("levels/pictures", pairs, PicturesOf, has); },
                        testing::ThrowsMessage<kit::LevelError>(
                            testing::StrEq("levels/pictures: level 1: there is no picture " + *missing)))
                << row;
        } else {
            EXPECT_NO_THROW(kit::CheckPictures("levels/pictures", pairs, PicturesOf, has)) << row;
        }
    }
}

TEST(SpotRound, MissesCostFourSecondsAndNeverGoBelowZero) {
    Round round;
    EXPECT_EQ(round.PressAt(-1), Round::Press::Miss);
    EXPECT_EQ(round.timeCount(), 56);
    EXPECT_EQ(round.PressAt(2), Round::Press::Find);
    // Pressing a found mark costs the same as a miss: 60 - 4 - 4 = 52, while the finds stay at 1.
    EXPECT_EQ(round.PressAt(2), Round::Press::Miss);  // found already
    EXPECT_EQ(round.timeCount(), 52);
    EXPECT_EQ(round.fractionCount(), 1);

    // With 3 seconds left a miss would give -1, and the count stops at 0 instead.
    Round late(3);
    EXPECT_EQ(late.PressAt(-1), Round::Press::Miss);
    EXPECT_EQ(late.timeCount(), 0);
    // It ends at the next second; until then presses are taken.
    EXPECT_FALSE(late.over());
    EXPECT_EQ(late.PressAt(0), Round::Press::Find);
    EXPECT_TRUE(late.Tick());
    EXPECT_EQ(late.PressAt(1), Round::Press::Refused);
}

TEST(SpotRound, TheFifthFindFinishesThePictureAndStopsItsTime) {
    Round round;
    // The order of the finds doesn't matter. The tick after the fourth takes 60 to 59, and the
    // tick after the fifth must leave it there.
    for (int mark : {4, 0, 3, 1}) EXPECT_EQ(round.PressAt(mark), Round::Press::Find);
    EXPECT_FALSE(round.Tick());
    EXPECT_EQ(round.PressAt(2), Round::Press::Done);
    EXPECT_EQ(round.PressAt(-1), Round::Press::Refused);
    EXPECT_FALSE(round.Tick());
    EXPECT_EQ(round.timeCount(), 59);
}

TEST(SpotUnlocks, StoredValuesAndWhatAFinishedPictureUnlocks) {
    struct Case {
        int stored, finished, unlockedAfter;
    };
    // A finished level n raises the unlocked level to n + 1 but never lowers it: with 4 stored,
    // finishing 2 leaves 4 and finishing 4 gives 5. Stored values below 1, such as 0 and -3, count
    // as 1.
    for (const Case& c : std::vector<Case>{{0, 1, 2}, {1, 1, 2}, {-3, 1, 2}, {4, 2, 4}, {4, 4, 5}, {2, 1, 2}}) {
        Unlocks unlocks = Unlocks::FromStored(c.stored);
        EXPECT_FALSE(unlocks.Locked(1));
        unlocks.Finished(c.finished);
        EXPECT_EQ(unlocks.currentLevel, c.unlockedAfter) << c.stored << " " << c.finished;
    }
    EXPECT_TRUE(Unlocks::FromStored(0).Locked(2));
    EXPECT_TRUE(Unlocks::FromStored(1).Locked(2));
}

class SpotRules : public GameWorldTest {
protected:
    // The scene reads the preference once, when it is created, so a test that needs other unlocks
    // must write them before `Open`.
    void SetUp() override { Preferences::DeleteKey(MainAction::kPlayerStr); }

    MainAction& game() { return *World::Find<MainAction>(); }
    // The marks are the pair's third child, and each difference adds its left ring and then its
    // right one: mark 3 on side 1 is child 7.
    Node Mark(int mark, int side = 0) { return game().pair().ChildAt(2).ChildAt(mark * 2 + side); }
    Node Button(int level) { return game().levelButtons.Find("Level" + std::to_string(level)); }
    /// A point of the left picture that no ring covers.
    void Miss() { Tap(game().pair().Find("Left/Ground").ChildAt(0)); }
};

TEST_F(SpotRules, AFreshDeviceOpensLevelOneOnlyAndTheTimeWaitsOnThePanel) {
    Open("spot_differences");
    ASSERT_TRUE(game().nextUI.active());
    EXPECT_EQ(game().levels().size(), 8u);
    Tap(Button(2));
    EXPECT_TRUE(game().nextUI.active());
    // The clock must stand still while the panel is up, even after a tap on a lock.
    RunSeconds(3);
    EXPECT_EQ(game().timeText->text, "60");
    Tap(Button(1));
    EXPECT_FALSE(game().nextUI.active());
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    RunSeconds(2.05f);
    EXPECT_EQ(game().timeText->text, "58");
}

TEST_F(SpotRules, FindsRingBothPicturesMissesCostTimeAndAFinishedPictureUnlocksTheNext) {
    Open("spot_differences");
    Tap(Button(1));
    Tap(Mark(3, 1));
    EXPECT_EQ(Mark(3, 0).Get<Image>().color.a, 1);
    EXPECT_EQ(Mark(3, 1).Get<Image>().color.a, 1);
    EXPECT_EQ(Mark(2, 0).Get<Image>().color.a, 0);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(game().fractionText->text, "1 / 5");
    Tap(Mark(3, 0));  // found already
    Miss();
    EXPECT_EQ(game().timeText->text, "52");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "52") << "the frame's time reads as the game's own, at once";
    EXPECT_EQ(game().parentObject.childCount(), 2);
    // Longer than the 2 seconds a cross lasts. Two ticks pass as well, taking the time from 52 to
    // the 50 expected below.
    RunSeconds(2.1f);
    EXPECT_EQ(game().parentObject.childCount(), 0);

    for (int mark : {0, 1, 2, 4}) Tap(Mark(mark));
    EXPECT_EQ(game().count(), 5);
    // Stored with the last find, before the panel comes back.
    EXPECT_EQ(Preferences::GetInt(MainAction::kPlayerStr), 2);
    Miss();  // the picture is done: presses do nothing
    EXPECT_EQ(game().timeText->text, "50");
    RunSeconds(2.1f);
    ASSERT_TRUE(game().nextUI.active());
    EXPECT_EQ(game().fractionText->text, "0 / 5");
    EXPECT_EQ(game().pictures.childCount(), 0);
    RunSeconds(3);
    EXPECT_EQ(game().timeText->text, "50");

    // Again the first: nothing more unlocks.
    Tap(Button(1));
    EXPECT_EQ(game().timeText->text, "60");
    for (int mark = 0; mark < kDifferences; ++mark) Tap(Mark(mark));
    EXPECT_EQ(Preferences::GetInt(MainAction::kPlayerStr), 2);
    // The score runs on across pictures, so two finished pictures give 10 although the fraction
    // starts again at 0.
    EXPECT_EQ(play.result, 10);
}

TEST_F(SpotRules, WhenTheTimeRunsOutEveryDifferenceShowsAndTheGameEnds) {
    Preferences::SetInt(MainAction::kPlayerStr, 3);
    Open("spot_differences");
    // A numbered button has a "Text" child and a lock has an icon instead, which tells the two
    // apart.
    EXPECT_TRUE(Button(3).Find("Text"));
    EXPECT_FALSE(Button(4).Find("Text"));  // a lock
    Tap(Button(3));
    Tap(Mark(0));
    // Fifteen misses at 4 seconds use up all 60, however many seconds the taps themselves take.
    for (int i = 0; i < 15; ++i) Miss();
    EXPECT_EQ(game().timeText->text, "0");
    // A miss that takes the time to 0 ends the picture at the next second; until then a find still counts.
    EXPECT_EQ(Mark(4, 1).Get<Image>().color.a, 0);
    Tap(Mark(1));
    EXPECT_EQ(game().count(), 2);
    ASSERT_TRUE(RunUntil([this] { return Mark(4, 1).Get<Image>().color.a == 1; }, 1.05f));
    for (int mark = 0; mark < kDifferences; ++mark) EXPECT_EQ(Mark(mark, 1).Get<Image>().color.a, 1);
    Tap(Mark(2));
    EXPECT_EQ(game().count(), 2);
    // Just short of the 2 seconds for which the rings stay on show; the next 0.2 carries past
    // them.
    RunSeconds(1.9f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.result, 2);
}

TEST_F(SpotRules, TheBotFindsEveryDifferenceOfEveryPicture) {
    Open("spot_differences");
    const kit::Bot& bot = *kit::BotOf("spot_differences");
    for (int level = 1; level <= 8; ++level) {
        // Three seconds cover the 2 that a finished picture stays up before the panel returns.
        ASSERT_TRUE(RunUntil([this] { return game().nextUI.active(); }, 3)) << level;
        Tap(bot().value().from);
        EXPECT_EQ(play.shown.at(kit::Slot::Level), std::to_string(level));
        for (int mark = 0; mark < kDifferences; ++mark) Tap(bot().value().from);
        EXPECT_EQ(game().count(), level * 5);
    }
    // Finishing the eighth pair stores 9, one more than there are pairs.
    EXPECT_EQ(Preferences::GetInt(MainAction::kPlayerStr), 9);
    EXPECT_EQ(play.gameOvers, 0);
}

class SpotDifferences : public OnScreens {};

TEST_P(SpotDifferences, APlayThroughToAScoreAndToTheEnd) {
    // This suite doesn't share the `SetUp` of `SpotRules`, so it clears the unlocks itself.
    Preferences::DeleteKey(MainAction::kPlayerStr);
    Enter("spot_differences", GetParam().stage);
    SaveShot("spot_panel");
    MainAction& game = *World::Find<MainAction>();
    Tap(game.levelButtons.Find("Level1"));
    Step(0.3f);
    ExpectClearOfTheFrame({game.pair().Find("Left"), game.pair().Find("Right")});
    const Node marks = game.pair().ChildAt(2);
    for (int mark : {0, 2}) Tap(marks.ChildAt(mark * 2 + 1));
    Tap(game.pair().Find("Left/Ground").ChildAt(0));
    EXPECT_EQ(game.timeText->text, "56");
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Step(1.1f);
    SaveShot("spot_play");
    EXPECT_EQ(Score(), 2);
    const std::string over = GetParam().english ? "Game over" : "游戏结束";
    // At most 56 seconds are left, followed by 2 with all the rings showing, so 70 is enough.
    ASSERT_TRUE(StepUntil([&over] { return ShowsText(over); }, 70));
    SaveShot("spot_over");
    EXPECT_EQ(Score(), 2);
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpotDifferences, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::spot_differences
