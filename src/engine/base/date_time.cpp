/*
 * Converts between stored milliseconds and local-time text through the C library.
 */
#include "engine/base/date_time.h"

#include <ctime>

namespace orvanta {

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    // With -1, mktime works out daylight saving itself.
    std::tm fields{.tm_isdst = -1};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    if (!end || *end) return std::nullopt;
    return DateTime{int64_t{std::mktime(&fields)} * 1000};
}

std::string DateTime::Format(const char* pattern) const {
    const std::time_t seconds = milliseconds / 1000;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    char text[128];
    // The count is 0 when the text does not fit, giving an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace orvanta
