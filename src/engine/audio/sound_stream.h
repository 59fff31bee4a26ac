#pragma once

#include <string>

#include "engine/audio/decoder.h"

namespace orvanta {

/// One sound on the open device. It is decoded a little ahead of what is heard, so no frame waits for a whole tune.
class SoundStream {
public:
    /// Throws when the bytes are no sound file, or the device has no room for another sound.
    SoundStream(std::string bytes, float startSeconds);
    ~SoundStream();

    /// Call once a frame. False when the last sample has been heard.
    bool Feed(float gain, float pitch, bool loop);

private:
    int sourceState(int property) const;
    void DropHeardBuffers();
    void QueueBuffer(bool loop);

    Decoder decoder_;
    unsigned source_ = 0;
};

}  // namespace orvanta
