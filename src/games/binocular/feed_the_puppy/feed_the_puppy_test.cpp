/*
 * Plays the game by looking at the rendered depths rather than at the private right answer, and
 * checks the score, the change of side and the smiley in the middle of a run.
 */
#include "feed_the_puppy.h"

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"

namespace orvanta::feed_the_puppy {
namespace {

class FeedThePuppy : public AppTest {
protected:
    FeedThePuppy() { options.size = Int2{1280, 720}; }

    static MoveManager& Move() { return *QZController::Instance->move; }

    /// Waits for the puppy to stop, and judges the foods' depths from the picture.
    void Feed(bool rightly) {
        ASSERT_TRUE(StepUntil([] { return Move().state == MoveManager::State::Idle; }, 30));
        const WeiXiaoGou& game = The<WeiXiaoGou>();
        // The shot is taken once, when the lambda is made, so all depths come from one picture.
        const auto depth = [shot = Shot()](Node node) {
            return picture::MeasuredOffset(shot, ScreenPointOf(node), 50);
        };
        EXPECT_NEAR(depth(game.Dog), kit::LimitOffset(Move()), 0.6);
        SaveShot("rhs_weixiaogou");
        const bool upper = std::abs(depth(game.Up) - depth(game.Dog)) < 1;
        // Equality covers the four cases: with the upper food right, a right answer taps Up and a
        // wrong one Down, and the reverse otherwise.
        Tap(upper == rightly ? game.Up : game.Down);
    }
};

TEST_F(FeedThePuppy, TheFoodAtThePuppysDepthScoresEvenAfterTheSmiley) {
    Enter("rhs_weixiaogou");
    EXPECT_EQ(Move().max_polymerization, QZController::checkData->polymerization / 2);
    Feed(true);
    EXPECT_EQ(Score(), 5);
    Feed(false);
    EXPECT_EQ(Move().model, MoveManager::Model::Convergence);

    // A convergence run goes to the positive side first, so an offset this far below zero means
    // that its last movement is under way.
    ASSERT_TRUE(StepUntil([] { return Move().offset < -0.7f * Move().max_dispersed; }, 30));
    Tap("Smiley");
    Feed(true);
    EXPECT_EQ(Score(), 10);

    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    EXPECT_TRUE(ShowsText("游戏结束"));
}

}  // namespace
}  // namespace orvanta::feed_the_puppy
