/*
 * Gives the program its cameras, either the system's own or a folder of pictures that plays the
 * part of one. `pictureFolder` decides: once set, it is the one device listed, and `Open`
 * recognises it by its path. Both kinds differ just in `NextFrame`, which `Poll` calls to refresh
 * the texture.
 */
#include "engine/platform/web_cam.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/video_for_linux.h"

namespace orvanta {
namespace {

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
}

class FolderCamera : public WebCamTexture {
public:
    FolderCamera(Int2 size, std::vector<std::filesystem::path> files) : WebCamTexture(size), files_(std::move(files)) {}

private:
    // `files_` must not be empty, which `OpenFolder` ensures. With three files the fourth poll
    // shows the first again. A file that is no picture uses up its turn: that poll gives no frame.
    std::optional<Bitmap> NextFrame() override { return ReadPicture(files_[shown_++ % files_.size()]); }

    std::vector<std::filesystem::path> files_;
    size_t shown_ = 0;
};

std::shared_ptr<WebCamTexture> OpenFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The directory is read in no particular order, so sorting makes the sequence repeatable.
    std::ranges::sort(files);
    // The first file that decodes sets the texture's size; the size and rate asked for play no
    // part.
    for (const auto& file : files)
        if (const auto picture = ReadPicture(file)) return std::make_shared<FolderCamera>(picture->size(), files);
    throw std::runtime_error("it holds no picture");
}

}  // namespace

std::vector<WebCamDevice> WebCamTexture::Devices() {
    if (pictureFolder.empty()) return video_for_linux::Devices();
    return {{.name = pictureFolder.string(), .path = pictureFolder}};
}

std::shared_ptr<WebCamTexture> WebCamTexture::Open(const WebCamDevice& device, Int2 size, int framesPerSecond) {
    // Errors of `std::filesystem`, such as a missing folder, are also `std::runtime_error`s and
    // end up in the log.
    try {
        const auto camera = device.path == pictureFolder ? OpenFolder(device.path)
                                                         : video_for_linux::Open(device.path, size, framesPerSecond);
        camera->name = device.name;
        return camera;
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("The camera {} cannot be opened: {}", device.name, error.what()));
        return nullptr;
    }
}

bool WebCamTexture::Poll() {
    auto frame = NextFrame();
    // Without a new frame the texture keeps its last picture, or the black it began with.
    if (frame) SetBitmap(std::move(*frame));
    return frame.has_value();
}

}  // namespace orvanta
