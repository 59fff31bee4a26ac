#pragma once

#include <memory>
#include <span>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace orvanta {

/// Where the streams are mixed: the sound card, or memory. There is at most one at a time.
class SoundDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<SoundDevice> OpenDefault();
    static std::unique_ptr<SoundDevice> OpenLoopback(int rate);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Lets a loopback device mix its next mono samples.
    void Render(std::span<float> samples);

private:
    SoundDevice() = default;
    static std::unique_ptr<SoundDevice> Start(ALCdevice_struct* device, const int* attributes);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
};

}  // namespace orvanta
