/*
 * Lists the cameras, picks one and opens it at the size and frame rate asked for. Both openers
 * take their list from one helper that logs when it is empty, so they need only return null.
 */
#include "holo/tracking/web_cam_util.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace orvanta::holo {
namespace {

std::vector<WebCamDevice> DevicesOrComplain() {
    auto devices = WebCamTexture::Devices();
    if (devices.empty()) Log::Error("No Camera Detected");
    return devices;
}

}  // namespace

const WebCamDevice* WebCamUtil::Find(std::span<const WebCamDevice> devices, PreferSpec spec, bool handheld) {
    if (devices.empty()) return nullptr;
    if (!handheld) return &devices.back();
    return &*std::ranges::max_element(devices, {}, [spec](const WebCamDevice& device) {
        // A match counts one. With the default spec a front wide-angle camera gets 2 and a front
        // one of another kind 1; on a tie the earliest wins.
        return (device.isFrontFacing == spec.isFrontFacing) + (device.kind == spec.kind);
    });
}

std::shared_ptr<WebCamTexture> WebCamUtil::Open(Int2 size, int framesPerSecond, const std::string& name) {
    const auto devices = DevicesOrComplain();
    if (devices.empty()) return nullptr;
    if (!name.empty()) {
        const auto named = std::ranges::find(devices, name, &WebCamDevice::name);
        if (named != devices.end()) return WebCamTexture::Open(*named, size, framesPerSecond);
        Log::Info("Cannot Find : " + name);
    }
    // The list is not empty here, so `Find` gives a camera and can be dereferenced.
    return WebCamTexture::Open(*Find(devices, {}, Device().kind == "Handheld"), size, framesPerSecond);
}

std::shared_ptr<WebCamTexture> WebCamUtil::OpenSecond(Int2 size, int framesPerSecond) {
    const auto devices = DevicesOrComplain();
    if (devices.size() > 1) return WebCamTexture::Open(devices[1], size, framesPerSecond);
    Log::Error("This tablet's front camera, the second, is missing");
    return nullptr;
}

}  // namespace orvanta::holo
