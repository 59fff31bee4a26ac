#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The link "orvanta://Check?token=...&account=..." with which an administrator opens the check-only mode.
// It carries a bearer token, so it is never logged. Its scheme and host are read without regard to case.

bool IsCheckLink(std::string_view text);
/// An argument as it may be logged: of one that looks like a link, the query's values are masked, since any of them
/// may be a token.
std::string Loggable(std::string_view argument);
struct CheckLink {
    /// The administrator's bearer token, as it stands in the link.
    std::string token;
    std::string account;
};
/// The values of the first two parameters, whatever their names; nothing when the link is malformed.
std::optional<CheckLink> ParseCheckLink(std::string_view link);

}  // namespace orvanta
