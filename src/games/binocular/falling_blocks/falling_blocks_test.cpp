/*
 * Tests the well's rules on their own, then plays three variants of the scene from the first piece
 * to the loss. A greedy player tries placements on copies of the well and steers the real piece to
 * the tidiest. Further tests read screenshots to check which eye sees a piece and how strongly,
 * follow the contrast over landings, and check the background stripes.
 */
#include "blocks_game.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "games/kit/gratings.h"
#include "stereo/stereo_controller.h"
#include "tests/support/app_test.h"

namespace orvanta::falling_blocks {
namespace {

constexpr int kBar = 0, kSquare = 6;

TEST(Well, FullRowsGoAndWhatLiesAboveComesDown) {
    Well well(4);
    const Piece upright = Piece::OfShape(kBar).Turned();
    // The upright bars fill columns 0 and 1 in rows 0 to 3. The square then completes rows 0 and
    // 1.
    for (int column : {0, 1}) EXPECT_TRUE(well.Land(upright.Moved({column, 2})).empty());
    // Both rows are reported as 0, because the second has come down by the time it is removed. Two
    // rows of the bars remain.
    EXPECT_EQ(well.Land(Piece::OfShape(kSquare).Moved({2, 0})), (std::vector{0, 0}));
    EXPECT_EQ(well.height(), 2);

    // Column 1 is still taken up to row 1, which the bar's lowest cell would hit. The next bar
    // stands in column 4, outside a well four wide.
    EXPECT_FALSE(well.Fits(upright.Moved({1, 3})));
    EXPECT_FALSE(well.Fits(upright.Moved({4, 5})));
    EXPECT_TRUE(well.Fits(upright.Moved({2, 21})));
    EXPECT_FALSE(well.Fits(upright.Moved({2, 22})));  // a turn out of the top
}

class FallingBlocks : public AppTest {
protected:
    FallingBlocks() { options.size = Int2{1600, 900}; }

    static BlocksGame& Game() { return The<BlocksGame>(); }

    /// Low is good: the heights of the blocks, and much more for each hole below one.
    static int Untidiness(const Well& well) {
        int sum = 0;
        for (int x = 0; x < well.columns(); ++x) {
            bool covered = false;
            for (int y = well.height() - 1; y >= 0; --y) {
                covered |= well.IsTaken({x, y});
                sum += well.IsTaken({x, y}) ? y + 1 : covered * 12;
            }
        }
        return sum;
    }

    void AwaitPiece() {
        ASSERT_TRUE(StepUntil([] { return Game().fallingPiece().has_value(); }));
    }

    void Drop() {
        // After two presses the piece falls a row per frame.
        PressKey(Key::Down);
        PressKey(Key::Down);
        ASSERT_TRUE(StepUntil([] { return !Game().fallingPiece(); }));
    }

    /// Steers the next piece to the tidiest place with the on-screen arrows.
    void PlayWell() {
        AwaitPiece();
        std::tuple best{INT_MAX, 0, 0};
        Piece turned = *Game().fallingPiece();
        for (int turns = 0; turns < 4; ++turns, turned = turned.Turned())
            for (int shift = -4; shift < 11; ++shift) {
                // Each trial lands on a fresh copy, so the game's own well stays untouched.
                Well well = Game().well();
                Piece piece = turned.Moved({shift, 0});
                if (!well.Fits(piece)) continue;
                while (well.Fits(piece.Moved({0, -1}))) piece = piece.Moved({0, -1});
                well.Land(piece);
                // Equal results go to fewer turns, then to the leftmost shift.
                best = std::min(best, {Untidiness(well), turns, shift});
            }
        const auto [untidiness, turns, shift] = best;
        for (int i = 0; i < turns; ++i) PressKey(Key::Up);
        for (int i = 0; i < std::abs(shift); ++i) Tap(shift < 0 ? "GameUI/ArrowPad/Left" : "GameUI/ArrowPad/Right");
        Drop();
    }

    void PlayUntil(int score) {
        // The limit on pieces ends a run that doesn't score, and the assertion then fails it.
        for (int pieces = 0; pieces < 60 && Score() < score; ++pieces) PlayWell();
        ASSERT_GE(Score(), score);
    }
};

struct EveryVariant : FallingBlocks, testing::WithParamInterface<const char*> {};

TEST_P(EveryVariant, IsPlayedToAScoreAndToItsEnd) {
    Enter(GetParam());
    constexpr const char* kRule = "排满一行就能消除";
    if (GetParam() == std::string("rhs_blocks")) {
        EXPECT_FALSE(FindControl("Rules"));
    } else {
        // The first tap opens the card and the second closes it.
        for (const bool shown : {true, false}) {
            Tap("Rules");
            EXPECT_EQ(ShowsText(kRule), shown);
        }
    }
    PlayUntil(200);
    PlayWell();
    Step(3);
    SaveShot(GetParam());

    const Int2 before = Game().fallingPiece()->pivot;
    Tap("Pause");
    // At 0.8 seconds a row the piece would fall three rows in this time if the pause didn't hold
    // it.
    Step(3);
    SaveShot("blocks_menu");
    Tap("Start");
    EXPECT_EQ(Game().fallingPiece()->pivot, before);

    // Unsteered pieces pile up under the place where they appear, until the loss sets isPause.
    for (int pieces = 0; pieces < 40 && !Game().isPause; ++pieces) AwaitPiece(), Drop();
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！")) << "a full well is a loss, with points";
    // The score is read before leaving, to be compared with the stored record.
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
    // Only tss_blocks is expected to store a best score. For the other two the preference still
    // reads 0.
    EXPECT_EQ(Preferences::GetInt("HighScore"), GetParam() == std::string("tss_blocks") ? score : 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, EveryVariant, testing::Values("tss_blocks", "rhs_blocks", "sjcj_blocks"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FallingBlocks, EachPieceShowsToOneEyeAndTheStrongEyeGetsItAtHalfStrength) {
    server().AddCheck("simultaneousvisioncheck", "左眼被抑制", "对比度:0.5");
    Enter("tss_blocks");
    // How much a falling block takes from the ground's red, which the left eye sees, and from its blue.
    const auto ink = [this] {
        AwaitPiece();
        // Lets the piece fall about three rows before its colour is read.
        Step(2.5f);
        const Vec2 at = ScreenPointOf(Game().blockHolder.ToWorld({Game().fallingPiece()->pivot, 0}));
        const Pixel pixel = Shot().At(at.x, at.y);
        return Int2{255 - pixel.r, 255 - pixel.b};
    };
    Int2 strongest;
    // The product stays 0 until a piece has been seen for each eye. Eight pieces are the limit.
    for (int pieces = 0; pieces < 8 && strongest.x * strongest.y == 0; ++pieces) {
        const Int2 taken = ink();
        // Exactly one of the two channels may be darkened, or the piece would show to both eyes or
        // to none.
        EXPECT_TRUE((taken.x == 0) != (taken.y == 0));
        strongest = glm::max(strongest, taken);
        Drop();
    }
    EXPECT_GT(strongest.x, 150);
    // The recorded contrast of 0.5 halves what the right eye gets: 200 in red goes with about 100
    // in blue.
    EXPECT_NEAR(strongest.y, strongest.x / 2, 2);

    Tap("Pause");
    Step(0.5f);
    Tap("Restart");
    PlayUntil(300);
    // With 300 points the contrast has gone up by one step of 0.05.
    EXPECT_FLOAT_EQ(AlphaManager::Alpha, 0.55f);
}

TEST_F(FallingBlocks, FifteenLandingsWithoutARowLowerTheContrastAndNoKeyIsLost) {
    server().AddCheck("simultaneousvisioncheck", "左眼被抑制", "对比度:0.5");
    Enter("tss_blocks");
    for (int piece = 0; piece < 15; ++piece) {
        AwaitPiece();
        StepFrames(piece % 6);  // meets the stick's polling in every phase
        // Shifts of 0, 4 and 8 columns spread the fifteen pieces over three stacks of five.
        const int shift = piece % 3 * 4;
        for (int i = 0; i < shift; ++i) PressKey(Key::Right);
        // A single lost key press would leave the pivot short of this column.
        ASSERT_EQ(Game().fallingPiece()->pivot.x, 4 + shift);
        // Checked before each drop, so the contrast may not fall until the fifteenth landing.
        EXPECT_EQ(AlphaManager::Alpha, 0.5f);
        Drop();
    }
    EXPECT_FLOAT_EQ(AlphaManager::Alpha, 0.45f);
}

TEST_F(FallingBlocks, TheStripesNameTheirWidthAndTakeTheirStrength) {
    Enter("sjcj_blocks");
    auto& gratings = The<kit::Gratings>();
    SteroController::bandWidth = 40;
    // The new width reaches the caption and the material in the next frame.
    StepFrames(1);
    EXPECT_TRUE(ShowsText("E值是40"));
    EXPECT_EQ(gratings.node().Get<Image>().material->GetFloat("_E"), 40);

    // The tones of the screen's left margin, beside the well, between the rules button and the caption.
    const auto tones = [] {
        // Samples every fourth pixel and keeps the distinct sums of red and green. Stripes give
        // several sums, an even ground just one.
        const Bitmap shot = Shot();
        std::set<int> seen;
        for (int y = shot.height() * 3 / 10; y < shot.height() / 2; y += 4)
            for (int x = 0; x < shot.width() / 12; x += 4) seen.insert(shot.At(x, y).r + shot.At(x, y).g);
        return seen;
    };
    EXPECT_GT(tones().size(), 1u);
    // At strength 0 the stripes must vanish into a single tone.
    gratings.ShaderValue = 0;
    StepFrames(1);
    EXPECT_EQ(tones().size(), 1u);
}

}  // namespace
}  // namespace orvanta::falling_blocks
