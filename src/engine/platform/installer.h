#pragma once

#include <filesystem>

namespace orvanta {

/// Hands a verified update package to the system. On Linux it runs nothing: it only answers where the package lies,
/// for the user to be told.
std::filesystem::path InstallPackage(const std::filesystem::path& package);

}  // namespace orvanta
