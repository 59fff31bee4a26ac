/*
 * Drives the vergence game through its buttons and compares the distance between the two copies in
 * the picture with the offset that the trainer reports. Every test starts in the registered scene;
 * the last one swaps in the material variant and reuses the same helpers, as both scenes name
 * their shared controls alike.
 */
#include "material_trainer.h"
#include "tests/support/app_test.h"
#include "tests/support/picture.h"
#include "treatment/scene_manager.h"

namespace orvanta::moving_picture {
namespace {

class MovingPicture : public AppTest {
protected:
    MovingPicture() {
        options.size = Int2{1280, 720};
        Enter("rhs_tuxiang3dyundong");
    }

    static PictureTrainer& Trainer() { return The<PictureTrainer>(); }

    void Hold(const char* control, float seconds) {
        const Vec2 point = ScreenPointOf(FindControl(control));
        PointerDown(point);
        Step(seconds);
        PointerUp(point);
    }

    /// Stops the motion, and measures how far the right eye's picture lies to the right of the left eye's.
    float Separation() {
        // The switch is a toggle, so the motion has to be running when this is called; otherwise
        // the tap would set it going.
        Tap("Switch");
        Step(0.5f);
        Trainer().GetSprite(0);
        StepFrames(2);
        const Bitmap one = Shot();
        Trainer().GetSprite(3);
        StepFrames(2);
        const Bitmap other = Shot();
        // Swapping picture 0 for 3 changes just the area of the copies, so the background drops
        // out. Area 2 belongs to the right eye and area 0 to the left.
        return picture::ChangedArea(one, other, 2).center().x - picture::ChangedArea(one, other, 0).center().x;
    }
};

TEST_F(MovingPicture, TheCopiesFollowTheTrainerAndTheSmileySetsItsLimit) {
    MoveManager& move = Trainer().move();
    ASSERT_TRUE(StepUntil([&] { return move.offset > move.max_polymerization * 0.8f; }));
    SaveShot("rhs_tuxiang3dyundong");
    const float separation = Separation();
    // Read after the motion has stopped, so that it is the offset at which the shots were taken.
    const float reached = move.offset;
    EXPECT_NEAR(separation, 2 * reached, 1.5f);
    EXPECT_FALSE(ClockRuns());

    Tap("Smiley");
    EXPECT_TRUE(ClockRuns());
    EXPECT_FLOAT_EQ(move.max_polymerization, reached);
    Hold("Controls/Converge", 1);
    // Converging carries the copies past each other, which turns the separation negative.
    EXPECT_LT(Separation(), -30);
}

TEST_F(MovingPicture, PicturesAreChosenAndNeverShrinkToNothing) {
    Tap("Controls/Picture");
    Step(0.5f);
    SaveShot("moving_picture_fronts");
    Tap("Controls/Background");
    Step(0.5f);
    SaveShot("moving_picture_backgrounds");
    EXPECT_FALSE(Trainer().qgImg.activeSelf());
    Tap("Backgrounds/5");
    // Choices count from 0 and the files from 1, so choice 5 is bg6.
    EXPECT_EQ(The<TuXiang3DYDManager>().bg->sprite->name, "Assets/Res/Img/0/bg6_3dyd_00102.png");
    Hold("Smaller", 10);
    // Ten seconds at 0.1 per second would take 0.8 down to -0.2; the floor stops it at 0.1.
    EXPECT_FLOAT_EQ(Trainer().scaler, 0.1f);
    Leave();
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(MovingPicture, TheMaterialVariantPartsTheCopiesAtTheChosenSpeed) {
    SceneManager::game_curr.Hide();
    Node::Instantiate(MaterialScene, SceneManager::game_root);
    StepFrames(2);
    QZController::HideUI();
    Tap("Faster");
    Tap("Smiley");
    Hold("Controls/Diverge", 0.5f);
    SaveShot("moving_picture_material");
    // One press of Faster selects 45 pixels per second, so half a second gives 22.5.
    EXPECT_NEAR(Trainer().move().offset, 45 * 0.5f, 2);
    EXPECT_NEAR(Separation(), 2 * Trainer().move().offset, 2);
}

}  // namespace
}  // namespace orvanta::moving_picture
