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
/// The value of the second parameter, whatever its name; nothing when the link is malformed.
std::optional<std::string> AccountOfCheckLink(std::string_view link);

}  // namespace orvanta
