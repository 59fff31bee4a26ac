#pragma once

#include <span>

#include "engine/platform/web_cam.h"

/// The system's cameras, behind `WebCamTexture`.
namespace orvanta::video_for_linux {

std::vector<WebCamDevice> Devices();
/// Throws `std::runtime_error`.
std::shared_ptr<WebCamTexture> Open(const std::filesystem::path& device, Int2 size, int framesPerSecond);
/// A YUYV frame, whose top row comes first and whose rows are `stride` bytes apart. Empty when it is cut short.
std::optional<Bitmap> DecodeYuyv(std::span<const uint8_t> bytes, Int2 size, size_t stride);

}  // namespace orvanta::video_for_linux
