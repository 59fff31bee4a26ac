/*
 * Computes MD5 digests through OpenSSL's EVP interface, of bytes in memory or of a file read block
 * by block, so that a large file is never held whole.
 */
#include "engine/platform/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace orvanta {
namespace {

class Digest {
public:
    Digest() { EVP_DigestInit(context_.get(), EVP_md5()); }

    void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
    std::string Hex() {
        unsigned char sum[16];
        // This finishes the context, so Hex is called once, after the last Add.
        EVP_DigestFinal(context_.get(), sum, nullptr);
        return fmt::format("{:02x}", fmt::join(sum, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Hex();
}

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Digest digest;
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) digest.Add({block, static_cast<size_t>(in.gcount())});
    // Only a read that reached the end counts. A file that did not open fails without the end mark
    // and gives nothing.
    return in.eof() ? std::optional(digest.Hex()) : std::nullopt;
}

}  // namespace orvanta
