/*
 * Tests the tangram at three levels: the lattice rules on their own, the scene in a test world,
 * and the whole app through its screens. The rule tests share one known good figure and spoil it
 * piece by piece. The world and app tests play by real pointer input, mostly with moves taken from
 * the game's registered bot, and then read the game's state and what the player is shown. The
 * scene has to be opened or entered before the game object, its pieces or the bot's moves can be
 * used.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "tangram_game.h"
#include "tests/support/app_test.h"
#include "tests/support/world_test.h"

namespace orvanta::tangram {
namespace {

Figure FigureOf(std::array<Placement, kPieces> pieces) { return {"test", "bird", pieces}; }

/// The classic square, cut into the seven pieces.
/// The tray's width and height in units of the lattice: 470 by 800 canvas units.
constexpr float kTrayWidth = 5.875f;

// Entries follow the order of kShapes, each with its lower left and its turn. The figure spans 0
// to 4 both ways, so its middle is (2, 2), and the 16 unit squares are filled exactly; moving any
// one piece leaves a hole.
const Figure kSquare =
    FigureOf({{{{0, 0}, 0}, {{0, 0}, 3}, {{2, 2}, 2}, {{3, 0}, 1}, {{1, 2}, 2}, {{2, 1}, 0}, {{0, 3}, 4}}});

TEST(TangramRules, FiguresWithOverlapsGapsOrTurnsThatDoNotExistAreRefused) {
    // `piece` counts from 0 as in the array, while the messages count from 1.
    struct Case {
        int piece;
        Placement moved;
        std::string fault;
    };
    // The medium triangle, turned the wrong way in its corner, is laid before the second small
    // one, so the fault names piece 5, the later of the two, and not the piece that was moved.
    for (const auto& [piece, moved, fault] : {Case{2, {{2, 2}, 0}, "piece 5 overlaps another"},
                                              {5, {{9, 9}, 0}, "the pieces fall apart into more than one shape"},
                                              {5, {{2, 1}, 1}, "piece 6 has no turn 1"},
                                              {6, {{0, 3}, 8}, "piece 7 has no turn 8"},
                                              // Corner to corner is not side by side.
                                              {2, {{4, 4}, 0}, "the pieces fall apart into more than one shape"}}) {
        // A fresh copy for each case, so that only one piece is out of place at a time.
        Figure figure = kSquare;
        figure.pieces[piece] = moved;
        EXPECT_EQ(FaultOf(figure), fault) << piece;
    }
    // Laid out in a row, the seven pieces reach past the board, over the tray.
    const Figure wide =
        FigureOf({{{{-3, 4}, 0}, {{-6, 2}, 2}, {{4, -1}, 0}, {{3, 0}, 1}, {{1, 2}, 2}, {{2, 1}, 0}, {{0, 3}, 4}}});
    // The large triangle at x = -6 and the medium one ending at x = 6 make the 12 units. The
    // pieces still hang together, so the check gets as far as the size.
    EXPECT_EQ((wide.high() - wide.low()).x, 12);
    EXPECT_EQ(FaultOf(wide), "the figure is wider or taller than its board");
    Figure onTheBoard = wide;
    onTheBoard.pieces[2] = {{2, 2}, 2};
    // With the medium triangle back in the square the right edge is at 4, and -6 to 4 is exactly
    // the 10 units allowed: the limit itself passes.
    EXPECT_EQ((onTheBoard.high() - onTheBoard.low()).x, kBoardSide);
    EXPECT_EQ(FaultOf(onTheBoard), std::nullopt);
}

TEST(TangramRules, TurnsKeepEachShapesCornersOnTheLatticeAndItsBoundsAtTheOrigin) {
    EXPECT_EQ(Corners(Shape::Large, 1), (std::vector<Int2>{{2, 0}, {2, 4}, {0, 2}}));
    // Turn 4 is the mirror alone: (0,0), (2,0), (3,1), (1,1) become (0,0), (-2,0), (-3,1), (-1,1),
    // and 3 is added to each x. The order of the corners is kept, so the outline now runs
    // clockwise.
    EXPECT_EQ(Corners(Shape::Parallelogram, 4), (std::vector<Int2>{{3, 0}, {1, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(Extent(Shape::Parallelogram, 5), Int2(1, 3));
    EXPECT_EQ(Extent(Shape::Small, 2), Int2(2, 1));
    // The piece's bounds are 4 by 2 from the origin, with their middle at (2, 1), one unit below
    // the figure's middle at (2, 2). Halves are exact in floats, so equality is a fair test.
    EXPECT_EQ(kSquare.CentreOf(0), Vec2(0, -1));
    EXPECT_EQ(kSquare.CentreOf(5), Vec2(1, 0));
}

TEST(TangramRules, AWinAddsAPointForEachWholeThirtySecondsLeftAndOneMore) {
    // The pairs sit on both sides of each step: 60 / 30 + 1 is 3, while 59 / 30 + 1 is 2 because
    // the division drops the rest. A win on the last second still earns 1.
    for (const auto& [left, bonus] : {std::pair{90, 4}, {60, 3}, {89, 3}, {59, 2}, {30, 2}, {29, 1}, {0, 1}})
        EXPECT_EQ(WinBonus(left), bonus) << left;
}

TEST(TangramRules, APieceSnapsOnlyBelowThreeTenthsOfAUnit) {
    EXPECT_TRUE(Snaps(0.29f));
    EXPECT_FALSE(Snaps(0.3f));
    EXPECT_FALSE(Snaps(0.31f));
}

// Plays the scene in a test world. The helpers look the game up anew at each call and dereference
// the result, so a test calls Open first.
class TangramWorld : public GameWorldTest {
protected:
    /// Each test starts with no best score on the device.
    TangramWorld() { Preferences::DeleteKey(kTopScoreKey); }
    static TangramSplicingManager& Game() { return *World::Find<TangramSplicingManager>(); }
    static Vec2 Middle(Node node) { return ScreenRect(node).center(); }
    // Presses, moves in six equal steps and releases, with a frame run after each event so that
    // the game handles them one at a time. The last step lands exactly on `to`, where the button
    // is let go.
    static void DragTo(Vec2 from, Vec2 to) {
        PostInput(input_event::MouseButton{0, true, from});
        RunFrames(1);
        for (int step = 1; step <= 6; ++step) {
            PostInput(input_event::MouseMove{Lerp(from, to, step / 6.0f)});
            RunFrames(1);
        }
        PostInput(input_event::MouseButton{0, false, to});
        RunFrames(1);
    }
    /// Drops piece `index` at an offset from its place, in canvas units.
    static void DropNear(int index, Vec2 offset) {
        // `target` is in the coordinates of the piece's parent, so the offset is added there, in
        // canvas units, before the sum is turned into a screen point.
        TangramSloicingDramItem& piece = Game().Piece(index);
        DragTo(Middle(piece.node()), LocalToScreen(piece.node().parent(), piece.target + offset));
    }
    void BuildWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("tangram");
        // Seven good drops are enough, and the win ends `playing`. The limit of 20 stops the loop
        // when pieces keep being refused, and the caller's check for the level panel then fails.
        // Asking for `playing` before each move also matters because the bot has no move to give
        // once play has stopped.
        for (int move = 0; move < 20 && Game().playing(); ++move) {
            const kit::BotMove next = bot().value();
            DragTo(next.from, next.to);
        }
    }
};

TEST_F(TangramWorld, EveryFigureOfTheFileIsTheSevenPiecesSideBySideWithoutOverlap) {
    Open("tangram");
    const auto figures = kFigures.Load();
    EXPECT_GE(figures.size(), 6u);  // and more, one after another
    for (const Figure& figure : figures) EXPECT_EQ(FaultOf(figure), std::nullopt) << figure.name;
    EXPECT_EQ(FaultOf(kSquare), std::nullopt);
}

TEST_F(TangramWorld, AFigureWhoseCardShowsAPictureThatTheBundleLacksIsRefusedNamingTheFile) {
    Open("tangram");
    std::vector<Figure> figures = kFigures.Load();
    ASSERT_GE(figures.size(), 2u);
    EXPECT_NO_THROW(CheckCardPictures(figures));
    for (const char* wrong : {"no-such-picture", "mountain-cableway"}) {
        // Index 1 is the second figure, hence "level 2" in the message. The first figure stays
        // good, which shows that the check goes on past it and counts from 1.
        figures[1].emoji = wrong;
        try {
            CheckCardPictures(figures);
            ADD_FAILURE() << wrong;
        } catch (const kit::LevelError& error) {
            EXPECT_EQ(error.asset, "levels/figures");
            EXPECT_THAT(error.what(), testing::StartsWith("levels/figures: level 2: ")) << wrong;
        }
    }
}

TEST_F(TangramWorld, TheTrayHoldsThePiecesOfEveryFigureInRowsThatDoNotOverlap) {
    Open("tangram");
    for (const Figure& figure : kFigures.Load()) {
        const Tray tray = PackTray(figure, kTrayWidth, 0.3f);
        // Ten units at 80 canvas units each are the 800 that the tray has between its insets.
        EXPECT_LE(tray.height, 10.0f) << figure.name;
        for (int a = 0; a < kPieces; ++a) {
            const Vec2 sizeA(Extent(kShapes[a], figure.pieces[a].turn));
            EXPECT_LE(tray.middles[a].x + sizeA.x / 2, kTrayWidth) << figure.name;
            for (int b = a + 1; b < kPieces; ++b) {
                const Vec2 sizeB(Extent(kShapes[b], figure.pieces[b].turn));
                // The clear space between the two bounds on each axis, negative where they
                // overlap. Space on one axis is enough: pieces of one row are apart in x, pieces
                // of different rows in y. The limit is 0.29 and not 0.3 to allow for float
                // rounding.
                const Vec2 apart = glm::abs(tray.middles[a] - tray.middles[b]) - (sizeA + sizeB) / 2.0f;
                EXPECT_TRUE(apart.x >= 0.29f || apart.y >= 0.29f) << figure.name << " " << a << " " << b;
            }
        }
    }
}

TEST_F(TangramWorld, EveryFigureIsBuiltByPlacingItsSevenPiecesAndEachScoresByTheTimeLeft) {
    Open("tangram");
    const int figures = static_cast<int>(Game().levelObjs.size());
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().levelText->text, "第1关");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    int total = 0;
    for (int level = 0; level < figures; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Game().level(), level);
        EXPECT_TRUE(Game().levelObj().active());
        // Collected before the build, because the win moves the level index on at once and
        // Game().Piece would then no longer look in the figure just built.
        std::vector<TangramSloicingDramItem*> pieces;
        for (int i = 0; i < kPieces; ++i) pieces.push_back(&Game().Piece(i));
        BuildWithTheBot();
        ASSERT_TRUE(play.levelPanel);
        for (const TangramSloicingDramItem* piece : pieces) {
            EXPECT_TRUE(piece->placed());
            EXPECT_EQ(piece->node().anchoredPosition(), piece->checkTransform.anchoredPosition());
        }
        // Only 90 / 30 + 1 gives 4; at 89 seconds the bonus is already 3. The bot's drags take a
        // few frames each, so the clock must still stand at 90 when the last piece lands.
        total += 4;  // built within its first 30 seconds
        EXPECT_EQ(play.result, total);
        EXPECT_EQ(play.levelPanel->button, "闯下一关");
        const int best = kit::Play::Best(kTopScoreKey);
        EXPECT_EQ(play.levelPanel->message,
                  fmt::format("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", level + 1, total, best));
        // The fixture deleted the stored best, so the first win sets it to its own score.
        if (level == 0) {
            EXPECT_EQ(best, 4);
        }
        // The panel's button runs InitLevel, which shows the next figure, puts its pieces back in
        // the tray and starts the clock again. After the last figure it also brings the index back
        // to 0.
        play.PressPanelButton();
        EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    }
    // After the last figure the first comes again, with its pieces back in the tray and the score kept.
    EXPECT_EQ(Game().level(), 0);
    EXPECT_FALSE(Game().levelObjs.back().active());
    for (int i = 0; i < kPieces; ++i) {
        EXPECT_FALSE(Game().Piece(i).placed());
        EXPECT_EQ(Game().Piece(i).node().anchoredPosition(), Game().Piece(i).initiaPos);
    }
    EXPECT_EQ(play.result, total);
    // Building the first figure a second time shows that its pieces, which stopped taking the
    // pointer when they were placed, can be dragged again.
    BuildWithTheBot();
    EXPECT_TRUE(play.levelPanel);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(TangramWorld, APieceSnapsJustInsideItsReachAndOtherwiseGoesBackWithTheWrongSound) {
    Open("tangram");
    // 0.3 world units at 108 canvas units each are 32.4. The drops below fall at about 33.7, just
    // outside, and 31.1, just inside.
    constexpr float kReach = kSnapWorldUnits * kCanvasUnitsPerWorldUnit;
    // The result is thrown away so that sounds from the opening of the scene are not taken for
    // those of the drops.
    Audio::TakeStarted();
    DropNear(0, {kReach * 1.04f, 0});
    EXPECT_FALSE(Game().Piece(0).placed());
    EXPECT_EQ(Game().Piece(0).node().anchoredPosition(), Game().Piece(0).initiaPos);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/wrong"));
    // Far from any place it is a wrong drop too.
    DragTo(Middle(Game().Piece(3).node()), Middle(Game().Piece(3).node()) + Vec2{0, 40});
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/wrong"));
    EXPECT_EQ(Game().placedCount(), 0);

    DropNear(0, {0, kReach * 0.96f});
    EXPECT_TRUE(Game().Piece(0).placed());
    // The piece was let go about 31 units off but lies exactly on its outline, so a snap moves it
    // the rest of the way.
    EXPECT_EQ(Game().Piece(0).node().anchoredPosition(), Game().Outline(0).anchoredPosition());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/correct"));
    EXPECT_EQ(Game().placedCount(), 1);
    // A placed piece stays.
    DragTo(Middle(Game().Piece(0).node()), Middle(Game().Piece(0).node()) - Vec2{300, 0});
    EXPECT_EQ(Game().Piece(0).node().anchoredPosition(), Game().Outline(0).anchoredPosition());
    EXPECT_EQ(Game().placedCount(), 1);
}

TEST_F(TangramWorld, APieceOnThePlaceOfItsTwinGoesBack) {
    Open("tangram");
    // Pieces 0 and 1 are the large triangles, 3 and 4 the small ones. A piece knows only the
    // target at its own index, so the place of an equal shape counts as a miss.
    for (const auto& [piece, twin] : {std::pair{1, 0}, {4, 3}}) {
        TangramSloicingDramItem& item = Game().Piece(piece);
        DragTo(Middle(item.node()), Middle(Game().Outline(twin)));
        EXPECT_FALSE(item.placed());
        EXPECT_EQ(item.node().anchoredPosition(), item.initiaPos);
    }
    EXPECT_EQ(Game().placedCount(), 0);
}

TEST_F(TangramWorld, NinetySecondsRunOutIntoTheGameOverAndTheBestIsKept) {
    Open("tangram");
    BuildWithTheBot();
    play.PressPanelButton();
    // One piece in place on the second figure: a level left unfinished adds nothing, so the score
    // below is still the 4 of the first win.
    DropNear(2, {});
    RunSeconds(89.5f);
    EXPECT_EQ(play.gameOvers, 0);
    // Less than half a second is left, yet the clock shows 1, so it rounds up and reaches 0 only
    // when the time is gone.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 4);
    EXPECT_EQ(kit::Play::Best(kTopScoreKey), 4);
    EXPECT_FALSE(Game().playing());
    // More time after the end must not report the game over a second time.
    RunSeconds(5);
    EXPECT_EQ(play.gameOvers, 1);
}

class Tangram : public AppTest {
protected:
    static TangramSplicingManager& Game() { return The<TangramSplicingManager>(); }
    // Carries on from whatever earlier drags have left, since the bot picks the first piece that
    // is not yet placed. It ends as soon as the figure is won, or after 20 moves.
    void BuildByDrags() {
        const kit::Bot& bot = *kit::BotOf("tangram");
        for (int move = 0; move < 20 && Game().playing(); ++move) {
            const kit::BotMove next = bot().value();
            Drag(next.from, next.to, 0.15f);
        }
        Step(0.3f);
    }
};

TEST_F(Tangram, TwoFiguresAreBuiltByDragsForAScoreAndTheTimeEndsTheGame) {
    Enter("tangram", 0);
    Step(0.5f);
    // In simultaneous vision pieces and places alternate between the eyes, the card is the left eye's and its
    // picture the right eye's.
    for (int i = 0; i < kPieces; ++i) {
        EXPECT_EQ(Game().Piece(i).node().Get<Stero2D>().steroSide, i % 2 ? SteroSide::Right : SteroSide::Left);
        EXPECT_EQ(Game().Outline(i).Get<Stero2D>().steroSide, i % 2 ? SteroSide::Right : SteroSide::Left);
    }
    EXPECT_EQ(Game().levelObj().ChildAt(2).Get<Stero2D>().steroSide, SteroSide::Left);
    EXPECT_EQ(Game().levelObj().ChildAt(2).ChildAt(0).Get<Stero2D>().steroSide, SteroSide::Right);
    SaveShot("tangram_start_0");
    Drag(ScreenPointOf(Game().Piece(0).node()), ScreenPointOf(Game().Outline(0)), 0.2f);
    Drag(ScreenPointOf(Game().Piece(2).node()), ScreenPointOf(Game().Outline(2)) + Vec2{0, 120}, 0.2f);
    SaveShot("tangram_play_0");
    // A fatal failure inside a helper only leaves the helper; the macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(BuildByDrags());
    EXPECT_TRUE(ShowsText("恭喜闯关成功"));
    EXPECT_EQ(Score(), 3);  // built with 60 to 89 seconds left
    SaveShot("tangram_won_0");
    PressLevelButton();
    Step(0.5f);
    EXPECT_EQ(Game().level(), 1);
    ASSERT_NO_FATAL_FAILURE(BuildByDrags());
    EXPECT_EQ(Score(), 6);
    PressLevelButton();
    // The third figure is left alone, and 92 is a little more than the 90 seconds that a level
    // lasts.
    ASSERT_TRUE(StepUntil([] { return !ClockRuns(); }, 92));
    EXPECT_TRUE(ShowsText("游戏结束"));
    SaveShot("tangram_over_0");
    Leave();
    // Two wins and the loss after them belong to one game, so leaving yields a single record.
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

class TangramScreens : public Tangram, public testing::WithParamInterface<int> {
protected:
    // The parameter holds two choices: odd values take the 4:3 screen and even ones 16:9, while 2
    // and 3 switch to English. Both are set in the constructor, before a test enters the game.
    TangramScreens() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

// On a scaled canvas too the piece stays under the finger, so a drag from its middle to its place's lands there.
TEST_P(TangramScreens, APieceFollowsTheFingerOntoItsPlaceAndTheWholeBoardIsOnScreen) {
    Enter("tangram", GetParam() == 3 ? 2 : 3);
    Step(0.5f);
    SaveShot("tangram_start");
    const Vec2 screen = Vec2(options.size.value());
    // The 4:3 screen is the tight case: its canvas reaches 720 units to each side, the tray begins
    // at -710 and the board ends at 700. Only the left and right edges are checked.
    for (const Node part : {Game().levelObj().ChildAt(1).ChildAt(0), Game().Outline(0)}) {
        const Rect rect = ScreenRect(part);
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.min.x + rect.size.x, screen.x);
    }
    Drag(ScreenPointOf(Game().Piece(0).node()), ScreenPointOf(Game().Outline(0)), 0.2f);
    EXPECT_TRUE(Game().Piece(0).placed());
    Drag(ScreenPointOf(Game().Piece(5).node()), ScreenPointOf(Game().Outline(5)), 0.2f);
    // Holds the piece down away from its place so that the picture shows it in the hand; the
    // release comes after the shot.
    PointerDown(ScreenPointOf(Game().Piece(6).node()));
    PointerMove(ScreenPointOf(Game().Outline(6)) + Vec2{60, 80});
    Step(0.1f);
    SaveShot("tangram_play");
    PointerUp(ScreenPointOf(Game().Outline(6)) + Vec2{60, 80});
}

// Indexed by the test parameter, so the order must match the choices made in TangramScreens, and
// there must be a name for each value of the range.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stereopsis"};
INSTANTIATE_TEST_SUITE_P(Screens, TangramScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::tangram
