#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The link "orvanta://Check?token=...&account=..." with which an administrator opens the check-only mode.
// It carries a bearer token, so it is never logged.

bool IsCheckLink(std::string_view text);
/// The value of the second parameter, whatever its name; nothing when the link is malformed.
std::optional<std::string> AccountOfCheckLink(std::string_view link);

}  // namespace orvanta
