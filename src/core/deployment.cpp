/*
 * Fills the static fields of `Deployment` from one JSON file. `Load` reads the text and `Parse`
 * checks it, then passes each key to `Assign`, which finds the target field in a table and
 * converts the value to that field's type. Problems with the content travel as `StartupError`, to
 * which `Load` adds the file's name.
 */
#include "core/deployment.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "core/startup/startup_error.h"
#include "engine/base/json.h"
#include "engine/platform/files.h"

namespace orvanta {

// Reads both members with a lookup that throws `out_of_range` when one is absent; `Assign` relies
// on that. It must stay outside the unnamed namespace, where the JSON library would not find the
// generated functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Deployment::Server, name, url)

namespace {

using Field = std::variant<std::string*, bool*, float*, std::vector<Deployment::Server>*>;

// The pointer's type selects the conversion, so a field of a new type also needs an alternative in
// `Field`.
const std::map<std::string_view, Field> kFields = {
    {"serverUrl", &Deployment::serverUrl},
    {"serverIpUrl", &Deployment::serverIpUrl},
    {"africaServerUrl", &Deployment::africaServerUrl},
    {"vkdServerUrl", &Deployment::vkdServerUrl},
    {"noLogoServerUrl", &Deployment::noLogoServerUrl},
    {"servers", &Deployment::servers},
    {"globalEdition", &Deployment::globalEdition},
    {"vkdEdition", &Deployment::vkdEdition},
    {"noLogoEdition", &Deployment::noLogoEdition},
    {"v2GameSet", &Deployment::v2GameSet},
    {"dpi", &Deployment::dpi},
    {"monitorKeys", &Deployment::monitorKeys},
    {"logUploadToken", &Deployment::logUploadToken},
    {"crashReportAppId", &Deployment::crashReportAppId},
    {"supportPhone", &Deployment::supportPhone},
    {"supportEmail", &Deployment::supportEmail},
    {"supportQq", &Deployment::supportQq},
    {"supportWeChat", &Deployment::supportWeChat},
    {"website", &Deployment::website},
    {"streamingAssets", &Deployment::streamingAssets},
    {"cameraFolder", &Deployment::cameraFolder},
    {"deviceModel", &Deployment::deviceModel},
    {"lensAdjustmentFile", &Deployment::lensAdjustmentFile},
};

// An unknown key is an error, so a misspelt setting cannot go unnoticed.
void Assign(const std::string& key, const nlohmann::json& value) {
    const auto field = kFields.find(key);
    if (field == kFields.end()) throw StartupError(fmt::format("\"{}\" is not a deployment setting", key));
    try {
        // Converts to whatever type the pointer has. A text given for "dpi", for example, raises
        // `type_error` and is reported as "dpi" that cannot be a string.
        std::visit([&value](auto* target) { value.get_to(*target); }, field->second);
    } catch (const nlohmann::json::type_error&) {
        throw StartupError(fmt::format("\"{}\" cannot be a {}", key, value.type_name()));
    } catch (const nlohmann::json::out_of_range&) {
        throw StartupError(fmt::format("each of \"{}\" needs a name and a url", key));
    }
}

}  // namespace

void Deployment::Load(const std::filesystem::path& file) {
    try {
        const auto text = ReadFile(file, kMostSettingsBytes);
        if (!text)
            throw StartupError(fmt::format("it cannot be read, or holds more than {} MB", kMostSettingsBytes >> 20));
        Parse(*text);
    } catch (const StartupError& error) {
        // The inner message lands between a colon and a full stop, which is why the messages
        // thrown below start in lower case and have no full stop.
        throw StartupError(fmt::format("The deployment file {} is unusable: {}. Correct it; see docs/deployment.md.",
                                       file.string(), error.what()));
    }
}

void Deployment::Parse(std::string_view json) {
    // Read first by the parser that limits the depth, which the other's copies recurse through.
    if (!Json::Parse(json).isObject()) throw StartupError("it does not hold a JSON object");
    const auto settings = nlohmann::json::parse(json, nullptr, false);
    const auto given = settings.find("dpi");
    // Checked before any field is assigned. Both limits are allowed, but a given 0 is refused: to
    // ask the display, leave the key out. A value that is no number is left to `Assign`.
    if (given != settings.end() && given->is_number() &&
        !(given->get<double>() >= kLowestDpi && given->get<double>() <= kHighestDpi))
        throw StartupError(fmt::format("\"dpi\" takes a number from {} to {}", kLowestDpi, kHighestDpi));
    // Fields are set one at a time, so those assigned before a failing key keep their new values.
    for (const auto& [key, value] : settings.items()) Assign(key, value);
}

}  // namespace orvanta
