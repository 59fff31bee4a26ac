/*
 * Turns version text into four integers and back, so that versions compare as numbers, not as
 * text.
 */
#include "core/server/records.h"

#include "engine/base/strings.h"

namespace orvanta {

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ".")) {
        const auto number = ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    // "1.2.3" gives three numbers and so no version; missing parts are not filled with 0.
    if (numbers.size() != 4) return std::nullopt;
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
    return fmt::format("{}.{}.{}.{}", majorVersion, minorVersion, revisionVersion, buildVersion);
}

}  // namespace orvanta
