/*
 * Reads the public key out of a DER certificate, writes it as hexadecimal and compares that text
 * with the expected one, logging the outcome.
 */
#include "engine/net/certificate.h"

#include <fmt/format.h>
#include <openssl/x509.h>

#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace orvanta {
namespace {

std::string PublicKeyOf(std::string_view certificate) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(d2i_X509(nullptr, &bytes, std::ssize(certificate)),
                                                             X509_free);
    // The certificate keeps ownership of this key, so it is not freed here and must not outlive
    // `parsed`.
    const EVP_PKEY* key = parsed ? X509_get0_pubkey(parsed.get()) : nullptr;
    const int size = key ? i2d_PublicKey(key, nullptr) : 0;
    if (size <= 0) return {};

    std::vector<unsigned char> encoded(size);
    // The encoder moves the pointer it is given past what it wrote, so it gets a copy.
    unsigned char* end = encoded.data();
    i2d_PublicKey(key, &end);
    return fmt::format("{:02X}", fmt::join(encoded, ""));
}

}  // namespace

bool CertificateHasKey(std::string_view certificate, std::string_view publicKey) {
    // An unreadable certificate gives an empty key, which an empty expectation would otherwise
    // match. The comparison is exact, so lower-case digits do not match.
    const bool matches = !publicKey.empty() && PublicKeyOf(certificate) == publicKey;
    Log::Info(matches ? "ValidateCertificate:True" : "ValidateCertificate:False");
    return matches;
}

}  // namespace orvanta
