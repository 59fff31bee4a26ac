#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// Lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
/// Nothing when the file cannot be read.
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file);

}  // namespace orvanta
