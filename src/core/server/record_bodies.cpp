#include "core/server/record_bodies.h"

#include "core/server/account_info.h"
#include "core/server/stages.h"
#include "core/settings/edata.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

std::string StereoMode() { return Edata::GetData("3DMode", "0"); }

enum class Kind { Null, Flag, Number, Text, List, Object };

Kind KindOf(const Json& value) {
    if (!value) return Kind::Null;
    if (value.isText()) return Kind::Text;
    if (value.isList()) return Kind::List;
    if (value.isObject()) return Kind::Object;
    return value == Json(true) || value == Json(false) ? Kind::Flag : Kind::Number;
}

}  // namespace

Json GameRecordBody(const SceneInfo& scene) {
    return Json::Object({
        {"userId", AccountInfo::id},
        {"gameId", "0"},
        {"loginTime", TreatManager::lastTrainTime.Format()},
        {"logoutTime", Time::Now().Format()},
        {"gameMode", StereoMode()},
        {"score", std::to_string(TreatManager::LastGameScore)},
        {"accuracy", "0"},
        {"type", NameOf(scene.treatmentType)},
        {"gameName", scene.serverName},
        {"gameDate", "0"},
        {"id", TreatManager::gameRecordId},
    });
}

Json CheckRecordBody(const SceneInfo& scene, Json userId) {
    return Json::Object({
        {"checkMode", StereoMode()},
        {"checkName", scene.serverName},
        {"type", NameOf(scene.treatmentType)},
        {"userId", std::move(userId)},
        {"checkResult", TreatManager::lastCheckResult},
        {"loginTime", TreatManager::loginTime.Format()},
        {"logoutTime", Time::Now().Format()},
        {"details", TreatManager::lastCheckDetails},
        {"remark", TreatManager::lastGaborCheckResult},
        {"screenWidth", Screen::width},
        {"screenHeight", Screen::height},
        {"device", Device().uniqueId},
        {"id", TreatManager::gameRecordId},
    });
}

RecordShapes RecordShapes::Now() {
    RecordShapes shapes;
    shapes.game_ = GameRecordBody({});
    shapes.check_ = CheckRecordBody({}, AccountInfo::id);
    shapes.admin_ = CheckRecordBody({}, TreatManager::admin_acc);
    return shapes;
}

bool RecordShapes::Fit(std::string_view path, const Json& record) const {
    const Json& model = path == kGameRecordPath ? game_ : path == kCheckRecordPath ? check_ : admin_;
    const bool known = path == kGameRecordPath || path == kCheckRecordPath || path == kAdminRecordPath;
    if (!known || !record.isObject() || record.members().size() != model.members().size()) return false;
    for (const auto& [key, value] : model.members())
        if (KindOf(record[key]) != KindOf(value)) return false;
    const bool timesRead = DateTime::Parse(record["loginTime"].Text()) && DateTime::Parse(record["logoutTime"].Text());
    return timesRead && (path != kGameRecordPath || ParseInt(record["score"].Text()));
}

Json DeviceBody() {
    return Json::Object(
        {{"device", Device().uniqueId}, {"screenWidth", Screen::width}, {"screenHeight", Screen::height}});
}

}  // namespace orvanta
