#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Numbers are read and written without regard to locale. Texts are UTF-8.

/// At most seven significant digits: "3.533569", "4.6", "12".
std::string ToText(float value);
/// A fixed number of decimals, halves away from zero, never "-0.00".
std::string ToText(float value, int decimals);
inline std::string ToText(int value) { return std::to_string(value); }

/// The whole text, but for surrounding blanks, must be a finite number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
inline int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace orvanta
