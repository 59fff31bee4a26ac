#pragma once

#include <fstream>
#include <optional>
#include <span>

#include "engine/net/http.h"

namespace orvanta {

/// Reads the pieces of a message's body one after another, without holding its files in memory.
class RequestBody {
public:
    explicit RequestBody(std::vector<HttpMessage::Piece> pieces);

    /// Fixed at construction: a log file may grow while it is sent.
    uint64_t size() const;
    /// The count of bytes read, 0 at the end; nothing when a file cannot be read.
    std::optional<size_t> Read(std::span<char> buffer);
    void Rewind();
    /// Every byte has been read.
    bool atEnd() const;

private:
    std::vector<HttpMessage::Piece> pieces_;
    std::vector<uint64_t> sizes_;
    bool readable_ = true;
    size_t piece_ = 0;
    uint64_t offset_ = 0;
    uint64_t read_ = 0;
    std::ifstream file_;
};

}  // namespace orvanta
