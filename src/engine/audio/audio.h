#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Where a sound is mixed. A source that names none plays music if it loops, and effects if not.
enum class AudioGroup { Music, Effects, Voice };

/// All sound as a whole.
struct Audio {
    enum class Output {
        Silent,    ///< nothing is opened or decoded
        Device,    ///< opened when the first sound is heard; no device is no error
        Loopback,  ///< mixed into memory, a frame's worth each frame: see `TakeMix`
    };
    struct Sound {
        std::string clip;
        float volume = 0;  ///< 0 when muted
        bool loop = false;
    };
    static constexpr int kMixRate = 48000;

    struct Format {
        int sampleRate, bufferSamples;
    };

    static inline float masterVolume = 1;
    /// Holds every sound where it stands, also those started meanwhile, until it is false again.
    static inline bool paused = false;

    /// A group's volume scales that of each of its sounds: 0 dB leaves them as they are, -6 dB about halves them.
    static void SetGroupDecibels(AudioGroup group, float decibels);
    static float groupDecibels(AudioGroup group);
    /// Asked of the device when it is opened; without one the device chooses.
    static inline std::optional<Format> deviceFormat;

    /// Silent until this is called.
    static void SetOutput(Output output);
    /// What is playing now, oldest first.
    static std::vector<Sound> Playing();
    static bool IsPlaying(std::string_view clip);
    /// The names of the clips started since the last call (the latest thousand at most).
    static std::vector<std::string> TakeStarted();
    /// The loopback's mono samples since the last call.
    static std::vector<float> TakeMix();
};

}  // namespace orvanta
