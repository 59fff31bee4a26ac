#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// A moment of the wall clock. `Time::Now` gives the present one.
struct DateTime {
    int64_t milliseconds = 0;  ///< since 1970 UTC

    /// Reads local time in the form "2026-01-31 14:05:09".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Local time, by a strftime pattern.
    std::string Format(const char* pattern = "%Y-%m-%d %H:%M:%S") const;

    double SecondsSince(DateTime earlier) const { return (milliseconds - earlier.milliseconds) / 1000.0; }
    DateTime PlusSeconds(double seconds) const { return {milliseconds + static_cast<int64_t>(seconds * 1000)}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace orvanta
