#pragma once

#include <stdexcept>
#include <string>

#include "engine/audio/decoder.h"

namespace orvanta {

/// The device has no room for another sound.
struct NoFreeSource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One sound on the open device. It is decoded a little ahead of what is heard, so no frame waits for a whole tune.
class SoundStream {
public:
    /// Throws `NoFreeSource`, or another `std::runtime_error` when the bytes are no sound file.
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
