/*
 * Plays the jigsaw by dragging pieces, checking how near a drop must land and which totals are
 * uploaded.
 */
#include "jigsaw.h"

#include "engine/ui/screen_space.h"
#include "piece.h"
#include "tests/support/app_test.h"

namespace orvanta::jigsaw {
namespace {

class JigsawGame : public AppTest {
protected:
    void Drop(const Piece& piece, Vec2 miss = {}) {
        Drag(ScreenPointOf(piece.node()), LocalToScreen(piece.node().parent(), piece.target + miss), 0.05f);
    }
};

TEST_F(JigsawGame, APieceSnapsOnlyNearItsPlaceAndThenStays) {
    Enter("sjjx_jigsaw");
    const Piece& piece = The<Piece>();
    const Vec2 start = piece.node().anchoredPosition();
    // The hover of 2 units counts towards the snap distance of 2.1, which leaves sqrt(2.1² - 2²) =
    // 0.64 units, about 49 pixels, along the table: 52 falls short and 46 snaps.
    Drop(piece, {52, 0});
    EXPECT_EQ(piece.node().anchoredPosition(), start);
    Drop(piece, {46, 0});
    Drop(piece, {300, 0});
    EXPECT_EQ(piece.node().anchoredPosition(), piece.target);
    EXPECT_EQ(Score(), 10);
}

TEST_F(JigsawGame, EveryPictureUploadsTheRunningTotalAndTheLastEndsTheGame) {
    Enter("sjjx_jigsaw");
    for (int picture = 0; picture < 8; ++picture) {
        for (const Piece* piece : World::FindAll<Piece>()) {
            Drop(*piece);
            if (Score() == 450) SaveShot("jigsaw");
        }
        Step(2.1f);
    }
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(ShowsText("你真棒！")) << "the last picture wins";
    Leave();
    std::vector<int> scores;
    for (const Json& record : server().GameRecords()) scores.push_back(record["score"].Int());
    // At 10 points a piece the pictures have 4, 6, 9, 9, 12, 12, 16 and 20 pieces. The records
    // hold running totals, not each picture's own points.
    EXPECT_THAT(scores, testing::ElementsAre(40, 100, 190, 280, 400, 520, 680, 880));
}

}  // namespace
}  // namespace orvanta::jigsaw
