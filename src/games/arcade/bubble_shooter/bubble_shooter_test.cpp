/*
 * Checks the board's rules on bare boards first, then the level reader, then the running game
 * through taps and screenshots. Bare boards come from BoardOf and are played with Shoot, which
 * repeats the Fly and Park sequence without a scene. BestAngle is the automatic player built on
 * it, used both to clear whole levels and to choose the shots that Begin and Fire make in the app.
 */
#include "engine/assets/text_asset.h"
#include "engine/platform/preferences.h"
#include "games/kit/level_file.h"
#include "shooter_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"

namespace orvanta::bubble_shooter {
namespace {

using enum BubbleType;
using State = PPLBubbleManager::State;

// A digit n in a row lays the colour numbered n + 1, and a dash leaves the cell empty.
Board BoardOf(const LevelData& level) { return Dealer(Random(), false).LayOut(level); }

// The angle has to climb: the loop ends only at the ceiling or at a bubble. The result is empty
// when the shot rests below the line.
std::optional<Parking> Shoot(Board& board, float angle, BubbleType type) {
    Shot shot{.direction = Heading(angle)};
    while (!shot.final) shot = board.Fly(shot, Time::kFrame);
    return board.Park(shot.position, type);
}

/// The angle that scores most, or else that parks highest beside the shot's own kind.
float BestAngle(const Board& board, BubbleType type) {
    // Stays at straight up if every angle loses. Pairs compare by worth first, so equal worths go
    // to the larger angle.
    std::pair best{INT_MIN, 90.f};
    for (float angle = 24; angle < 160; angle += 4) {
        Board after = board;
        const auto parking = Shoot(after, angle, type);
        if (!parking || after.lost()) continue;
        // A burst of three is worth at least 300 - 14. Without a burst, a matching neighbour adds
        // 20, which outweighs the 14 that the lowest row can cost, so making a pair beats any lone
        // place.
        int worth = parking->points() * 10 - parking->cell.row;
        for (Cell cell : parking->cell.neighbours()) worth += after.At(cell) == type ? 20 : 0;
        best = std::max(best, {worth, angle});
    }
    return best.second;
}

TEST(BubbleBoard, ThreeBurstAndTakeAlongWhatHungFromThem) {
    Board board = BoardOf({"--00---1", "-2", "-2"});
    Board other = board;
    // Only a pair with the bubble at {0, 7}, one short of a burst.
    EXPECT_TRUE(other.Park(other.IndexToPosition({0, 6}), Color2)->burst.empty());

    const auto parking = Shoot(board, 88, Color1);
    EXPECT_EQ(parking->burst.size(), 3u);
    // Three burst at 10 each, and the two bubbles that hung below {0, 2} fall at 20 each.
    EXPECT_EQ(parking->points(), 70);
    EXPECT_EQ(board.Occupied(), (std::vector{Cell{0, 7}}));
}

TEST(BubbleBoard, ShotsStayBetweenTheWallsAndParkInAFreeCellThatHangs) {
    const Board board = BoardOf({"01--2301", "2---301", "3-----23", "0-----1"});
    for (float angle = kMinAngle; angle <= kMaxAngle; ++angle) {
        Shot shot{.direction = Heading(angle)};
        while (!(shot = board.Fly(shot, Time::kFrame)).final) ASSERT_LE(std::abs(shot.position.x), kRight - kRadius);
        Board after = board;
        // Color8 is not on this board, so nothing bursts and the shot must still be in its cell
        // afterwards.
        const Cell cell = after.Park(shot.position, Color8)->cell;
        EXPECT_TRUE(cell.valid() && board.At(cell) == None && after.At(cell) == Color8) << angle;
    }
    Board after = board;
    // The point lies in the taken cell {0, 1}. Of its free neighbours {0, 2} is about 49 units
    // away and {1, 1} about 53, so the nearer one wins.
    EXPECT_EQ(after.Park(board.IndexToPosition({0, 1}) + Vec2{5, 1}, Color8)->cell, (Cell{0, 2}));
}

TEST(BubbleBoard, EveryFourthShotLowersTheCeilingUntilABubbleCrossesTheLine) {
    Board board = BoardOf({"0", "1", "0", "1", "0", "1", "0", "1", "0", "1"});
    for (int shot = 1; shot <= 24; ++shot) {
        EXPECT_FALSE(board.lost());
        // Every third shot completes a burst in columns 5 to 7, so row 0 has room again and the
        // column at the left is never touched. After 24 shots the ceiling is six rows down, and
        // the bubble in row 9 reaches the line.
        board.Park(board.IndexToPosition({0, 5 + (shot - 1) % 3}), Color5);
        EXPECT_NEAR(board.top(), 354.3576f - shot / 4 * 46.76537f, 0.001f);
    }
    EXPECT_TRUE(board.lost());
    EXPECT_FALSE(board.Park(board.IndexToPosition({9, 4}), Color5));
}

TEST(BubbleLevels, AreReadUpToADamagedOne) {
    // Ten rows with mixed line ends. The ninth digit of the first row and the eighth of the
    // second, an odd one, do not fit, which leaves 8 + 7 = 15 bubbles.
    const std::string level = " 0 1 2 3 4 5 6 7 0\r\n77777777\r-\n-\n-\n-\n-\n-\n-\n-\n";
    for (const char* tail : {"", "\n", "\n0 0\n"}) EXPECT_EQ(ReadLevels(level + "next\n" + level + tail).size(), 2u);
    const Board board = BoardOf(ReadLevels(level).at(0));
    EXPECT_EQ(board.Occupied().size(), 15u);
    EXPECT_EQ(board.At({0, 7}), Color8);
}

TEST(BubbleLevels, ABoardWithoutBubblesOrWhoseFirstBubbleHasNoTypeToTakeIsRefused) {
    const auto read = [](std::string_view first) -> std::string {
        const auto level = [](std::string_view top) { return std::string(top) + "\n-\n-\n-\n-\n-\n-\n-\n-\n-\n"; };
        try {
            // The first level is sound, so that a refusal has to name level 2.
            return std::to_string(ReadPlayableLevels("levels/leveldata", level("0 1") + "\n" + level(first)).size());
        } catch (const kit::LevelError& error) {
            return error.what();
        }
    };
    // A drawn bubble after one of a type, a first bubble further along, and one in the last cell of a row.
    for (const char* accepted : {"0 x", "- - - - 7", "- - - - - - - 3"}) EXPECT_EQ(read(accepted), "2") << accepted;
    for (const auto& [first, problem] : {
             std::pair{"-", "levels/leveldata: level 2: there are no bubbles on the board"},
             // Past the eight cells that a row holds.
             {"- - - - - - - - 0", "levels/leveldata: level 2: there are no bubbles on the board"},
             {"x 0",
              "levels/leveldata: level 2: its first bubble is drawn from the types on the board, and there are "
              "none"},
         })
        EXPECT_EQ(read(first), problem) << first;
}

class BubbleShooter : public AppTest {
protected:
    BubbleShooter() { options.size = Int2{1280, 720}; }

    static PPLBubbleManager& Game() { return The<PPLBubbleManager>(); }

    void Begin(int stage) {
        Enter("bubble_shooter", stage);
        Step(0.6f);
        // This tap only starts the game; the state must then be Aiming, not Flying.
        TapWorld(Vec2{0, 0});
        ASSERT_EQ(Game().state(), State::Aiming) << "the first tap shot";
    }
    // Taps 300 units from the shooter along the heading and waits for the shot to land. A failed
    // assertion leaves only this helper, not the test that called it.
    void Fire(float angle) {
        TapWorld(kShooterPosition + Heading(angle) * 300.f);
        ASSERT_TRUE(StepUntil([] { return Game().state() != State::Flying; }));
    }
};

TEST_F(BubbleShooter, EveryLevelHangsFromTheCeilingAndCanBeCleared) {
    Enter("bubble_shooter", 3);
    const auto levels = ReadLevels(Asset<TextAsset>("levels/leveldata")->text);
    ASSERT_GE(levels.size(), 12u);
    for (const bool glasses : {false, true})
        for (const LevelData& level : levels) {
            Dealer dealer(Random(), glasses);
            Board board = dealer.LayOut(level);
            EXPECT_TRUE(board.GetUnlinked().empty()) << level[0];
            // Bubbles are drawn at random, so a level gets up to five deals before it counts as
            // impossible to clear.
            for (int attempt = 0; attempt < 5 && !board.won(); ++attempt) {
                board = dealer.LayOut(level);
                BubbleType next = dealer.Draw(board);
                while (!board.won() && !board.lost()) {
                    // The following bubble is drawn before this one is shot, so its type may have
                    // left the board by the time it is used.
                    const BubbleType type = std::exchange(next, dealer.Draw(board));
                    if (!Shoot(board, BestAngle(board, type), type)) break;
                }
            }
            EXPECT_TRUE(board.won()) << level[0];
        }
}

TEST_F(BubbleShooter, AClearedBoardBringsTheNextAndCarelessShotsLose) {
    Begin(3);
    SaveShot("bubble_3");
    bool cleared = false;
    for (int shots = 0; shots < 500 && !cleared; ++shots) {
        // True once the lowest bubble is in one of the last three rows above the line, ceiling
        // drops included.
        if (Game().board().IndexToPosition(Game().board().Occupied().back()).y < kBottom + 3 * kRowPitch) {
            Tap("NewBoard");  // an unlucky deal
            Step(0.6f);
        }
        const std::vector<Cell> before = Game().board().Occupied();
        const BubbleType next = Game().nextType();
        Fire(BestAngle(Game().board(), Game().shooterType()));
        // The binary search relies on Occupied being sorted by row and then column, which is also
        // how Cell compares.
        const auto isNew = [&before](Cell cell) { return !std::ranges::binary_search(before, cell); };
        // One shot adds at most one bubble, so two or more new cells mean that another board was
        // laid out.
        cleared = std::ranges::count_if(Game().board().Occupied(), isNew) > 1;
        EXPECT_TRUE(cleared || Game().shooterType() == next);
    }
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Game().board().top(), kTop);
    EXPECT_GT(Score(), 100);
    EXPECT_EQ(Preferences::GetInt("PPLHighestScore"), Score());

    for (int shots = 0; shots < 500 && Game().state() == State::Aiming; ++shots) Fire(90);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_EQ(Game().scores->gameOverScoreText->text, ToText(Score()) + "分");
    EXPECT_FALSE(Game().scores->gameOverPanel.active()) << "the frame's card alone shows the score";
    EXPECT_TRUE(ShowsText(fmt::format("得分：{}", Score())));
    Step(0.5f);
    SaveShot("bubble_lost");
}

TEST_F(BubbleShooter, TheAimIsBoundedAndTheRestartButtonDoesNotShoot) {
    Begin(4);
    // The cannon's angle is the heading less 90, so the upper limit of 165 reads 75. A tap just
    // below the horizontal on the right ends at that same limit, not at 15.
    Fire(178);
    EXPECT_NEAR(Game().cannon.angle(), 75, 0.01f);
    Fire(-4);
    EXPECT_NEAR(Game().cannon.angle(), 75, 0.01f);
    // With the two shots above these make four, which brings the ceiling down.
    for (int shot = 0; shot < 2; ++shot) Fire(70);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("bubble_4");
    EXPECT_LT(Game().board().top(), kTop);

    Tap("NewBoard");
    Step(1.5f);
    EXPECT_EQ(Game().board().top(), kTop);
    // The two extra children are the shot and the preview.
    EXPECT_EQ(Game().bubbleHolder.childCount(), std::ssize(Game().board().Occupied()) + 2);
    // Still the heading of 70 from the last shot, as 70 - 90 wraps to 340: tapping the button did
    // not turn the cannon.
    EXPECT_NEAR(Game().cannon.angle(), 340, 0.01f);
}

TEST_F(BubbleShooter, EachKindOfBubbleReachesOneEye) {
    Begin(0);
    SaveShot("bubble_0");
    const Board& board = Game().board();
    EXPECT_THAT(board.GetAllUniqueTypes(), testing::UnorderedElementsAre(Color2, Color3));
    const Bitmap shot = Driver::Shot();
    for (Node bubble : Game().bubbleHolder.children()) {  // the shot and the preview too
        const Vec2 at = ScreenPointOf(bubble);
        // Of red and blue, each kind dims exactly one and leaves the other at a full 255.
        EXPECT_EQ(shot.At(at.x, at.y).r < 255, bubble.name() == "bubble_3");
        EXPECT_EQ(shot.At(at.x, at.y).b < 255, bubble.name() == "bubble_2");
    }
}

TEST_F(BubbleShooter, InStereopsisTheBubblesFloatForBothEyes) {
    Begin(2);
    SaveShot("bubble_2");
    for (Node bubble : Game().bubbleHolder.children()) {
        EXPECT_EQ(bubble.Get<Stero2D>().offset, -(QZController::checkData->disPix + 15));
        EXPECT_EQ(bubble.Get<Stero2D>().steroSide, SteroSide::Both);
    }
}

}  // namespace
}  // namespace orvanta::bubble_shooter
