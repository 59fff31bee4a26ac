/*
 * Plays the scene by tapping twins and other animals, and checks the score together with the
 * trainer's limit and offset. The drawn middle animal is measured too, to show that the pictures
 * really follow the trainer.
 */
#include "same_animal.h"

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"

namespace orvanta::same_animal {
namespace {

class SameAnimal : public AppTest {
protected:
    SameAnimal() { options.size = Int2{1280, 720}; }

    static auto& Game() { return The<GameController_zhaoxiangtong>(); }
    // Taps the middle animal's twin, or with false the first animal in the ring that differs from
    // it.
    void Pick(bool twin) {
        for (const auto& animal : Game().animalObjList)
            if ((animal->sprite == Game().centerAnimal->sprite) == twin) return Tap(animal->node());
        FAIL() << "no such animal";
    }
};

TEST_F(SameAnimal, TwinsScoreAndWidenTheLimitWhileThePicturesFollowTheTrainer) {
    Enter("rhs_zhaoxiangtong");
    const MoveManager& move = *QZController::Instance->move;
    Pick(false);
    EXPECT_EQ(Score(), 0);

    Tap("Diverge");
    const float limit = move.max_polymerization;
    for (int i = 0; i < 3; ++i) Pick(true);
    EXPECT_GT(move.max_polymerization, limit);
    Pick(false);
    // Three times 5 less 1; the wrong answer before the restart had nothing to take.
    EXPECT_EQ(Score(), 14);

    Step(1.5f);
    EXPECT_NEAR(picture::MeasuredOffset(Shot(), ScreenPointOf(Game().centerAnimal->node()), 40), move.offset, 0.5);
    SaveShot("rhs_zhaoxiangtong");
    const float reached = move.offset;
    Tap("Smiley");
    // Pressing the smiley brings the limit to about the offset reached at that moment.
    EXPECT_NEAR(move.max_polymerization, reached, 1);

    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    EXPECT_TRUE(ShowsText("游戏结束"));
}

}  // namespace
}  // namespace orvanta::same_animal
