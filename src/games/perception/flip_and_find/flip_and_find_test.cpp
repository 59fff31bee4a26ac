/*
 * Checks the flip-and-find game at three depths. Plain tests call Progress, Level and Deal
 * directly with fixed seeds; FlipAndFindGame opens the scene in a test world and posts input frame
 * by frame; FlipAndFind and its screen variants enter through the whole app and judge what is
 * shown, and to which eye. The helpers pick cells by the picture they show, so the tests do not
 * depend on how the board was dealt. Tests that place cells by hand first let a level's first
 * second pass, because placing is blocked until then.
 */
#include "copies_game.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/eyes.h"
#include "tests/support/picture.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::flip_and_find {
namespace {

// One Progress runs through all the cases, so their order matters: each level's seconds are the
// sum of the gains of the levels before it. N = 3 adds 0, N = 4 adds 10, N = 5 adds 20, up to N =
// 9 adding 60, which takes 180 to the 240 of the second round.
TEST(FlipAndFindRules, BoardsGrowFromThreeToNineAndTheTimeKeepsItsGainWhenTheyStartAgain) {
    struct Case {
        int size, seconds;
        float cell, spacing;
    };
    Progress progress;
    for (const Case& c : {Case{3, 30, 132, 25}, Case{4, 30, 132, 25}, Case{5, 40, 132, 25}, Case{6, 60, 110, 20},
                          Case{7, 90, 110, 20}, Case{8, 130, 88, 15}, Case{9, 180, 88, 15}, Case{3, 240, 132, 25},
                          Case{4, 240, 132, 25}, Case{5, 250, 132, 25}}) {
        const Level level = progress.Start();
        EXPECT_EQ(level.size, c.size);
        EXPECT_EQ(level.seconds, c.seconds) << c.size;
        EXPECT_EQ(level.cellSize(), c.cell);
        EXPECT_EQ(level.spacing(), c.spacing);
        // Read before Won(), which sets N = 9 back to 3 and would hide the end of the round.
        EXPECT_EQ(progress.lastOfRound(), c.size == 9);
        progress.Won();
    }
    // 9 × 88 + 8 × 15: the largest board, and its corners.
    const Level nine{9, 180};
    // The places are cell centres: the pitch is 88 + 15 = 103 and the corner lies four pitches
    // out, 412. Half a cell more, 44, gives 456, half of the extent.
    EXPECT_EQ(nine.extent(), 912);
    EXPECT_EQ(nine.PlaceOf(0), (Vec2{-412, 412}));
    EXPECT_EQ(nine.PlaceOf(80), (Vec2{412, -412}));
    // Place 5 of a 4 × 4 board is column 1, row 1. An even board has no middle cell, so it lies
    // half a pitch of 157 from the middle each way.
    EXPECT_EQ((Level{4, 30}.PlaceOf(5)), (Vec2{-78.5f, 78.5f}));
}

// A range of seeds stands in for chance, and a failure can be repeated from the seed it prints.
TEST(FlipAndFindRules, EveryDealHidesTheTargetAtLeastNTimesAndScattersIt) {
    for (const int size : {3, 6, 9}) {
        int firstPlaces = 0;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const Deal deal = Deal::Of(size, 12, random);
            ASSERT_EQ(std::ssize(deal.pictureAt), size * size);
            EXPECT_GE(deal.target, 0);
            EXPECT_LT(deal.target, 12);
            // At least, not exactly: the cells beyond the first N draw from the whole set and may
            // show the target too.
            EXPECT_GE(deal.copies(), size) << seed;
            for (const int picture : deal.pictureAt) {
                EXPECT_GE(picture, 0);
                EXPECT_LT(picture, 12);
            }
            // Counts the targets among the first N places, summed over all seeds. For N = 3 a
            // board holds about 3.5 targets on 9 places, so scattered deals give about 350 in 300
            // boards; unscattered ones would give at least 900. The bound of 600 lies well
            // between.
            firstPlaces +=
                static_cast<int>(std::count(deal.pictureAt.begin(), deal.pictureAt.begin() + size, deal.target));
        }
        // Were the copies left where they were dealt, the first N places would always hold them.
        EXPECT_LT(firstPlaces, 300 * size * 2 / 3) << size;
    }
}

class FlipAndFindGame : public GameWorldTest {
protected:
    ZhaoLvYuan& Game() { return *World::Find<ZhaoLvYuan>(); }
    // Cells still in play that show the target, or those that do not. Cells outside the current
    // board are inactive and placed ones have isMoved set, so both are left out, and the first
    // entry can always be used for the next move.
    std::vector<ZLYDragAndDrop*> Cells(bool target) {
        std::vector<ZLYDragAndDrop*> found;
        for (const auto& cell : Game().cells())
            if (cell->node().active() && !cell->isMoved &&
                (cell->pictureIndex == Game().curLevelSpriteIndex()) == target)
                found.push_back(cell.get());
        return found;
    }
    // Presses, moves in eight steps and releases, with a frame after each event so that the game
    // sees the path and not just its ends. The division is by a float: with integers every step
    // before the eighth would stay at the start. The eighth lands exactly on the point of release.
    static void Drag(Vec2 from, Vec2 to) {
        PostInput(input_event::MouseButton{0, true, from});
        RunFrames(1);
        for (int step = 1; step <= 8; ++step) {
            PostInput(input_event::MouseMove{from + (to - from) * (step / 8.f)});
            RunFrames(1);
        }
        PostInput(input_event::MouseButton{0, false, to});
        RunFrames(1);
    }
    Vec2 Basket() { return ScreenRect(Game().dropArea).center(); }
    /// Uncovers a cell and taps the basket.
    void Put(ZLYDragAndDrop& cell) {
        Tap(cell.node());
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(cell.uncovered());
        Tap(Basket());
    }
};

TEST_F(FlipAndFindGame, ATapUncoversOneCellAtATimeAndATapOnTheBasketPlacesATarget) {
    Open("flip_and_find");
    // The first level has 30 seconds, and the first of them is already counted down when the board
    // opens.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "29");
    EXPECT_EQ(Game().targetText->text, "x3");
    EXPECT_EQ(play.leftTop, std::vector{Game().targetImage->node().parent()});
    EXPECT_EQ(std::ssize(Cells(true)) + std::ssize(Cells(false)), 9);
    // The index comes from the distance between addresses, so the loop must bind a reference into
    // the vector; a copy of the element would have an unrelated address. All 81 cells exist from
    // the start and only the first nine are active on a 3 × 3 board.
    for (const auto& cell : Game().cells()) EXPECT_EQ(cell->node().active(), &cell - &Game().cells()[0] < 9);

    ZLYDragAndDrop& other = *Cells(false).at(0);
    ZLYDragAndDrop& target = *Cells(true).at(0);
    Tap(target.node());
    EXPECT_TRUE(target.uncovered());
    EXPECT_FALSE(target.cover.activeSelf());
    // Another tap covers the one that was open.
    Tap(other.node());
    EXPECT_TRUE(other.uncovered());
    EXPECT_FALSE(target.uncovered());
    EXPECT_TRUE(target.cover.activeSelf());

    // In the first second a target cannot be placed, and as play begins every card is covered again.
    Tap(target.node());
    Tap(Basket());
    EXPECT_EQ(Game().placed(), 0);
    // Carries the game over the end of the blocked first second, which also covers whatever was
    // opened during it.
    RunSeconds(1);
    EXPECT_FALSE(target.uncovered());

    // A picture that is not the target goes back.
    Tap(other.node());
    // Taken before the drag, since the cell must come back to exactly this position.
    const Vec2 home = other.node().anchoredPosition();
    Drag(ScreenRect(other.node()).center(), Basket());
    EXPECT_FALSE(other.isMoved);
    EXPECT_EQ(other.node().anchoredPosition(), home);
    EXPECT_TRUE(other.uncovered()) << "a drag is no tap";

    // The other card is still open here; the tap inside Put covers it and leaves the target as the
    // one selected cell.
    Put(target);
    EXPECT_TRUE(target.isMoved);
    EXPECT_TRUE(target.uncovered());
    EXPECT_EQ(Game().placed(), 1);
    // A placed cell stays, whatever taps it.
    Tap(target.node());
    EXPECT_TRUE(target.uncovered());
    EXPECT_EQ(Game().placed(), 1);
}

TEST_F(FlipAndFindGame, DraggingNCopiesWinsAndNineByNineLeadsBackToThreeWith240Seconds) {
    Open("flip_and_find");
    // A little more than the blocked first second, so that the first drag counts.
    RunSeconds(1.1f);
    for (int size = 3; size <= 9; ++size) {
        ASSERT_EQ(Game().level().size, size);
        for (int copy = 0; copy < size; ++copy) {
            // There is always one to take: a deal holds at least N targets, and the loop places
            // just N. The list is built anew for each copy, because the cell placed last no longer
            // belongs to it.
            ZLYDragAndDrop& target = *Cells(true).at(0);
            Tap(target.node());
            Drag(ScreenRect(target.node()).center(), Basket());
            ASSERT_TRUE(target.isMoved) << size << " " << copy;
        }
        // The panel follows the last copy after a short delay, so it must be absent now and
        // present a quarter of a second later.
        EXPECT_FALSE(play.levelPanel);
        RunSeconds(0.25f);
        ASSERT_TRUE(play.levelPanel);
        EXPECT_EQ(play.levelPanel->button, "下一关");
        EXPECT_EQ(play.levelPanel->message, size == 9 ? "恭喜通关！" : "恭喜过关！");
        // Behind the panel nothing is placed.
        EXPECT_TRUE(Game().isGameOver());
        play.PressPanelButton();
        RunSeconds(1.1f);
    }
    EXPECT_EQ(Game().level().size, 3);
    // The size starts over but the time does not: 180 seconds at N = 9, plus that level's gain of
    // 60.
    EXPECT_EQ(Game().level().seconds, 240);
    // Won levels neither end the game nor add to the result, even after a whole round.
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.result, 0);
}

TEST_F(FlipAndFindGame, TheTimeRunningOutEndsTheGameAsZeroShows) {
    Open("flip_and_find");
    // Half a second away from the changes on either side, so that small differences in frame
    // timing cannot alter the number read.
    RunSeconds(28.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_TRUE(Game().isGameOver());
}

TEST_F(FlipAndFindGame, TheBotWinsARoundOfBoards) {
    Open("flip_and_find");
    const kit::Bot& bot = *kit::BotOf("flip_and_find");
    for (int size = 3; size <= 9; ++size) {
        // The cap keeps a stuck bot from looping forever; the assertion after the loop then names
        // the board. A turn without a move counts as well and lets six frames pass, so that the
        // game can get on.
        for (int move = 0; move < 400 && !play.levelPanel; ++move) {
            if (const auto next = bot()) {
                next->kind == kit::BotMove::Kind::Drag ? Drag(next->from, next->to) : Tap(next->from);
            } else {
                RunFrames(6);
            }
        }
        ASSERT_TRUE(play.levelPanel) << size;
        play.PressPanelButton();
    }
    EXPECT_EQ(play.gameOvers, 0);
}

class FlipAndFind : public AppTest {
protected:
    static ZhaoLvYuan& Game() { return The<ZhaoLvYuan>(); }
    // The next target to place, or null when none is left in play. PlaceOne checks for null before
    // it uses the cell.
    static ZLYDragAndDrop* Target() {
        for (const auto& cell : Game().cells())
            if (cell->node().active() && !cell->isMoved && cell->showsTarget()) return cell.get();
        return nullptr;
    }
    void PlaceOne() {
        ZLYDragAndDrop* target = Target();
        ASSERT_TRUE(target);
        Tap(target->node());
        Step(0.1f);
        Drag(target->node(), Game().dropArea);
        Step(0.1f);
    }
    Rect SeenIn(const std::vector<Node>& nodes, int channel) { return eyes::SeenIn(*this, nodes, channel); }
};

TEST_F(FlipAndFind, IsPlayedByTapsAndDragsToTheNextBoardAndEndsWhenTheTimeRunsOut) {
    Enter("flip_and_find", 3);
    Step(1.2f);
    SaveShot("flip_3");
    for (int copy = 0; copy < 3; ++copy) PlaceOne();
    SaveShot("flip_placed");
    Step(0.4f);
    EXPECT_TRUE(ShowsText("恭喜过关！"));
    // Behind the panel the cards take no taps.
    ZLYDragAndDrop* covered = nullptr;
    // The loop keeps the last match, and any would do: the three cells that were opened lie on the
    // drop area, so the six left on the board are covered.
    for (const auto& cell : Game().cells())
        if (cell->node().active() && !cell->isMoved) covered = cell.get();
    ASSERT_TRUE(covered);
    Tap(covered->node());
    Step(0.1f);
    EXPECT_FALSE(covered->uncovered());
    PressLevelButton();
    Step(1.2f);
    EXPECT_EQ(Game().level().size, 4);
    EXPECT_EQ(Game().targetText->text, "x4");
    PlaceOne();
    SaveShot("flip_4");
    // One of the four copies needed is placed, so the level stays open until its 30 seconds run
    // out; 31 leaves a margin.
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 31));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 0);
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 0);
}

TEST_F(FlipAndFind, OverTheGratingsTheBackdropStepsAside) {
    Enter("flip_and_find", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("flip_4_stimulation");
}

TEST_F(FlipAndFind, InSimultaneousVisionEachCardShowsToOneEyeAndTheTargetToBoth) {
    Enter("flip_and_find", 0);
    Step(0.5f);
    SaveShot("flip_0");
    std::map<SteroSide, std::vector<Node>> covers;
    for (const auto& cell : Game().cells()) {
        if (!cell->node().active()) continue;
        const auto& cover = cell->cover.Get<Stero2D>();
        // Both parts belong to the same eye, or a card would change eyes when it is uncovered.
        EXPECT_EQ(cell->picture.Get<Stero2D>().steroSide, cover.steroSide);
        covers[cover.steroSide].push_back(cell->cover);
    }
    // Exactly two groups: a third would mean that some card has neither Left nor Right as its
    // side.
    ASSERT_EQ(covers.size(), 2u) << "nine cards, all for one eye";
    // Channel 0 is what the left side's cards appear in and channel 2 the right's. Each group must
    // show in its own and be wholly absent from the other.
    EXPECT_GT(SeenIn(covers[SteroSide::Left], 0).size.x, 0);
    EXPECT_EQ(SeenIn(covers[SteroSide::Left], 2).size.x, 0);
    EXPECT_EQ(SeenIn(covers[SteroSide::Right], 0).size.x, 0);
    EXPECT_GT(SeenIn(covers[SteroSide::Right], 2).size.x, 0);
    for (const Node node : {Game().targetText->node(), Game().targetImage->node(), Game().dropArea.Find("Hint")}) {
        EXPECT_GT(SeenIn({node}, 0).size.x, 0) << node.name();
        EXPECT_GT(SeenIn({node}, 2).size.x, 0) << node.name();
    }
}

TEST_F(FlipAndFind, InStereopsisEachCardHasItsOwnDisparity) {
    Enter("flip_and_find", 2);
    Step(1.2f);
    PlaceOne();
    SaveShot("flip_2");
    std::set<float> depths;
    for (const auto& cell : Game().cells()) {
        // The placed card is still active and is checked with the rest, so it must keep its
        // disparity on the drop area.
        if (!cell->node().active()) continue;
        const auto& cover = cell->cover.Get<Stero2D>();
        EXPECT_EQ(cover.steroSide, SteroSide::Both);
        EXPECT_LT(cover.offset, 0);
        EXPECT_EQ(cell->picture.Get<Stero2D>().offset, cover.offset);
        depths.insert(cover.offset);
    }
    // The set drops equal offsets, so this asks for at least four different depths and lets some
    // cards share one.
    EXPECT_GT(depths.size(), 3u);
}

class FlipAndFindLooks : public FlipAndFind, public testing::WithParamInterface<ScreenCase> {
protected:
    // The constructor runs before the fixture's SetUp, so size and language are chosen before a
    // test enters the game.
    FlipAndFindLooks() {
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

TEST_P(FlipAndFindLooks, TheBoardTheTargetAndTheBasketKeepClearOfTheFrame) {
    Enter("flip_and_find", GetParam().stage);
    Step(1.2f);
    // Opens a target so that the picture saved below shows an uncovered card among the covered
    // ones.
    Tap(Target()->node());
    Step(0.2f);
    ExpectClearOfTheFrame({Game().tableTrans, Game().dropArea});
    // The target stands in the frame's row of slots.
    EXPECT_EQ(Game().targetImage->node().parent().parent(), QZController::UI->LeftTop);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Find" : "找出"));
    SaveShot("flip_look");
}

INSTANTIATE_TEST_SUITE_P(Screens, FlipAndFindLooks, ScreensOf(3, 0), NameOfScreen);

}  // namespace
}  // namespace orvanta::flip_and_find
