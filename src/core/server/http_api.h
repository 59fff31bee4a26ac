#pragma once

#include <functional>

#include "core/server/http_request.h"
#include "core/server/records.h"

namespace orvanta {

/// The catalogue of server requests. Unless it is a `Task`, each blocks and gives the reply when that is a JSON object,
/// else null.
struct HttpApi : HttpRequest {
    /// Rows on a page of any paged list.
    static constexpr int kPageSize = 12;

    static inline std::string baseConfig_cache;
    /// Told the server's path of an uploaded picture.
    static inline std::function<void(const std::string&)> UpdateImageAct;

    /// The user's last result of one check.
    static Json CheckRecordNew(int userId, std::string_view checkName);
    /// Pages count from 1.
    static Json CheckAllLog(int userId, int page);
    static Json gameRecordLog(int userId, int page);
    static Json GetRankListByGamename(std::string_view gameName, int count);
    /// The release notes.
    static Json GetclientVersion();
    /// True also when the server does not say.
    static bool checkPhoneIsExit(std::string_view phone);
    /// Has a code sent by SMS.
    static Json mobileValidCode(std::string_view phone, int num, std::string_view account);
    static Json FindPassword(const Json& form);

    /// Adds the record's id and posts it; it is kept for later when the server cannot be reached.
    static Task<Json> WgameRecordLog(Json record);
    static Task<Json> CheckIsNeedReCheck(std::string type);

    static std::string MD5Encrypt32(std::string_view password);

    // The rest of what the server offers. No screen asks for these.

    /// Asked once a run. Both give the built-in configuration on failure.
    static std::string baseConfig();
    static std::string mqBaseConfig();
    static Json config();
    static Json GameConfig();
    static Json GetEyeChart();
    static Json GetVersionInfoLog();
    static Json GetLoginLog(int userId, int page);
    static Json CaseInfo(int userId);
    static Json CaseRecord(int page, int pageSize);
    static Json CheckRecord(int userId);
    static Json CheckRecord(const Json& record);
    static Json dataStatistics(int userId);
    static Json userInfo(int userId);
    static Json Getnews(int page, int pageSize);
    static Json ApplicationNotice(int page, int pageSize);
    static Json clientLog(const Json& entry);
    static Json checkHeartBeat(const Json& body = {});
    static Json freezeUser();
    static Json Login(Json form);
    static Json Register(const Json& form, std::string_view code);
    static Json changePassword(const Json& form);
    static Json UpdateTreatPlan(const Json& progress);
    static Json UpdateVersion(const Json& version);
    static Json DeviceInfo(std::string_view device, int screenWidth, int screenHeight);
    /// Throws `RequestError`.
    static std::string uploadPicture(const std::filesystem::path& file);
};

}  // namespace orvanta
