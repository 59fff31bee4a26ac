/*
 * Plays the game through its scene and checks the offsets in the rendered picture against the
 * trainer's numbers. One test follows reports, pad and clock to the end of the game, one checks
 * the order in which kinds are dealt, and one reads the key word's colours through each eye.
 */
#include "farther_closer.h"

#include "core/server/game_param.h"
#include "tests/support/app_test.h"
#include "tests/support/disparity.h"
#include "tests/support/eyes.h"

namespace orvanta::farther_closer {
namespace {

class FartherCloser : public AppTest {
protected:
    FartherCloser() { options.size = Int2{1280, 720}; }

    static MoveManager& Move() { return *QZController::Instance->move; }
    bool WaitForLimit() {
        // Dividing by the limit makes one test serve both signs: -12 against -10 gives 1.2. The
        // threshold of 1.1 lies below the overshoot of 1.4, so it can be reached.
        return StepUntil([] { return Move().offset / kit::LimitOffset(Move()) > 1.1f; }, 30);
    }
};

TEST_F(FartherCloser, AReportBeyondTheLimitScoresAndAnEarlyOneChangesSides) {
    Enter("rhs_dongtaishicharonghe");
    ASSERT_TRUE(WaitForLimit());
    // No step runs between the shot and the checks, so the trainer's offset still belongs to the
    // picture.
    const Bitmap shot = Shot();
    EXPECT_NEAR(picture::MeasuredOffset(shot, ScreenPointOf(The<HuDie>().downSteroUI->node())), Move().offset, 0.5);
    EXPECT_NEAR(picture::MeasuredOffset(shot, ScreenPointOf(The<HuDie>().upSteroUI->node())), Move().max_polymerization,
                0.5);
    SaveShot("rhs_dongtaishicharonghe");
    Tap("Report");
    PressKey(Key::Space);  // too soon to count
    EXPECT_EQ(Score(), 5);
    // Just longer than the pause of two seconds, so the next trial has begun.
    Step(2.1f);
    EXPECT_TRUE(ShowsText("更远"));

    // This report comes right after the start, far short of the limit, so it is wrong and the kind
    // changes.
    PressKey(Key::Down);
    Step(2.1f);
    EXPECT_TRUE(ShowsText("更近"));
    Pad(7);
    Pad(7);  // to the frame and back
    ASSERT_TRUE(WaitForLimit());
    Pad(0);
    EXPECT_EQ(Score(), 10);

    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    EXPECT_TRUE(ShowsText("游戏结束"));
    const float limit = Move().max_dispersed;
    // The game is over, and a late report must leave both the limit and the score alone.
    PressKey(Key::Space);
    EXPECT_EQ(Move().max_dispersed, limit);
    EXPECT_EQ(Score(), 10);
}

TEST(TrialKinds, FollowTheSharesAndAlternateWithoutAny) {
    // Digit 1 is divergence and 2 is convergence: shares of 2 to 1 deal 112 repeatedly, and no
    // shares make them alternate.
    for (const auto& [divergence, convergence, expected] : {std::tuple{2, 1, "112112"}, {0, 0, "121212"}}) {
        GameParam::bl_SanKai = divergence;
        GameParam::bl_JiHe = convergence;
        MoveManager move;
        kit::TrialKinds kinds;
        std::string dealt;
        while (dealt.size() < 6) {
            kinds.EnterTrainModel(move);
            dealt += ToText(static_cast<int>(move.model));
        }
        EXPECT_EQ(dealt, expected);
    }
}

TEST_F(FartherCloser, BothEyesReadTheKeyWordThroughoutItsPulse) {
    Enter("rhs_dongtaishicharonghe");
    Step(2.1f);
    // Eight steps of 0.4 seconds cover 3.2 seconds, a little more than the whole pulse.
    for (int moment = 0; moment < 8; ++moment) {  // a pulse lasts pi seconds
        Step(0.4f);
        const auto readings = eyes::ReadTexts(*this);
        const auto word = std::ranges::find(readings, std::string("更远"), &eyes::Reading::text);
        ASSERT_NE(word, readings.end());
        EXPECT_TRUE(word->ByBothEyes()) << "left " << word->left << ", right " << word->right;
    }
}

}  // namespace
}  // namespace orvanta::farther_closer
