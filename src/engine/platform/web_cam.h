#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace orvanta {

struct WebCamDevice {
    enum class Kind { Unknown, WideAngle };

    std::string name;
    std::filesystem::path path;
    bool isFrontFacing = true;
    Kind kind = Kind::WideAngle;
};

/// A running camera and its latest frame. It has its real size from the start, and stops when it is destroyed.
class WebCamTexture : public Texture {
public:
    /// When set, the only camera is this folder: it gives its pictures one at a poll, by name, over and over.
    static inline std::filesystem::path pictureFolder;

    static std::vector<WebCamDevice> Devices();
    /// The camera takes the nearest size and rate that it has. A failure is logged and gives null.
    static std::shared_ptr<WebCamTexture> Open(const WebCamDevice& device, Int2 size, int framesPerSecond);

    /// How the picture lies, in degrees and as a mirror image.
    int rotationAngle = 0;
    bool verticallyMirrored = false;

    /// Never waits. True when the texture has a new frame.
    bool Poll();

protected:
    explicit WebCamTexture(Int2 size) : Texture(size.x, size.y, colors::kBlack) {}

private:
    virtual std::optional<Bitmap> NextFrame() = 0;
};

}  // namespace orvanta
