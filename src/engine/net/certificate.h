#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Whether a DER certificate carries this public key: for RSA its PKCS#1 form, in upper-case hexadecimal.
/// For pinning a server; requests rely on the standard validation alone.
bool CertificateHasKey(std::string_view certificate, std::string_view publicKey);

}  // namespace orvanta
