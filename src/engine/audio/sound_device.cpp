/*
 * Opens an OpenAL device with a context of its own, either the default output or a loopback that
 * renders into memory on request. Both ways end in `Start`, which gives null on failure.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio.h"

namespace orvanta {

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    if (!Audio::deviceFormat) return Start(alcOpenDevice(nullptr), nullptr);
    const auto [rate, buffer] = *Audio::deviceFormat;
    // The refresh rate stands for the buffer size: 48000 / 480 asks for 100 updates a second. The
    // size must not be zero.
    const ALCint format[] = {ALC_FREQUENCY, rate, ALC_REFRESH, rate / buffer, 0};
    return Start(alcOpenDevice(nullptr), format);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    // Mono floats, so that in `Render` one element of the span is one sample frame.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<SoundDevice> started(new SoundDevice);
    started->device_ = device;
    started->context_ = alcCreateContext(device, attributes);
    // On failure `started` is destroyed here, which closes the device too.
    if (!started->context_ || !alcMakeContextCurrent(started->context_)) return nullptr;
    return started;
}

SoundDevice::~SoundDevice() {
    // A context must not be current when it is destroyed, and the device closes last.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void SoundDevice::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace orvanta
