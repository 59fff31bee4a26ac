#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace orvanta {

struct Voice;

/// Plays sounds, which end when it is hidden or destroyed. The fields may be changed while it plays.
/// Playback follows the frames, not the time scale, and is the same with and without a sound device.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(Asset<AudioClip> clip) : clip(std::move(clip)) {}
    ~AudioSource() override { Stop(); }

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  ///< also the speed
    /// Music loops and effects do not: the volume settings tell them apart by this.
    bool loop = false;
    /// Empty: music if it loops, effects if not. One-shots are effects unless it names a group.
    std::optional<AudioGroup> group;
    bool mute = false;
    /// Plays `clip` whenever the object is shown.
    bool playOnCreate = false;

    /// Plays `clip` from its start, or goes on after `Pause`. Does nothing while the object is hidden.
    void Play();
    void Play(Asset<AudioClip> newClip);
    /// Makes `music` the looping clip, playing now and at every later show.
    AudioSource& PlayLoop(Asset<AudioClip> music);
    /// Plays once, over whatever else is playing, at `volume * volumeScale`.
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
    /// These three take in the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// True also for a one-shot; false while paused.
    bool playing() const;
    /// Seconds into `clip`.
    float time() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    std::vector<std::weak_ptr<Voice>> voices() const;

    std::weak_ptr<Voice> voice_;
    std::vector<std::weak_ptr<Voice>> oneShots_;
};

/// Plays a sound once, to its end, whatever becomes of the caller.
void PlaySound(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1);

}  // namespace orvanta
