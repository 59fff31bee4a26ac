/*
 * Streams cameras through the kernel's V4L2 interface and turns their YUYV frames into bitmaps.
 * `Open` agrees on a format, then shares memory buffers with the driver and starts it; the
 * buffers' length depends on the format, so that order matters. The running device then belongs to
 * a `StreamingCamera`, whose polls take filled buffers from the driver, decode the newest and hand
 * them back for refilling. Setup steps that fail throw, while a failed step during streaming just
 * yields no frame.
 */
#include "engine/platform/video_for_linux.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

namespace orvanta::video_for_linux {
namespace {

// `Devices` tries the numbers 0 to 63; gaps between them are normal, so it does not stop at the
// first one missing.
constexpr int kMostDevices = 64;
constexpr unsigned kBufferCount = 4;

/// An open device and the buffers that it shares with us.
class DeviceFile {
public:
    // A failed open is not reported here. `file_` is then -1, `Try` answers false, and the first
    // `Require` throws with the `errno` that `open` left. `O_NONBLOCK` makes taking a buffer fail
    // at once when none is filled, which lets a poll return without waiting.
    explicit DeviceFile(const std::filesystem::path& path)
        : file_(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
    // The file and its mappings have one owner; a copy would unmap and close them twice.
    DeviceFile(const DeviceFile&) = delete;
    ~DeviceFile() {
        // A mapping keeps the device open by itself, so the buffers must go as well as the file
        // before the driver lets go of the camera.
        for (const auto buffer : buffers_) munmap(buffer.data(), buffer.size());
        if (file_ >= 0) close(file_);
    }

    bool Try(unsigned long request, void* argument) const { return file_ >= 0 && ioctl(file_, request, argument) == 0; }
    void Require(unsigned long request, void* argument) const {
        if (!Try(request, argument)) throw std::system_error(errno, std::generic_category());
    }
    // Call this in the order of the buffers' indices: `BytesOf` finds a mapping by its position in
    // `buffers_`.
    void Map(const v4l2_buffer& buffer) {
        void* start = mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, file_, buffer.m.offset);
        if (start == MAP_FAILED) throw std::system_error(errno, std::generic_category());
        buffers_.emplace_back(static_cast<uint8_t*>(start), buffer.length);
    }
    // The bytes lie in memory that the driver writes to, so use them before the buffer is queued
    // again. The driver's count of used bytes is capped at the mapped length.
    std::span<const uint8_t> BytesOf(const v4l2_buffer& buffer) const {
        const auto all = buffers_.at(buffer.index);
        return all.first(std::min<size_t>(buffer.bytesused, all.size()));
    }

private:
    int file_;
    std::vector<std::span<uint8_t>> buffers_;
};

v4l2_buffer CaptureBuffer(unsigned index = 0) {
    return {.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
}

class StreamingCamera : public WebCamTexture {
public:
    // Size and stride come from the format that the driver settled on, which may differ from what
    // was asked for.
    StreamingCamera(std::unique_ptr<DeviceFile> device, const v4l2_pix_format& format)
        : WebCamTexture(Int2(format.width, format.height)), device_(std::move(device)), stride_(format.bytesperline) {}

private:
    /// Skips to the newest frame: an older one would show where the head was.
    std::optional<Bitmap> NextFrame() override {
        std::optional<v4l2_buffer> newest;
        // The body runs before `newest = buffer`, so it hands back the buffer held from the turn
        // before. With buffers 0, 1 and 2 filled, 0 and 1 are queued again unread and 2 stays in
        // `newest`.
        for (auto buffer = CaptureBuffer(); device_->Try(VIDIOC_DQBUF, &buffer); newest = buffer)
            if (newest) device_->Try(VIDIOC_QBUF, &*newest);
        if (!newest) return std::nullopt;
        // Decoding copies the picture out, and must come before the buffer is queued: from then on
        // the driver may overwrite it.
        auto frame = DecodeYuyv(device_->BytesOf(*newest), size(), stride_);
        device_->Try(VIDIOC_QBUF, &*newest);
        return frame;
    }

    std::unique_ptr<DeviceFile> device_;
    size_t stride_;
};

v4l2_pix_format ChooseFormat(const DeviceFile& device, Int2 size, int framesPerSecond) {
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix.width = size.x;
    format.fmt.pix.height = size.y;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    // The driver overwrites `format` with the nearest thing it can do instead of failing, hence
    // the check of the pixel format after the call.
    device.Require(VIDIOC_S_FMT, &format);
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) throw std::runtime_error("it gives no YUYV frames");

    v4l2_streamparm rate{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    // This is the time per frame, not the rate: 30 frames per second becomes 1/30 of a second. A
    // camera that cannot set it still works, so `Try` is enough.
    rate.parm.capture.timeperframe = {1, static_cast<unsigned>(framesPerSecond)};
    device.Try(VIDIOC_S_PARM, &rate);
    return format.fmt.pix;
}

void StartStreaming(DeviceFile& device) {
    v4l2_requestbuffers request{.count = kBufferCount, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    device.Require(VIDIOC_REQBUFS, &request);
    // The driver may have changed `request.count`, so the loop follows its answer rather than
    // `kBufferCount`. Each buffer is queued before streaming starts, to give the driver somewhere
    // to write.
    for (unsigned index = 0; index < request.count; ++index) {
        v4l2_buffer buffer = CaptureBuffer(index);
        device.Require(VIDIOC_QUERYBUF, &buffer);
        device.Map(buffer);
        device.Require(VIDIOC_QBUF, &buffer);
    }
    device.Require(VIDIOC_STREAMON, &request.type);
}

/// BT.601 with studio range, in 256ths.
Pixel FromYuv(int y, int u, int v) {
    // Adding 128, half of 256, rounds to the nearest. Black, y = 16, gives 128 / 256 = 0, and
    // white, y = 235, gives 65390 / 256 = 255. Values past these, such as y = 255 with 278, need
    // the clamp before the cast or they would wrap round.
    const auto channel = [luma = 298 * (y - 16) + 128](int chroma) {
        return static_cast<uint8_t>(std::clamp((luma + chroma) / 256, 0, 255));
    };
    return {channel(409 * (v - 128)), channel(-100 * (u - 128) - 208 * (v - 128)), channel(516 * (u - 128))};
}

}  // namespace

std::vector<WebCamDevice> Devices() {
    std::vector<WebCamDevice> devices;
    for (int number = 0; number < kMostDevices; ++number) {
        const std::string path = fmt::format("/dev/video{}", number);
        v4l2_capability about{};
        // The temporary file is closed again as soon as the condition is evaluated. `device_caps`
        // describes this one node; a camera may have further nodes, for metadata say, which are
        // left out here.
        if (DeviceFile(path).Try(VIDIOC_QUERYCAP, &about) && (about.device_caps & V4L2_CAP_VIDEO_CAPTURE))
            devices.push_back({.name = reinterpret_cast<const char*>(about.card), .path = path});
    }
    return devices;
}

std::shared_ptr<WebCamTexture> Open(const std::filesystem::path& path, Int2 size, int framesPerSecond) {
    // If a later step throws, this pointer closes the device. `std::system_error` is a
    // `std::runtime_error`, so callers need to catch just the one type.
    auto device = std::make_unique<DeviceFile>(path);
    const v4l2_pix_format format = ChooseFormat(*device, size, framesPerSecond);
    StartStreaming(*device);
    return std::make_shared<StreamingCamera>(std::move(device), format);
}

std::optional<Bitmap> DecodeYuyv(std::span<const uint8_t> bytes, Int2 size, size_t stride) {
    // This check keeps the `subspan` below in bounds. A picture 4 wide and 2 high with a stride of
    // 8 needs 16 bytes.
    if (stride < 2u * size.x || bytes.size() < stride * size.y) return std::nullopt;
    Bitmap frame(size, colors::kBlack);
    for (int row = 0; row < size.y; ++row) {
        // Four bytes hold two neighbouring pixels: a brightness for each, at 0 and 2, and the
        // colour they share, at 1 and 3. With an odd width the last column has no partner and
        // stays black.
        for (int x = 0; x + 1 < size.x; x += 2) {
            const auto pair = bytes.subspan(row * stride + 2 * x, 4);
            // The bitmap counts its rows from the bottom: of 480 rows, the first one read goes to
            // 479.
            frame.Set(x, size.y - 1 - row, FromYuv(pair[0], pair[1], pair[3]));
            frame.Set(x + 1, size.y - 1 - row, FromYuv(pair[2], pair[1], pair[3]));
        }
    }
    return frame;
}

}  // namespace orvanta::video_for_linux
