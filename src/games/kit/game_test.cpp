#include "games/kit/game.h"

#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

class KitCameraRig : public WorldTest {
protected:
    void TearDown() override {
        QZController::ZERO = {};
        WorldTest::TearDown();
    }
};

/// The treatment's rig comes first, the stereo controller's is the one left, and without either there is none.
TEST_F(KitCameraRig, IsTheTreatmentsElseTheStereoControllersElseNone) {
    EXPECT_FALSE(CameraRig());
    const Node stereo = Node::Create("Stereo");
    stereo.Add<SteroController>();
    EXPECT_EQ(CameraRig(), stereo);
    const Node zero = Node::Create("Zero");
    QZController::ZERO = zero;
    EXPECT_EQ(CameraRig(), zero);
}

}  // namespace
}  // namespace orvanta::kit
