/*
 * Exchanges configuration, case, plan, progress and records with the server, and keeps the results
 * in static members. CheckVersion sets the mode that picks the path in BaseConfig and the plan's
 * source in TreatPlanByUser, so its result counts for them only if it has ended first. Progress
 * runs through TodaysProgress: a report is kept, then sent, then settled by the reply. The flags
 * of the checks, held per stage, are changed when a check's record goes up and read by the two
 * Need functions.
 */
#include "core/server/bll.h"

#include "core/dialogs/message_box.h"
#include "core/server/account_info.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/server/record_bodies.h"
#include "core/server/records.h"
#include "core/server/stages.h"
#include "core/server/todays_progress.h"
#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

// Compared as whole names: QZ-2B selects the offline mode, QZ-2 does not.
constexpr std::string_view kOfflineEditions[] = {"QZ-1B", "QZ-2B", "QZ-3B", "QZ-2B-DIS"};

// Path and body are taken by value, because a coroutine keeps its own copies of such parameters,
// while a reference could dangle once the routine is suspended. The reply is dropped.
Routine PostJson(std::string path, Json body) { co_await HTTPAPI::POST(path, body.Dump()); }

// The report is needed again after the wait, to tell TodaysProgress which one is settled, so the
// routine owns its copy.
Routine ReportProgressOf(Json report) {
    const Json reply = co_await HTTPAPI::POST("newUpdateTreatInfo", report.Dump());
    // A reply that does not read, such as a proxy's page, does not say that the server has it; sending a report again
    // counts nothing twice.
    if (HTTPAPI::ERROR_STATE != 0 || !reply) co_return;
    if (IsSuccess(reply)) co_return TodaysProgress::Settle(report, TodaysProgress::Standing::Taken);
    // The child trained those seconds all the same: the report stays laid over the plan for the day.
    Log::Warning(fmt::format("The server refused a progress report, which is not sent again: {} answered {}",
                             report.Dump(), exchange::WithoutSecrets(HTTPAPI::RESULT)));
    TodaysProgress::Settle(report, TodaysProgress::Standing::Refused);
}

/// The report that the project's progress gives now. A module that is used up completes the project, or one eye of
/// it.
Json ProgressOf(const TreatManager::TreatPlan& project) {
    // While time is left, the report says not completed and repeats the plan's eye status.
    bool completed = false;
    int status = project.eyeCompletedStatus;
    if (TreatManager::UseTime <= 0 && project.trainEyeType != eye_rule::kRightThenLeft) {
        completed = true;
        status = eye_rule::kNoEyeDone;
    } else if (TreatManager::UseTime <= 0 && status >= eye_rule::kNoEyeDone && status <= eye_rule::kBothEyesDone) {
        // The first module used up in right-then-left training finds kNoEyeDone and reports the
        // right eye done, not completed. The second finds kRightEyeDone and reports both eyes
        // done, completed. The old status must be read before the next line replaces it.
        completed = status != eye_rule::kNoEyeDone;
        status = completed ? eye_rule::kBothEyesDone : eye_rule::kRightEyeDone;
    }
    return Json::Object({{"projectId", project.Projectid},
                         {"treatTime", TreatManager::UseTime},
                         {"completed", completed},
                         {"eyeCompletedStatus", status}});
}

/// Also notes in the plan that an eye is done.
Json ReportProgress(TreatManager::TreatPlan& project) {
    Json report = ProgressOf(project);
    // The plan has to move on with the report, or the left eye's module would be reported as the
    // right eye's again. For other projects the plan's status stays untouched.
    if (project.trainEyeType == eye_rule::kRightThenLeft)
        project.eyeCompletedStatus = report["eyeCompletedStatus"].Int();
    return report;
}

}  // namespace

Routine BLL::CheckVersion() {
    const Json reply = co_await HTTPAPI::GET("checkVersion", "", false);
    if (reply["code"] && !IsSuccess(reply)) MessageBox::ShowMessageBox(reply["msg"].Text());

    const std::string edition = IsSuccess(reply) ? reply["data"].Text() : "";
    // The defaults go in first, so a failed reply or an empty edition leaves QZ-2 and the online
    // mode, even after an earlier offline edition.
    SetDeviceNormal();
    if (!edition.empty()) Loading::name_version = edition;
    if (std::ranges::count(kOfflineEditions, edition) > 0) Loading::softWareType = SoftwareType::Offline;
}

void BLL::SetDeviceNormal() {
    Loading::name_version = "QZ-2";
    Loading::softWareType = SoftwareType::Online;
}

Routine BLL::BaseConfig() {
    // Cleared at every start, so that a repeated fetch does not count as ready while it runs.
    baseConfigReady = false;
    State_BaseConfig = State::Running;
    const bool withoutLogin =
        Loading::softWareType == SoftwareType::Offline || Loading::softWareType == SoftwareType::CheckOnly;
    const std::string path = withoutLogin ? "mq/baseConfig" : "baseConfig";
    Json reply = co_await HTTPAPI::GET(path);
    // The configuration is no envelope, so a "code" tells of an error.
    if (reply["code"] && !IsSuccess(reply)) reply = {};

    if (!reply) Log::Warning("json 解析失败 [baseConfig] 使用默认数据");
    // An error reply was emptied above, so it ends like no reply at all: with the built-in data
    // and the state Fallback.
    baseConfig = reply ? reply : Json::Parse(ApiDefaultJson::baseConfig);
    State_BaseConfig = reply ? State::Done : State::Fallback;
    baseConfigReady = true;
    updateGameParam();
    updateSceneInfoList();
}

Routine BLL::CaseInfo() {
    State_CaseInfo = State::Running;
    const std::string path = fmt::format("caseInfo?userId={}", AccountInfo::id);
    caseInfo = co_await HTTPAPI::GET(path);

    const Json& content = caseInfo["content"];
    // The present setting is passed as the default, so that a reply without the ratio leaves it as
    // it was.
    GameParam::bl_SanKai = content["ratio1"].Int(GameParam::bl_SanKai);
    GameParam::bl_JiHe = content["ratio2"].Int(GameParam::bl_JiHe);
    GameParam::fuseType = content["fuseType"].Int(GameParam::fuseType);
    State_CaseInfo = State::Done;
}

// The built-in plan of the offline mode goes through updateTreatPlanList just as a fetched one
// does.
Routine BLL::TreatPlanByUser() {
    State_TreatPlan = State::Running;
    if (Loading::softWareType == SoftwareType::Offline)
        treatPlan = Json::Parse(ApiDefaultJson::treatPlanByUser);
    else
        treatPlan = co_await HTTPAPI::GET("treatPlanByUser");
    // Where no plan came, what was trained since the last one counts on the plan that stays.
    if (!updateTreatPlanList(treatPlan["content"])) ShowServerPlan();
    State_TreatPlan = State::Done;
}

Routine BLL::UpdateTreatPlan() {
    TreatManager::TreatPlan* project = TreatManager::GetTreatInfoByStage(TreatManager::currentStage);
    // Kept before it goes, so that a run that ends meanwhile still has it. Earlier reports, such as the one that ended
    // a module during an outage, go first.
    if (project) TodaysProgress::Keep(ReportProgress(*project));
    // Without a project nothing new is kept, yet waiting reports still go out. Each is awaited
    // before the next starts, which keeps their order.
    for (Json& report : TodaysProgress::Waiting(project ? project->Projectid : 0))
        co_await ReportProgressOf(std::move(report));
}

// Leaves the plan's eye status alone, unlike UpdateTreatPlan. If it moved the status on, a later
// UpdateTreatPlan would take the right eye's module for the left eye's and report the project
// completed.
void BLL::KeepProgress() {
    if (const TreatManager::TreatPlan* project = TreatManager::GetTreatInfoByStage(TreatManager::currentStage))
        TodaysProgress::Keep(ProgressOf(*project));
}

Routine BLL::ReportKeptProgress() {
    std::vector<Json> reports = TodaysProgress::Waiting();
    // With nothing waiting there is no request at all, not even for the plan.
    if (reports.empty()) co_return;
    for (Json& report : reports) co_await ReportProgressOf(std::move(report));
    co_await TreatPlanByUser();
}

Routine BLL::UpRecord() {
    const SceneInfo scene = SceneManager::lastSceneInfo;
    if (scene.sceneName.empty()) co_return;
    if (scene.sceneType == SceneType::Train) {
        co_await UpGameRecord();
    } else if (scene.sceneType == SceneType::Check && TreatManager::IsCheck) {
        // Both flags change before the upload is awaited, so they hold whatever becomes of it.
        // IsCheck is only looked at above, because UpCheckRecord must still find it set.
        SetCallCheckYes(scene.sceneName);
        SetSetAdjustDataNo(scene.sceneName);
        co_await UpCheckRecord();
    }
}

Routine BLL::UpGameRecord() {
    if (!TreatManager::TakeRoundRecord()) co_return;
    co_await HTTPAPI::PostRecord(kGameRecordPath, GameRecordBody(SceneManager::lastSceneInfo));
}

Routine BLL::UpCheckRecord() {
    // Reads and clears the flag in one step before the wait, so a second call during the upload
    // finds false and sends nothing.
    if (!std::exchange(TreatManager::IsCheck, false)) co_return;
    co_await HTTPAPI::PostRecord(kCheckRecordPath, CheckRecordBody(SceneManager::lastSceneInfo, AccountInfo::id));
}

// Uses up the same IsCheck as UpCheckRecord, so one check goes to whichever of the two is called
// first, not to both.
Routine BLL::UpCheckRecordAdmin(std::optional<SceneInfo> info) {
    if (!std::exchange(TreatManager::IsCheck, false)) co_return;
    const Json record = CheckRecordBody(info.value_or(SceneManager::lastSceneInfo), TreatManager::admin_acc);
    co_await HTTPAPI::PostRecord(kAdminRecordPath, record);
}

Routine BLL::postClientLog() {
    const Json entry = Json::Object({{"userId", AccountInfo::id},
                                     {"loginIp", "127.0.0.1"},
                                     {"platform", PlatformInfo()},
                                     {"systenInfo", Device().name}});
    co_await PostJson("clientLog", entry);
}

Routine BLL::putDeviceInfo() { co_await HTTPAPI::PUT("deviceInfo", DeviceBody().Dump()); }

// A failed fetch leaves the former bytes in userface, so State_UserFace has to be read along with
// it.
void BLL::UserFace() {
    State_UserFace = State::Running;
    HttpResponse response = Http::SendBlocking({.url = AccountInfo::ImageUrl});
    State_UserFace = response.ok() ? State::Done : State::Fallback;
    if (response.ok())
        userface = std::move(response.body);
    else
        Log::Error(response.error);
}

bool BLL::NeedCallCheck() {
    const Stage* stage = FindStage(TreatManager::currentStage);
    // A stage that is not in the table counts as needing its check.
    return !stage || *stage->needCheck;
}

bool BLL::NeedUpdateAdjustData() {
    // Without data, this call creates it and answers true whatever the stage's flag says. Later
    // calls go by the flag.
    if (!GameParam::data) {
        GameParam::data.emplace();
        return true;
    }
    const Stage* stage = FindStage(TreatManager::currentStage);
    return !stage || *stage->needUpdate;
}

void BLL::SetCallCheckYes(std::string_view checkScene) {
    // The stage points to its flag, which can therefore be written through a const Stage. A scene
    // that belongs to no stage changes nothing.
    if (const Stage* stage = StageOfCheck(checkScene)) *stage->needCheck = false;
}

void BLL::SetSetAdjustDataNo(std::string_view checkScene) {
    // Raises the flag, so that the next NeedUpdateAdjustData for this stage returns true and the
    // settings are read again after the new check.
    if (const Stage* stage = StageOfCheck(checkScene)) *stage->needUpdate = true;
}

void BLL::ResetParam() { GameParam::ResetFlag(); }

}  // namespace orvanta
