/*
 * Makes and checks the text that the database keeps for a password. Verifier joins a form,
 * scrypt's parameters, a salt and the derived key with "$"; Matches splits such a text again, and
 * Verifies derives the key anew from the offered secret and compares. The form decides what the
 * secret is: the login's digest itself, or an MD5 over account and digest.
 */
#include "tools/server/passwords.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/base/strings.h"
#include "engine/platform/md5.h"

namespace orvanta::stand_in {
namespace {

// 16 MiB and some tens of milliseconds a try.
constexpr uint64_t kCost = 1 << 14, kBlockSize = 8, kParallel = 1;
constexpr size_t kSaltBytes = 16, kKeyBytes = 32;
constexpr std::string_view kPlain = "scrypt", kWrapped = "scrypt-md5";

std::string Hex(const unsigned char* bytes, size_t count) {
    return fmt::format("{:02x}", fmt::join(bytes, bytes + count, ""));
}

// The 0 leaves OpenSSL's own limit on memory in force, under which the 16 MiB fit. The key of 32
// bytes comes back as 64 hexadecimal digits.
std::string Derive(std::string_view secret, std::string_view salt, uint64_t cost, uint64_t blockSize,
                   uint64_t parallel) {
    std::array<unsigned char, kKeyBytes> key{};
    if (EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                       cost, blockSize, parallel, 0, key.data(), key.size()) != 1)
        throw std::runtime_error("The password could not be hashed");
    return Hex(key.data(), key.size());
}

/// "<form>$<cost>$<block size>$<parallel>$<salt>$<key>", in hexadecimal where it is bytes.
std::string Verifier(std::string_view form, std::string_view secret) {
    std::array<unsigned char, kSaltBytes> salt{};
    if (RAND_bytes(salt.data(), salt.size()) != 1) throw std::runtime_error("No random salt");
    // The salt's hexadecimal text, not its bytes, goes into scrypt. Verifies passes the stored
    // field on as it stands, so both sides must keep to this.
    const std::string saltHex = Hex(salt.data(), salt.size());
    return fmt::format("{}${}${}${}${}${}", form, kCost, kBlockSize, kParallel, saltHex,
                       Derive(secret, saltHex, kCost, kBlockSize, kParallel));
}

bool IsEarlierForm(std::string_view verifier) {
    return verifier.size() == 32 && verifier.find_first_not_of("0123456789abcdef") == verifier.npos;
}

// Needs the six fields that Matches has counted. A parameter that is no number equals none of the
// constants and fails as well.
bool Verifies(const std::vector<std::string>& fields, std::string_view secret) {
    const auto cost = ParseInt(fields[1]), blockSize = ParseInt(fields[2]), parallel = ParseInt(fields[3]);
    // What this file writes, so that a damaged row cannot ask for gigabytes.
    if (cost != int{kCost} || blockSize != int{kBlockSize} || parallel != int{kParallel}) return false;
    const std::string key = Derive(secret, fields[4], kCost, kBlockSize, kParallel);
    // The comparison takes the same time wherever the keys differ; it needs equal lengths, hence
    // the test before it.
    return key.size() == fields[5].size() && CRYPTO_memcmp(key.data(), fields[5].data(), key.size()) == 0;
}

}  // namespace

std::string NewVerifier(std::string_view digest) { return Verifier(kPlain, digest); }

std::string Wrapped(std::string_view verifier) { return IsEarlierForm(verifier) ? Verifier(kWrapped, verifier) : ""; }

Match Matches(std::string_view verifier, const std::string& account, std::string_view digest,
              std::string_view seedsPassword) {
    // Here the seed's password still counts. It is hashed first, because the login sends an MD5
    // and not the password.
    if (verifier.empty()) {
        const std::string expected = Md5Hex(seedsPassword);
        const bool same =
            expected.size() == digest.size() && CRYPTO_memcmp(expected.data(), digest.data(), digest.size()) == 0;
        return same ? Match::YesButEarlier : Match::No;
    }
    const std::vector<std::string> fields = Split(verifier, "$");
    if (fields.size() != 6) return Match::No;
    if (fields[0] == kPlain) return Verifies(fields, digest) ? Match::Yes : Match::No;
    // The MD5 is rebuilt from account and digest first, since that is what was wrapped.
    if (fields[0] == kWrapped)
        return Verifies(fields, Md5Hex(account + ":" + std::string(digest))) ? Match::YesButEarlier : Match::No;
    return Match::No;
}

}  // namespace orvanta::stand_in
