#pragma once

#include <string>
#include <string_view>

namespace orvanta::stand_in {

// What the database keeps in place of a password: a salted scrypt of the digest that the login sends, which would
// itself be enough to log in. Databases of an earlier form kept "MD5(account:digest)"; such a verifier is wrapped in
// scrypt as it is found (`Wrapped`), and replaced by the plain form at the account's next login. An account that still
// has the seed's password keeps an empty verifier until its first login: the seed holds the password anyway, and a
// seed of many patients would otherwise take minutes to open.

/// A fresh salt each time.
std::string NewVerifier(std::string_view digest);
/// An earlier verifier, kept under scrypt. Empty when `verifier` is not of the earlier form.
std::string Wrapped(std::string_view verifier);

/// `YesButEarlier`: the verifier is to be replaced by a new one.
enum class Match { No, Yes, YesButEarlier };
Match Matches(std::string_view verifier, const std::string& account, std::string_view digest,
              std::string_view seedsPassword);

}  // namespace orvanta::stand_in
