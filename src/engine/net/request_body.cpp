/*
 * Streams strings and files as one continuous body. The constructor records each piece's size,
 * `Read` walks the pieces with a cursor made of `piece_` and `offset_`, and `Rewind` sets that
 * cursor back for another pass.
 */
#include "engine/net/request_body.h"

#include <numeric>

namespace orvanta {

RequestBody::RequestBody(std::vector<HttpMessage::Piece> pieces) : pieces_(std::move(pieces)) {
    for (const HttpMessage::Piece& piece : pieces_) {
        std::error_code error;
        const auto* bytes = std::get_if<std::string>(&piece);
        const uint64_t size = bytes ? bytes->size() : file_size(std::get<std::filesystem::path>(piece), error);
        // On error `file_size` returns its type's largest value, which would spoil the sum.
        sizes_.push_back(error ? 0 : size);
        readable_ &= !error;
    }
}

uint64_t RequestBody::size() const { return std::accumulate(sizes_.begin(), sizes_.end(), uint64_t{0}); }

std::optional<size_t> RequestBody::Read(std::span<char> buffer) {
    if (!readable_) return std::nullopt;
    // Finished and empty pieces are skipped: sizes 3, 0, 5 with offset 3 in the first lead to the
    // third.
    for (; piece_ < pieces_.size() && offset_ == sizes_[piece_]; ++piece_) offset_ = 0;
    if (piece_ == pieces_.size()) return 0;

    const size_t count = std::min<uint64_t>(buffer.size(), sizes_[piece_] - offset_);
    if (const auto* bytes = std::get_if<std::string>(&pieces_[piece_])) {
        bytes->copy(buffer.data(), count, offset_);
    } else {
        if (offset_ == 0) file_ = std::ifstream(std::get<std::filesystem::path>(pieces_[piece_]), std::ios::binary);
        // A file that has shrunk since construction comes up short here and ends the read with
        // nothing.
        if (!file_.read(buffer.data(), static_cast<std::streamsize>(count))) return std::nullopt;
    }
    offset_ += count;
    read_ += count;
    return count;
}

void RequestBody::Rewind() { piece_ = offset_ = read_ = 0; }

bool RequestBody::atEnd() const { return read_ == size(); }

}  // namespace orvanta
