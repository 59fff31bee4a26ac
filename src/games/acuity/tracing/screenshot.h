#pragma once

#include <string_view>

#include "engine/render/camera.h"

namespace orvanta::tracing {

/// Writes what the camera sees, without the overlays, to "Pictures/<name>.png" in the data folder. False when that
/// fails, or when the name could lead out of that folder.
bool SaveScreenshot(Camera& camera, std::string_view name);

}  // namespace orvanta::tracing
