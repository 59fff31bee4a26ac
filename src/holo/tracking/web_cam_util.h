#pragma once

#include <span>

#include "engine/platform/web_cam.h"

namespace orvanta::holo {

/// Chooses and opens the camera that faces the viewer. Whatever goes wrong is logged and gives null.
struct WebCamUtil {
    struct PreferSpec {
        bool isFrontFacing = true;
        WebCamDevice::Kind kind = WebCamDevice::Kind::WideAngle;
    };

    /// A handheld device has the first camera that fits best; any other, its last. Null when there is none.
    static const WebCamDevice* Find(std::span<const WebCamDevice> devices, PreferSpec spec, bool handheld);

    /// The camera of that name, else the preferred one.
    static std::shared_ptr<WebCamTexture> Open(Int2 size, int framesPerSecond, const std::string& name = {});
    /// For tablets whose front camera is known to be the second.
    static std::shared_ptr<WebCamTexture> OpenSecond(Int2 size, int framesPerSecond);
};

}  // namespace orvanta::holo
