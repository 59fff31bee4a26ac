#include "core/startup/check_link.h"

#include "engine/base/strings.h"

namespace orvanta {

bool IsCheckLink(std::string_view text) { return Contains(ToLower(text), "orvanta://check"); }

std::string Loggable(std::string_view argument) {
    const size_t queryStart = argument.find('?');
    if (!Contains(argument, "://") || queryStart == argument.npos) return std::string(argument);
    std::vector<std::string> masked;
    for (const std::string& parameter : Split(argument.substr(queryStart + 1), "&"))
        masked.push_back(Contains(parameter, "=") ? Split(parameter, "=")[0] + "=***" : "***");
    return fmt::format("{}?{}", argument.substr(0, queryStart), fmt::join(masked, "&"));
}

std::optional<CheckLink> ParseCheckLink(std::string_view link) {
    link = link.substr(0, link.find('#'));
    const size_t queryStart = link.find('?');
    if (queryStart == link.npos) return std::nullopt;
    const auto parameters = Split(link.substr(queryStart), "&");
    if (parameters.size() < 2 || !Contains(parameters[0], "=") || !Contains(parameters[1], "=")) return std::nullopt;
    return CheckLink{.token = Split(parameters[0], "=")[1], .account = Split(parameters[1], "=")[1]};
}

}  // namespace orvanta
