#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// Decodes a sound file in memory, piece by piece.
class Decoder {
public:
    /// Throws when the bytes are no sound file.
    explicit Decoder(std::string bytes);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }

    void Seek(float seconds);
    /// The next samples, interleaved: fewer than asked for at the end, and none after it unless it loops.
    std::vector<int16_t> Read(float seconds, bool loop);

private:
    std::string bytes_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

}  // namespace orvanta
