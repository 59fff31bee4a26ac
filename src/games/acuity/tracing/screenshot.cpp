/*
 * Renders one frame of a camera into a texture and writes it as a PNG, once the name has been
 * checked.
 */
#include "screenshot.h"

#include <utility>

#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace orvanta::tracing {
namespace {

Bitmap CaptureCamera(Camera& camera) {
    const auto film = RenderTexture::ScreenSized();
    // The former target goes back right after the frame, or the camera would keep drawing into the
    // texture.
    const auto target = std::exchange(camera.target, film);
    Graphics::DrawFrame();
    camera.target = target;
    Bitmap picture = film->bitmap();
    for (Pixel& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

}  // namespace

bool SaveScreenshot(Camera& camera, std::string_view name) {
    // Refused before anything is rendered or written; an empty name passes and gets the default
    // one.
    if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos) return false;
    const std::string file = std::string(name.empty() ? "未命名" : name) + ".png";
    return WriteFileAtomically(DataFolder() / "Pictures" / file, CaptureCamera(camera).EncodePng());
}

}  // namespace orvanta::tracing
