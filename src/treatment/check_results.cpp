/*
 * Turns the record of a stage's last check into game settings, and keeps check results in the
 * local store. AdjustSetting is the way in: when an update is due, ReloadSettings gets a record
 * from GetLastCheck and lets the stage's reader write its fields of GameParam::data. In the other
 * direction, SetChackResult takes a finished check and StoreLastCheck files it under the stage's
 * keys, where the offline edition's GetLastCheck finds it again.
 */
#include "checks/common/stereopsis_constants.h"
#include "core/dialogs/message_box.h"
#include "core/server/account_info.h"
#include "core/server/bll.h"
#include "core/server/http_api.h"
#include "core/server/stages.h"
#include "core/settings/edata.h"
#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// What the offline edition takes for a stage's check until there has been one.
struct OfflineCheck {
    const char* type;
    const char* result;
    const char* details;
};

constexpr const char* kDefaultFusion = "集合距离:4;散开距离:4;集合度:0.00°;散开度:0.00°";
constexpr const char* kDefaultStereopsis = "视差:24.00 ;视差:0.00″";
constexpr const char* kDefaultAcuity = "左眼视力:0.05;右眼视力:0.05";
// Indexed by the stage number without a look at the type, so the order of the entries matters.
constexpr OfflineCheck kOfflineChecks[kStageCount] = {
    {"simultaneousvisioncheck", "正常", "对比度:1"},
    {"fusioncheck", kDefaultFusion, kDefaultFusion},
    {"stereopsischeck", kDefaultStereopsis, kDefaultStereopsis},
    {"VisualFineness", kDefaultAcuity, kDefaultAcuity},
    {"VisualStimulation", kDefaultAcuity, kDefaultAcuity},
};

bool IsOffline() { return Loading::softWareType == SoftwareType::Offline; }
// The keys count from 1: stage 0 is stored under "checkRecordResults1". Results already on a
// device are found only by these names.
std::string ResultKey(int stage) { return fmt::format("checkRecordResults{}", stage + 1); }
std::string DetailsKey(int stage) { return fmt::format("checkRecordDetails{}", stage + 1); }

void StoreLastCheck() {
    const int stage = TreatManager::currentStage;
    if (!FindStage(stage)) return;
    Edata::SetData(ResultKey(stage), TreatManager::lastCheckResult);
    Edata::SetData(DetailsKey(stage), TreatManager::lastCheckDetails);
}

// Replaces the type, the result and the details only; the mode, the times and the code stay as the
// caller set them. The stage must be a known one, because it indexes the table unchecked.
void ReadStoredCheck(int stage, CheckRecord& record) {
    const OfflineCheck& defaults = kOfflineChecks[stage];
    record.type = defaults.type;
    record.result = Edata::GetData(ResultKey(stage), defaults.result);
    record.details = Edata::GetData(DetailsKey(stage), defaults.details);
}

/// The text after the first ":" of one item of the details. Items go by position; their keys may be in any language.
std::optional<std::string> ValueAt(const CheckRecord& record, size_t index) {
    // In "集合距离:4;散开距离:4", index 1 gives "4". An index past the end, or an item without a colon,
    // gives no value.
    const auto items = Split(record.details, ";");
    const size_t colon = index < items.size() ? items[index].find(':') : std::string::npos;
    if (colon == std::string::npos) return std::nullopt;
    return items[index].substr(colon + 1);
}

std::optional<float> NumberAt(const CheckRecord& record, size_t index) {
    return ParseFloat(ValueAt(record, index).value_or(""));
}

// Assigns whole colours, so the alpha of an earlier contrast is replaced too. SetColor therefore
// calls this before it sets an alpha.
void SetPair(AdjuectData& data, bool leftBlue) {
    data.colorL = leftBlue ? colors::kCyan : colors::kRed;
    data.colorR = leftBlue ? colors::kRed : colors::kCyan;
}

void ReadGlasses(const CheckRecord& record, AdjuectData& data) {
    const bool leftBlue = record.checkMode == AdjuectData::kLeftBlue;
    data.mode = leftBlue ? AdjuectData::kLeftBlue : AdjuectData::kRightBlue;
    // Any other mode leaves the colours as they are; ReadStereopsis sets the right-blue pair
    // itself.
    if (leftBlue) SetPair(data, true);
}

// Each reader changes nothing, and gives false, when the details are malformed.

bool ReadSimultaneousVision(const CheckRecord& record, AdjuectData& data) {
    const auto text = ValueAt(record, 0);
    if (!text) return false;
    // A blank value, as in "对比度:", counts as contrast 0, while text that is no number makes the
    // record malformed.
    const auto contrast = Trim(*text).empty() ? 0.f : ParseFloat(*text);
    if (!contrast) return false;
    data.mode = record.checkMode;
    data.Alpha = *contrast;
    data.mainEye = record.result;
    // SetColor reads the mode, the contrast and the verdict, so all three must be written before
    // it. It may put the contrast back to 1.
    TreatManager::SetColor(data);
    return true;
}

bool ReadFusion(const CheckRecord& record, AdjuectData& data) {
    const auto convergence = NumberAt(record, 0), divergence = NumberAt(record, 1);
    if (!convergence || !divergence) return false;
    // The convergence limit is kept in dispersed, the divergence limit in polymerization. Each is
    // a base plus the check's distance times a factor: a base of 10, a factor of 5 and a distance
    // of 4 would give 10 + 4 * 5 = 30 pixels.
    data.dispersed = GameParam::fusionVisualSet + *convergence * GameParam::jh_training_initial_value;
    data.polymerization = GameParam::fusionOpticDispersion + *divergence * GameParam::sk_training_initial_value;
    ReadGlasses(record, data);
    return true;
}

bool ReadStereopsis(const CheckRecord& record, AdjuectData& data) {
    const auto disparity = NumberAt(record, 0);
    if (!disparity) return false;
    const float easiest = std::abs(StereopsisCheck::OFFSET_START);
    // Zero, or a disparity larger than the check's starting offset, becomes that offset. If it
    // were 24, then 0 and -30 would both give 24, while -12 would stay -12, sign included.
    data.disPix = *disparity == 0 || std::abs(*disparity) > easiest ? easiest : *disparity;
    ReadGlasses(record, data);
    if (record.checkMode == AdjuectData::kRightBlue) SetPair(data, false);
    return true;
}

bool ReadAcuity(const CheckRecord& record, AdjuectData& data) {
    // The numbers serve only as a test; the acuities are kept as text. Both must parse before
    // either is written.
    if (!NumberAt(record, 0) || !NumberAt(record, 1)) return false;
    data.el = *ValueAt(record, 0);
    data.er = *ValueAt(record, 1);
    return true;
}

constexpr std::array kReaders{ReadSimultaneousVision, ReadFusion, ReadStereopsis, ReadAcuity, ReadAcuity};

void ReloadSettings(std::string_view checkScene) {
    if (checkScene.empty()) return Log::Error("获取参数,参数不能为空");
    const CheckRecord record = TreatManager::GetLastCheck(checkScene);
    // A failed request leaves needUpdate untouched, unlike a malformed record.
    if (record.code != kSuccessCode) {
        MessageBox::ShowMessageBox("获取检测数据失败");
        return;
    }
    const Stage* stage = StageOfCheck(checkScene);
    if (!stage) return;
    // The subtraction gives the stage's position in kStages, so kReaders must keep the same order
    // and length.
    if (!kReaders[stage - kStages.data()](record, *GameParam::data))
        Log::Error(fmt::format("The details of the last {} are malformed: {}", checkScene, record.details));
    // Malformed or not, asking again would bring the same record.
    *stage->needUpdate = false;
}

}  // namespace

void TreatManager::SetChackResult(std::string result, std::string details, std::string lastGaborCheck) {
    lastCheckResult = std::move(result);
    lastCheckDetails = std::move(details);
    lastGaborCheckResult = std::move(lastGaborCheck);
    IsCheck = true;
    // Offline, the result is stored at once and each stage is marked for a reload. Otherwise it
    // waits in memory, with IsCheck set, for SaveCheckResultLocal or ForgetCheckResult.
    if (!IsOffline()) return;
    StoreLastCheck();
    for (const Stage& stage : kStages) *stage.needUpdate = true;
}

void TreatManager::ForgetCheckResult() {
    lastCheckResult = lastCheckDetails = lastGaborCheckResult = "";
    IsCheck = false;
}

void TreatManager::SaveCheckResultLocal() {
    // The flag is cleared only when the last scene was a check, and then a second call does not
    // store the same result again.
    if (SceneManager::lastSceneInfo.sceneType == SceneType::Check && std::exchange(IsCheck, false)) StoreLastCheck();
}

CheckRecord TreatManager::GetLastCheck(std::string_view checkScene) {
    const bool asksServer = IsLogin && !IsOffline() && Loading::softWareType != SoftwareType::CheckOnly;
    const Json reply = asksServer ? HttpApi::CheckRecordNew(AccountInfo::id, checkScene)
                                  : Json::Parse(ApiDefaultJson::checkRecordByUser);
    const Json& content = reply["content"];
    if (!IsSuccess(reply) || !content.isObject()) {
        Log::Error(fmt::format("No record of {}; the reply's code is \"{}\"", checkScene, reply["code"].Text()));
        // The code has to differ from kSuccessCode, by which ReloadSettings recognises a failure.
        return {.msg = "检查记录为空", .code = "4000"};
    }

    CheckRecord record{
        .type = content["type"].Text(),
        .checkMode = content["checkMode"].Text(),
        .loginTime = DateTime::Parse(content["loginTime"].Text()).value_or(Time::Now()),
        .logoutTime = DateTime::Parse(content["logoutTime"].Text()).value_or(Time::Now()),
        .result = content["checkResult"].Text(),
        .details = content["details"].Text(),
        .msg = reply["msg"].Text(),
        .code = reply["code"].Text(),
    };
    // Offline, the default reply still supplies the mode and the success code. The stored part
    // goes by currentStage, not by checkScene.
    if (IsOffline() && FindStage(currentStage)) ReadStoredCheck(currentStage, record);
    return record;
}

AdjuectData TreatManager::AdjustSetting(std::string_view checkScene) {
    if (BLL::NeedUpdateAdjustData()) ReloadSettings(checkScene);
    return GameParam::CopyCheck();
}

void TreatManager::SetColor(AdjuectData& data) {
    const bool dimsRight = data.mainEye == "左眼为主导眼" || data.mainEye == "左眼被抑制";
    const bool dimsLeft = data.mainEye == "右眼为主导眼" || data.mainEye == "右眼被抑制";
    const bool balanced = data.mainEye == "正常" || data.mainEye == "斜视";
    // The left-blue pair needs one of the six verdicts above as well as the mode; any other
    // verdict gives the right-blue pair.
    SetPair(data, data.mode == AdjuectData::kLeftBlue && (dimsRight || dimsLeft || balanced));
    // With "右眼为主导眼", right-blue glasses and a contrast of 0.4, the left colour is red at alpha 0.4
    // and the right one plain cyan.
    if (dimsRight) data.colorR.a = data.Alpha;
    if (dimsLeft) data.colorL.a = data.Alpha;
    if (balanced) data.Alpha = 1;
}

}  // namespace orvanta
