#include "core/server/http_api.h"

#include "core/server/account_info.h"
#include "core/server/application_manager.h"
#include "core/server/exchange.h"
#include "core/server/record_bodies.h"
#include "core/server/record_outbox.h"
#include "core/startup/api_default_json.h"
#include "core/tools/extensions.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/md5.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

Json Get(std::string_view path, Json::Members query = {}) {
    return Extensions::ToHashtble(HttpRequest::HttpGet(Json::Object(std::move(query)), path));
}

Json GetOfUser(std::string_view path, int userId) { return Get(path, {{"userId", userId}}); }

Json GetPageOfUser(std::string_view path, int userId, int page) {
    return Get(path, {{"userId", userId}, {"page", page}, {"pageSize", HttpApi::kPageSize}});
}

Json GetPage(std::string_view path, int page, int size) { return Get(path, {{"page", page}, {"pageSize", size}}); }
Json Post(std::string_view path, const Json& body) { return HttpRequest::HttpPost(body, path, "POST"); }
Json Put(std::string_view path, const Json& body) { return HttpRequest::HttpPost(body, path, "PUT"); }

}  // namespace

Json HttpApi::CheckRecordNew(int userId, std::string_view checkName) {
    return Get("checkRecordByUser", {{"userId", userId}, {"checkName", checkName}});
}

Json HttpApi::CheckAllLog(int userId, int page) { return GetPageOfUser("checkRecord", userId, page); }
Json HttpApi::gameRecordLog(int userId, int page) { return GetPageOfUser("gameRecord", userId, page); }

Json HttpApi::GetRankListByGamename(std::string_view gameName, int count) {
    return Get("findGameScoreRankByGameName", {{"gameName", gameName}, {"count", count}});
}

Json HttpApi::GetclientVersion() {
    return Get("versionInfoLog", {{"count", 10}, {"model", ApplicationManager::model()}});
}

bool HttpApi::checkPhoneIsExit(std::string_view phone) {
    return !IsSuccess(Get("checkPhoneIsExit", {{"mobile", phone}}));
}

Json HttpApi::mobileValidCode(std::string_view phone, int num, std::string_view account) {
    return Get(fmt::format("code/mobileValidCode/{}/{}", PercentEncode(phone), num), {{"account", Trim(account)}});
}

Json HttpApi::FindPassword(const Json& form) {
    // The code from the SMS opens the account until it is used.
    exchange::KeepOutOfLogs(form["code"].Text());
    return Post("findPass", form);
}

Task<Json> HttpApi::WgameRecordLog(Json record) {
    record.Set("id", TreatManager::gameRecordId);
    const HttpResponse response = co_await RecordOutbox::Send(kGameRecordPath, record, exchange::kTaskTimeout);
    co_return Extensions::ToHashtble(exchange::ReadOrThrow(response));
}

Task<Json> HttpApi::CheckIsNeedReCheck(std::string type) {
    Json query = Json::Object({{"type", type}});
    for (const Json device = DeviceBody(); const auto& member : device.members()) query.Set(member.key, member.value);
    const std::string reply = co_await HttpGetAsync(query, "checkIsNeedReCheck");
    co_return Extensions::ToHashtble(reply);
}

std::string HttpApi::MD5Encrypt32(std::string_view password) { return Md5Hex(password); }

std::string HttpApi::baseConfig() {
    if (baseConfig_cache.empty()) baseConfig_cache = http_get(create_url("baseConfig"), ApiDefaultJson::baseConfig);
    return baseConfig_cache;
}

std::string HttpApi::mqBaseConfig() { return http_get(create_url("mq/baseConfig"), ApiDefaultJson::baseConfig); }

Json HttpApi::config() { return Get("config"); }
Json HttpApi::GameConfig() { return Get("gameConfig"); }
Json HttpApi::GetEyeChart() { return GetOfUser("getEyeChart", AccountInfo::id); }
Json HttpApi::GetLoginLog(int userId, int page) { return GetPageOfUser("clientLog", userId, page); }
Json HttpApi::CaseInfo(int userId) { return GetOfUser("caseInfo", userId); }
Json HttpApi::CaseRecord(int page, int pageSize) { return GetPage("caseRecord", page, pageSize); }
Json HttpApi::CheckRecord(int userId) { return GetOfUser("getLastCheckRecord", userId); }
Json HttpApi::dataStatistics(int userId) { return GetOfUser("dataStatistics", userId); }
Json HttpApi::userInfo(int userId) { return GetOfUser("userInfo", userId); }
Json HttpApi::Getnews(int page, int pageSize) { return GetPage("news", page, pageSize); }
Json HttpApi::ApplicationNotice(int page, int pageSize) { return GetPage("applicationNotice", page, pageSize); }
Json HttpApi::CheckRecord(const Json& record) { return Post(kCheckRecordPath, record); }
Json HttpApi::clientLog(const Json& entry) { return Post("clientLog", entry); }
Json HttpApi::freezeUser() { return Post("freezeUser", Json::Object({{"userId", AccountInfo::id}})); }
Json HttpApi::changePassword(const Json& form) { return Put("changePassword", form); }
Json HttpApi::UpdateTreatPlan(const Json& progress) { return Put("updateTreatInfo", progress); }
Json HttpApi::UpdateVersion(const Json& version) { return Put("clientVersion", version); }

Json HttpApi::GetVersionInfoLog() {
    return Get("versionInfoLog", {{"page", 1}, {"count", 1}, {"model", ApplicationManager::model()}});
}

Json HttpApi::checkHeartBeat(const Json& body) {
    return Post("checkHeartBeat", body ? body : Json::Object({{"userid", AccountInfo::id}}));
}

Json HttpApi::Login(Json form) { return Post("login", form.Set("password", MD5Encrypt32(form["password"].Text()))); }

Json HttpApi::Register(const Json& form, std::string_view code) {
    return Post("user?validCode=" + PercentEncode(code), form);
}

Json HttpApi::DeviceInfo(std::string_view device, int screenWidth, int screenHeight) {
    return Put("deviceInfo",
               Json::Object({{"device", device}, {"screenWidth", screenWidth}, {"screenHeight", screenHeight}}));
}

std::string HttpApi::uploadPicture(const std::filesystem::path& file) {
    std::string text = HttpPostUpFile({file}, "uploadPicture");
    if (const Json reply = Json::Parse(text); IsSuccess(reply)) {
        if (UpdateImageAct) UpdateImageAct(reply["imgPath"].Text());
        Log::Info("上传图片成功:" + exchange::WithoutSecrets(text));
    }
    return text;
}

}  // namespace orvanta
