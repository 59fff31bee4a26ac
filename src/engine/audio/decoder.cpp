/*
 * Lets libsndfile read a sound file from a string by way of callbacks, and hands out 16-bit
 * samples piece by piece. The callbacks get `this` and work on the bytes and the offset, so the
 * object must stay at its address while the file is open.
 */
#include "engine/audio/decoder.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {

Decoder::Decoder(std::string bytes) : bytes_(std::move(bytes)) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<Decoder*>(self)->bytes_); };
    memory.tell = [](void* self) { return static_cast<Decoder*>(self)->offset_; };
    memory.seek = [](sf_count_t offset, int whence, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const sf_count_t size = std::ssize(decoder.bytes_);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.offset_ : size;
        // Kept within 0 to size, because `copy` throws when its start lies beyond the end.
        return decoder.offset_ = std::clamp<sf_count_t>(origin + offset, 0, size);
    };
    memory.read = [](void* to, sf_count_t count, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const sf_count_t copied = decoder.bytes_.copy(static_cast<char*>(to), count, decoder.offset_);
        decoder.offset_ += copied;
        return copied;
    };
    file_.reset(sf_open_virtual(&memory, SFM_READ, &info_, this));
    // There is no handle after a failed open; null asks for the error of that open.
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
}

// Counted in frames, one sample for each channel: 0.5 s at 44100 Hz is frame 22050.
void Decoder::Seek(float seconds) { sf_seek(file_.get(), static_cast<sf_count_t>(seconds * rate()), SEEK_SET); }

std::vector<int16_t> Decoder::Read(float seconds, bool loop) {
    const auto wanted = static_cast<sf_count_t>(seconds * rate());
    std::vector<int16_t> samples(wanted * channels());
    sf_count_t got = sf_readf_short(file_.get(), samples.data(), wanted);
    // A clip shorter than the piece goes round several times: 0.3 s fills 1 s as 0.3 + 0.3 + 0.3 +
    // 0.1.
    while (loop && got < wanted) {
        Seek(0);
        const sf_count_t more = sf_readf_short(file_.get(), samples.data() + got * channels(), wanted - got);
        // A file without samples would otherwise loop for ever.
        if (more <= 0) break;
        got += more;
    }
    samples.resize(got * channels());
    return samples;
}

}  // namespace orvanta
