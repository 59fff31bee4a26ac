#include "engine/audio/sound_stream.h"

#include <AL/al.h>

#include <stdexcept>

namespace orvanta {
namespace {

/// Longer than a frame lasts at the highest pitch, so one buffer a frame keeps up.
constexpr float kBufferSeconds = 0.25f;
/// Enough for music to go on while a scene loads or a request holds the frame.
constexpr int kBuffersAhead = 12;

}  // namespace

SoundStream::SoundStream(std::string bytes, float startSeconds) : decoder_(std::move(bytes)) {
    if (startSeconds > 0) decoder_.Seek(startSeconds);
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) throw NoFreeSource("too many sounds at once");
}

SoundStream::~SoundStream() {
    alSourceStop(source_);
    DropHeardBuffers();
    alDeleteSources(1, &source_);
}

bool SoundStream::Feed(float gain, float pitch, bool loop) {
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    // Stopped means new, or run dry because the frames have stalled.
    const bool stopped = sourceState(AL_SOURCE_STATE) != AL_PLAYING;
    DropHeardBuffers();
    if (stopped) QueueBuffer(loop);
    if (sourceState(AL_BUFFERS_QUEUED) < kBuffersAhead) QueueBuffer(loop);
    if (sourceState(AL_BUFFERS_QUEUED) == 0) return false;
    if (stopped) alSourcePlay(source_);
    return true;
}

int SoundStream::sourceState(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void SoundStream::DropHeardBuffers() {
    for (int heard = sourceState(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void SoundStream::QueueBuffer(bool loop) {
    const std::vector<int16_t> samples = decoder_.Read(kBufferSeconds, loop);
    if (samples.empty()) return;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), decoder_.rate());
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace orvanta
