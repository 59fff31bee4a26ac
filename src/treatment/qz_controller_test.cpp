/*
 * Checks which screen shape ScreenEx picks and logs, and that the frame count is written each
 * second whether or not the game's time runs.
 */
#include "treatment/qz_controller.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

TEST(ScreenShapes, TheNearestIsNamedAndAShapelessScreenIsNone) {
    // Static, so that the listener can use it without a capture.
    static std::string said;
    Log::Listen([](Log::Level, std::string_view line) { said = line; });
    // The square has aspect 1 and is nearest to 4:3, at a distance of 0.333.
    const struct {
        int width, height, shape;
        const char* line;
    } cases[] = {{1920, 1080, 0, "屏幕比例16 :9"}, {2000, 1200, 1, "屏幕比例16 :10"}, {1024, 768, 2, "屏幕比例4 :3"},
                 {1000, 1000, 2, "屏幕比例4 :3"},  {2560, 1080, 0, "屏幕比例16 :9"},  {1280, 800, 1, "屏幕比例16 :10"},
                 {0, 0, 100, "屏幕比例 其他"}};
    for (const auto& screen : cases) {
        Screen::width = screen.width, Screen::height = screen.height;
        EXPECT_EQ(QZController::ScreenEx(), screen.shape) << screen.width << " x " << screen.height;
        EXPECT_EQ(said, screen.line);
    }
}

class TreatmentMode : public AppTest {};

TEST_F(TreatmentMode, TheFrameRateIsShownEverySecondAlsoWhilePaused) {
    Boot();
    Step(1.5f);
    EXPECT_THAT(Texts(), testing::Contains("fps : 60"));
    // Emptied so that the next match has to come from a fresh write.
    QZController::Instance->text->text.clear();
    Time::scale = 0;
    Step(1);
    EXPECT_THAT(Texts(), testing::Contains("fps : 60"));
    // The scale is shared state and would otherwise stay at 0 after this test.
    Time::scale = 1;
}

}  // namespace
}  // namespace orvanta
