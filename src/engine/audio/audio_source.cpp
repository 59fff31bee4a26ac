/*
 * Turns calls on a source into voices in the mixer's list and steers them by setting their state,
 * which the mixer reads on its next run. The voices are held weakly: one that is over is dropped
 * by the mixer and its pointer here expires. `Play` has a single voice that it replaces, while
 * one-shots pile up beside it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voice.h"

namespace orvanta {
namespace {

using State = Voice::State;

// An expired voice is in no state, so after a true answer `lock` can be used unchecked.
bool IsIn(const std::weak_ptr<Voice>& voice, State state) {
    const auto held = voice.lock();
    return held && held->state == state;
}

void End(const std::weak_ptr<Voice>& voice) {
    if (const auto held = voice.lock()) {
        held->state = State::Stopped;
        // Silences it now; the state lets the mixer drop it later.
        held->stream = nullptr;
    }
}

}  // namespace

void AudioSource::Play() {
    if (!enabled() || !node().active()) return;
    // A clip changed during the pause starts afresh instead. Resuming also sets paused one-shots
    // going.
    if (IsIn(voice_, State::Paused) && voice_.lock()->clip == clip) {
        Resume();
        return;
    }
    // Without this the old voice would play on with nothing here pointing to it.
    End(voice_);
    voice_ = StartVoice({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::Play(Asset<AudioClip> newClip) {
    clip = std::move(newClip);
    Play();
}

AudioSource& AudioSource::PlayLoop(Asset<AudioClip> music) {
    clip = std::move(music);
    loop = playOnCreate = true;
    // Otherwise `playOnCreate` leaves the start to `OnEnabled`.
    if (live()) Play();
    return *this;
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
    if (!enabled() || !node().active()) return;
    // Drops those that are over, or the list would grow with each shot.
    std::erase_if(oneShots_, [](const auto& voice) { return voice.expired(); });
    oneShots_.push_back(StartVoice({.clip = sound, .source = this, .volumeScale = volumeScale}));
}

void AudioSource::Stop() {
    for (const auto& voice : voices()) End(voice);
}

void AudioSource::Pause() {
    for (const auto& voice : voices())
        if (IsIn(voice, State::Playing)) voice.lock()->state = State::Paused;
}

void AudioSource::Resume() {
    for (const auto& voice : voices())
        if (IsIn(voice, State::Paused)) voice.lock()->state = State::Playing;
}

bool AudioSource::playing() const {
    return std::ranges::any_of(voices(), [](const auto& voice) { return IsIn(voice, State::Playing); });
}

float AudioSource::time() const {
    const bool underWay = IsIn(voice_, State::Playing) || IsIn(voice_, State::Paused);
    return underWay ? static_cast<float>(voice_.lock()->seconds) : 0;
}

void AudioSource::OnEnabled() {
    if (playOnCreate && !IsIn(voice_, State::Playing)) Play();
}

std::vector<std::weak_ptr<Voice>> AudioSource::voices() const {
    auto all = oneShots_;
    all.push_back(voice_);
    return all;
}

void PlaySound(const Asset<AudioClip>& clip, float volume, float pitch) {
    // It has no source, so no source's `Stop` reaches it.
    StartVoice({.clip = clip, .volumeScale = volume, .pitchScale = pitch});
}

}  // namespace orvanta
