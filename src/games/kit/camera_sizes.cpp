/*
 * Fits cameras to the screen: three components set an orthographic size, one of them anew in each
 * frame, and a free function works out a field of view.
 */
#include "games/kit/camera_sizes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "stereo/stereo_controller.h"

namespace orvanta::kit {
namespace {

bool ScreenIs(int width, int height) { return Screen::width == width && Screen::height == height; }

}  // namespace

// Half the width over the depth is the tangent of half the horizontal angle; dividing by the
// aspect makes it vertical. For 10 at depth 10, aspect 1 needs 90 degrees, but aspect 2 only 53.1,
// so a fieldOfView of 60 stays.
float FieldOfViewShowing(float fieldOfView, float halfWidth, float depth, float aspect) {
    const float needed = glm::degrees(2 * std::atan(halfWidth / depth / aspect));
    return std::max(fieldOfView, needed);
}

void AdjustCamera::OnStarted() { node().Get<Camera>().orthographicSize = Screen::height / Sprite::kPixelsPerUnit / 2; }

void CameraCon::OnFrame() {
    float& size = node().Get<Camera>().orthographicSize;
    if (ScreenIs(2048, 1536) || Screen::width == 1366) size = 7;
    if (Screen::width == 1920) size = 6;
}

void Pintu_CaSize::OnStarted() {
    if (!SteroController::CurrentCamera) return;
    float& size = SteroController::CurrentCamera->orthographicSize;
    if (ScreenIs(1366, 768) || ScreenIs(1920, 1080) || ScreenIs(1920, 1200)) size = 5.4f;
    if (ScreenIs(2048, 1536)) size = 6;
    if (Screen::width > 3800) {
        size = 5.12f;
        Log::Info("....3800....");
    }
}

}  // namespace orvanta::kit
