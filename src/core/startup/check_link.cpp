#include "core/startup/check_link.h"

#include "engine/base/strings.h"

namespace orvanta {

bool IsCheckLink(std::string_view text) { return Contains(text, "orvanta://Check"); }

std::optional<std::string> AccountOfCheckLink(std::string_view link) {
    link = link.substr(0, link.find('#'));
    const size_t queryStart = link.find('?');
    if (queryStart == link.npos) return std::nullopt;
    const auto parameters = Split(link.substr(queryStart), "&");
    if (parameters.size() < 2 || !Contains(parameters[0], "=") || !Contains(parameters[1], "=")) return std::nullopt;
    return Split(parameters[1], "=")[1];
}

}  // namespace orvanta
