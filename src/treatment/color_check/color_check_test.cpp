/*
 * Walks through the three calibration steps and checks when the gains are stored and that they
 * reach the blend material.
 */
#include "core/settings/edata.h"
#include "stereo/stereo_controller.h"
#include "tests/support/app_test.h"

namespace orvanta {

using ColorCheck = AppTest;

TEST_F(ColorCheck, TheGainsAreStoredAtTheEndAndReachTheJoinedPicture) {
    UseEnglish();
    Enter("color_check");
    Tap("Next");
    Tap("Slider");
    SaveShot("color_check");
    Tap("Next");
    EXPECT_FALSE(Edata::HasData("isColorCheck"));
    Tap("Next");

    EXPECT_EQ(Edata::GetData("r", ""), "1");
    // A tap mid-slider gives 0.99 / 2 = 0.495, and 1 - 0.495 = 0.505.
    EXPECT_NEAR(Edata::GetFloat("g", 0), 0.505, 0.01);
    EXPECT_NEAR(SteroController::MatCameraBlend01->GetVector("_GammarRGB").g, 0.505, 0.01);
    Step(5.1f);
    EXPECT_EQ(SceneName(), "mainscene");
}

}  // namespace orvanta
