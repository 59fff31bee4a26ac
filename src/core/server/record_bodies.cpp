#include "core/server/record_bodies.h"

#include "core/server/account_info.h"
#include "core/server/stages.h"
#include "core/settings/edata.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

std::string StereoMode() { return Edata::GetData("3DMode", "0"); }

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

Json DeviceBody() {
    return Json::Object(
        {{"device", Device().uniqueId}, {"screenWidth", Screen::width}, {"screenHeight", Screen::height}});
}

}  // namespace orvanta
