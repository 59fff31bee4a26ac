#include "core/startup/api_default_json.h"

#include "core/bundles/bundle_unit.h"
#include "core/startup/startup_error.h"

namespace orvanta {
namespace {

constexpr char kDefaultsPath[] = "Assets/Res/Txt/apidef.json";

Json ObjectIn(const Asset<TextAsset>& file) {
    Json parsed = file ? Json::Parse(file->text) : Json();
    return parsed.isObject() ? parsed : Json();
}

}  // namespace

void ApiDefaultJson::Load() {
    if (IsLoaded) return;
    const Json defaults = ObjectIn(BundleUnit::LoadBundle<TextAsset>(kDefaultsPath));
    if (!defaults)
        throw StartupError(std::string("The defaults file ") + kDefaultsPath +
                           " is missing or damaged. Install the application again.");

    baseConfig = defaults["baseConfig"].Dump();
    configE = defaults["configE"].Dump(2);
    treatPlanByUser = defaults["treatPlanByUser"].Dump();
    caseInfo = defaults["caseInfo"].Dump();
    checkRecordByUser = defaults["checkRecordByUser"].Dump();
    scene = ObjectIn(FindAsset<TextAsset>("Txt/scene"));
    IsLoaded = true;
}

}  // namespace orvanta
