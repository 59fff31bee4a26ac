/*
 * Keeps the list of voices and moves each on by one frame's time per frame, heard or not, so that
 * playback is the same with and without a device. `StartVoice` adds to the list; `RunMixer`, run
 * in the layout phase, feeds each voice to the device, advances it and drops those that are over.
 * The device and the streams are opened late, when a voice can first be heard, and `SetOutput` may
 * throw them away at any time because the voices hold the real position.
 */
#include "engine/audio/audio.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_stream.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

constexpr size_t kStartsKept = 1000;
// 48000 / 60 = 800 samples.
constexpr int kSamplesPerFrame = Audio::kMixRate / 60;

// Has to match the number of values in `AudioGroup`, which index the decibels; `at` throws beyond
// it.
constexpr int kGroups = 3;

struct Mixer {
    Audio::Output output = Audio::Output::Silent;
    std::array<float, kGroups> decibels{};
    bool deviceTried = false;
    std::unique_ptr<SoundDevice> device;
    std::vector<std::shared_ptr<Voice>> voices;
    std::deque<std::string> started;
    std::vector<float> mix;
};

void RunMixer();

/// Never destroyed: objects that outlive `main` may still stop their sounds.
Mixer& mixer() {
    static Mixer* const instance = [] {
        // Registered on the first use of the mixer, and just once, as the static is initialised
        // once.
        World::AddSystem(World::Phase::Layout, RunMixer);
        return new Mixer;
    }();
    return *instance;
}

bool DeviceReady() {
    Mixer& self = mixer();
    // Marked as tried before the attempt, so a failure is not repeated every frame; `SetOutput`
    // clears the mark.
    if (self.output != Audio::Output::Silent && !std::exchange(self.deviceTried, true)) {
        self.device = self.output == Audio::Output::Device ? SoundDevice::OpenDefault()
                                                           : SoundDevice::OpenLoopback(Audio::kMixRate);
        if (!self.device) Log::Info("There is no sound device; going on in silence");
        // Registered after the sound library has started, so that it runs before that library's own clean-up.
        std::atexit([] { Audio::SetOutput(Audio::Output::Silent); });
    }
    return self.device != nullptr;
}

void OpenStream(Voice& voice) {
    try {
        // Starts at the voice's own position, so a sound that was paused, muted or played in
        // silence comes in where the frames have brought it.
        voice.stream = std::make_shared<SoundStream>(voice.clip->read(), static_cast<float>(voice.seconds));
    } catch (const NoFreeSource& error) {
        // Keeps `FeedDevice` from trying again every frame; the voice still runs to its end in
        // silence.
        voice.unplayable = true;
        Log::Error(fmt::format("Cannot play \"{}\": {}", voice.clip->name, error.what()));
    } catch (const std::runtime_error& error) {
        // Its bytes could not be read, as from a damaged bundle, or decoded.
        voice.unplayable = true;
        Log::Error(error.what());
        detail::ReportMissingAsset(voice.clip->name, "damaged sound");
    }
}

// Decibels to a factor: 0 gives 1, -20 gives 0.1 and -6.02 about 0.5.
float GroupGain(AudioGroup group) { return std::pow(10.f, Audio::groupDecibels(group) / 20); }

void FeedDevice(Voice& voice) {
    // Clamped after multiplying: a voice volume of 2 in a group at -20 dB gives 0.2, not 0.1.
    const float gain = Audio::paused ? 0 : Clamp01(voice.volume() * GroupGain(voice.group()) * Audio::masterVolume);
    const bool finished = voice.state == Voice::State::Finished;
    // Frames that catch up run ahead of the device, so a finished voice may ring out.
    const bool heard = (voice.state == Voice::State::Playing || finished) && gain > 0 && voice.pitch() > 0;
    if (heard && !finished && !voice.stream && !voice.unplayable && DeviceReady()) OpenStream(voice);
    const bool sounding = heard && voice.stream && voice.stream->Feed(gain, voice.pitch(), voice.loop() && !finished);
    // One that ends on the device before its frames are over keeps its stream, or it would be heard again.
    if (!heard || (finished && !sounding)) voice.stream = nullptr;
}

void Advance(Voice& voice) {
    if (voice.state != Voice::State::Playing || Audio::paused) return;
    voice.seconds += Time::kFrame * voice.pitch();
    if (voice.seconds < voice.clip->length) return;
    // The remainder is kept, so loops do not drift: at 3.01 s in a clip of 3 s it goes on from
    // 0.01. A clip of no length finishes instead, as `fmod` by zero is not a number.
    if (voice.loop() && voice.clip->length > 0) {
        voice.seconds = std::fmod(voice.seconds, voice.clip->length);
    } else {
        voice.state = Voice::State::Finished;
    }
}

void RunMixer() {
    Mixer& self = mixer();
    for (const auto& voice : self.voices) {
        // Fed before it is advanced, so a new voice opens its stream at its very start.
        FeedDevice(*voice);
        Advance(*voice);
    }
    // A finished voice stays while its stream still sounds, and a paused one stays without a
    // stream. Erasing a voice is what makes the weak pointers to it expire.
    std::erase_if(self.voices, [](const auto& voice) {
        return !voice->stream && (voice->state == Voice::State::Finished || voice->state == Voice::State::Stopped);
    });
    if (self.output == Audio::Output::Loopback && DeviceReady()) {
        // Grows by a frame each time until `TakeMix` empties it.
        self.mix.resize(self.mix.size() + kSamplesPerFrame);
        self.device->Render(std::span(self.mix).last(kSamplesPerFrame));
    }
}

}  // namespace

std::weak_ptr<Voice> StartVoice(Voice voice) {
    if (!voice.clip) return {};
    Mixer& self = mixer();
    // Noted whatever the output is, so starts can be checked in silence too.
    self.started.push_back(voice.clip->name);
    if (self.started.size() > kStartsKept) self.started.pop_front();
    return self.voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Audio::SetGroupDecibels(AudioGroup group, float decibels) {
    mixer().decibels.at(static_cast<size_t>(group)) = decibels;
}

float Audio::groupDecibels(AudioGroup group) { return mixer().decibels.at(static_cast<size_t>(group)); }

void Audio::SetOutput(Output output) {
    Mixer& self = mixer();
    // The streams go before the device they play on. Voices stay in the list, and the next
    // `RunMixer` opens new streams for those that are heard.
    for (const auto& voice : self.voices) voice->stream = nullptr;
    self.device = nullptr;
    self.deviceTried = false;
    self.output = output;
}

// The volumes leave out `masterVolume` and the clamping, and a voice held by `Audio::paused` still
// counts as playing.
std::vector<Audio::Sound> Audio::Playing() {
    std::vector<Sound> sounds;
    for (const auto& voice : mixer().voices)
        if (voice->state == Voice::State::Playing)
            sounds.push_back({voice->clip->name, voice->volume() * GroupGain(voice->group()), voice->loop()});
    return sounds;
}

bool Audio::IsPlaying(std::string_view clip) {
    return std::ranges::any_of(Playing(), [clip](const Sound& sound) { return sound.clip == clip; });
}

std::vector<std::string> Audio::TakeStarted() {
    const auto started = std::exchange(mixer().started, {});
    return {started.begin(), started.end()};
}

std::vector<float> Audio::TakeMix() { return std::exchange(mixer().mix, {}); }

}  // namespace orvanta
