#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace orvanta {

class SoundStream;

/// One playing of a clip. Its state follows the frames alone; the device only follows that state.
struct Voice {
    enum class State { Playing, Paused, Finished, Stopped };

    Asset<AudioClip> clip;
    /// Lends its volume, pitch, mute and, unless this is a one-shot, its loop. Empty for `PlaySound`.
    Ref<AudioSource> source;
    bool oneShot = true;
    float volumeScale = 1;
    float pitchScale = 1;

    State state = State::Playing;
    double seconds = 0;
    /// Only while it is heard.
    std::shared_ptr<SoundStream> stream;
    bool unplayable = false;

    float volume() const { return volumeScale * (!source ? 1 : source->mute ? 0 : source->volume); }
    float pitch() const { return std::max(0.f, pitchScale * (source ? source->pitch : 1)); }
    bool loop() const { return !oneShot && source && source->loop; }
    AudioGroup group() const {
        if (source && source->group) return *source->group;
        return loop() ? AudioGroup::Music : AudioGroup::Effects;
    }
};

/// Hands a voice to the mixer, which keeps it until it has ended. Empty when it has no clip.
std::weak_ptr<Voice> StartVoice(Voice voice);

}  // namespace orvanta
