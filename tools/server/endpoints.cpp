/*
 * Maps a request's method and path to a handler and wraps the handler's JSON in an HTTP status.
 * Answer finds the row in kEndpoints, turns the bearer token into an account, checks access and
 * body, and passes the handler a Call with what it may need. Handlers read the seed and call the
 * Clinic, which holds the lasting state; nothing here is kept between requests. A refusal that a
 * handler decides on travels as a code in the body under status 200, while Error gives the HTTP
 * failures.
 */
#include "tools/server/endpoints.h"

#include "engine/base/strings.h"
#include "tools/server/check_report.h"

namespace orvanta::stand_in {
namespace {

using Kind = Clinic::Kind;

constexpr const char* kSuccess = "10000";
constexpr const char* kWrongNumber = "10001";
constexpr const char* kRefused = "40000";
constexpr size_t kPhoneLength = 11;
constexpr int kShortestPassword = 6, kLongestPassword = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two stages share one check, so a record of it satisfies both.
const std::map<std::string, std::string> kCheckOfStage{
    {"SimultaneousVision", "simultaneousvisioncheck"},
    {"FusionVision", "fusioncheck"},
    {"Stereopsis", "stereopsischeck"},
    {"VisualFineness", "visualchack"},
    {"VisualStimulation", "visualchack"},
};

// A missing key reads as empty text, so the handlers treat an absent value and an empty one alike.
std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& key) {
    return values.contains(key) ? values.at(key) : "";
}

// Lives for one call of Answer and refers to its arguments, so a handler must not keep it. The
// account is empty when the token belongs to no login, which handlers open to anyone have to
// expect.
struct Call {
    Clinic& clinic;
    const StandInServer::Request& request;
    const StandInServer::Options& options;
    Json body;
    /// The token's owner.
    std::string account;

    std::string Query(const std::string& key) const { return ValueOf(request.query, key); }
    bool english() const { return Query("lang") == "en"; }
    /// A seed's text may be an object of "cn" and "en".
    std::string Localised(const Json& text) const { return text[english() ? "en" : "cn"].Text(text.Text()); }
    // Chinese unless the request's "lang" is "en". The code is the general refusal unless the
    // caller names another.
    Json Refuse(std::string_view chinese, std::string_view inEnglish, const char* code = kRefused) const {
        return Json::Object({{"code", code}, {"msg", english() ? inEnglish : chinese}});
    }
};

Json Success(Json content = {}) { return Json::Object({{"code", kSuccess}, {"msg", "OK"}, {"content", content}}); }

Json Acknowledge(const Call&) { return Success(); }
Json Edition(const Call& call) { return Success().Set("data", call.clinic.seed["edition"]); }
Json BaseConfig(const Call& call) { return call.clinic.seed["baseConfig"]; }
Json CaseInfo(const Call& call) { return Success(call.clinic.Patient(call.account)["case"]); }
Json Plan(const Call& call) { return Success(call.clinic.Plan(call.account)); }

// The password is tried before anything is told about the account, and a failed login begins no
// training and opens no session.
Json Login(const Call& call) {
    const std::string account = call.body["email"].Text();
    const Clinic::Verdict verdict = call.clinic.TryPassword(account, call.body["password"].Text());
    if (verdict.wait.count() > 0) {
        // Rounded up, so that the time named is never too short: 61 seconds are told as 2 minutes,
        // 5 seconds as 1.
        const auto minutes = std::chrono::ceil<std::chrono::minutes>(verdict.wait).count();
        return call.Refuse(fmt::format("密码错误次数过多，请{}分钟后再试", minutes),
                           fmt::format("Too many wrong passwords; please try again in {} minutes", minutes));
    }
    if (!verdict.right) return call.Refuse("账号或密码错误", "Wrong account or password");

    const Json& patient = call.clinic.Patient(account);
    const bool disabled = patient["disabled"].Bool();
    // Comes before Plan, so that the reply already holds the fresh plan when the last training was
    // finished.
    call.clinic.BeginTraining(account);
    const Json plan = call.clinic.Plan(account);
    // A braced list is evaluated from left to right: OpenSession counts this login before
    // LoginsToday reads the count, so the order of these two entries matters.
    return Success(Json::Object({
        // The application refuses a disabled account by "available"; the server does by giving it no token.
        {"token", disabled ? "" : call.clinic.OpenSession(account)},
        {"userId", patient["id"]},
        {"available", disabled ? "0" : "1"},
        {"haveCaseInfo", int{patient["case"].isObject()}},
        {"haveTreatPlan", int{!plan.items().empty()}},
        {"loginCount", call.clinic.LoginsToday(account)},
        {"todayFinishCount", call.clinic.TrainingsDone(account)},
        {"maxPalyCount", patient["maxPalyCount"].Int()},
        {"user", Json::Object({{"email", account},
                               {"userName", call.Localised(patient["name"])},
                               {"sex", patient["sex"].Int()},
                               {"age", patient["age"].Int()},
                               {"imgUrl", ""},
                               {"userTypeContent", call.Localised(patient["userType"])}})},
        {"treatPlanList", plan},
    }));
}

Json NoteProgress(const Call& call) {
    call.clinic.NoteProgress(call.account, call.body);
    return Success();
}

template <Kind kind>
Json FileRecord(const Call& call) {
    // The token decides whose record it is; the "userId" in the body must agree with it, or
    // nothing is filed.
    if (call.body["userId"].Int() != call.clinic.Patient(call.account)["id"].Int())
        return call.Refuse("记录不属于该用户", "The record is another user's");
    call.clinic.File(kind, call.account, call.body);
    return Success();
}

/// The check-only mode has no login: its link carries the administrator's token.
Json FileAdminRecord(const Call& call) {
    // The administrator is compared as text, where a patient's "userId" is compared as a number.
    if (call.body["userId"].Text() != call.clinic.administrator())
        return call.Refuse("记录不属于该用户", "The record is another user's");
    call.clinic.File(Kind::Check, call.clinic.administrator(), call.body);
    return Success();
}

/// Newest first.
template <Kind kind>
Json RecordPage(const Call& call) {
    // Within the range of a page that any patient's records could fill.
    constexpr int64_t kMost = INT32_MAX;
    // A number that is missing or cannot be read falls back to 12 records and to page 1.
    const int64_t size = std::clamp<int64_t>(ParseInt(call.Query("pageSize")).value_or(12), 1, kMost);
    const int64_t page = std::clamp<int64_t>(ParseInt(call.Query("page")).value_or(1), 1, kMost);
    // Pages count from 1: page 3 of 12 records skips (3 - 1) * 12 = 24. Both factors are at most
    // INT32_MAX, so the product fits 64 bits, and the cap lets the casts to int lose nothing.
    const int64_t first = std::min((page - 1) * size, kMost);
    return Success(call.clinic.RecordPage(kind, call.account, static_cast<int>(first), static_cast<int>(size)));
}

Json Ranking(const Call& call) {
    return Success(call.clinic.Ranking(call.Query("gameName"), ParseInt(call.Query("count")).value_or(10)));
}

// A null check converts to false, which is how a missing record becomes a refusal.
Json LastCheck(const Call& call) {
    const Json check = call.clinic.LastCheck(call.account, call.Query("checkName"));
    return check ? Success(check) : call.Refuse("检查记录为空", "There is no such check on file");
}

Json IsCheckDue(const Call& call) {
    const std::string check = ValueOf(kCheckOfStage, call.Query("type"));
    // The test for empty comes first, so a stage without a check is not looked up and is never
    // due.
    const bool due = !check.empty() && !call.clinic.LastCheck(call.account, check);
    // Always in Chinese: the application uses it as the key of a text and of a spoken prompt.
    return Success(due).Set("msg", due ? "训练前请先完成检查" : "");
}

Json Report(const Call& call) {
    std::vector<Json> checks = call.clinic.Records(Kind::Check, call.account);
    // Keeps the checks that carry the same "loginTime" as the request, which the report then
    // covers together.
    std::erase_if(checks, [&call](const Json& check) { return check["loginTime"] != call.body["loginTime"]; });
    return CheckReport(checks, call.Localised(call.clinic.seed["hospital"]), call.english());
}

bool OwnsPhone(const Call& call, const std::string& account, const std::string& phone) {
    // An account without a number has empty text here; the first test keeps an empty request from
    // matching it.
    return !phone.empty() && call.clinic.Patient(account)["phone"].Text() == phone;
}

Json IsPhoneFree(const Call& call) {
    for (const Json& patient : call.clinic.seed["patients"].items()) {
        if (OwnsPhone(call, patient["account"].Text(), call.Query("mobile")))
            return call.Refuse("该手机已经注册", "This number is already registered");
    }
    return Success();
}

/// The answer is the same whether the account and the number belong together or not, so that it tells no one who
/// owns a number.
Json SendRecoveryCode(const Call& call) {
    // The number is the third part of the path: "code/mobileValidCode/12345678901" splits into
    // "code", "mobileValidCode" and the eleven digits.
    const std::string account = call.Query("account"), phone = Split(call.request.path, "/").at(2);
    if (phone.size() != kPhoneLength || !std::ranges::all_of(phone, IsDigit))
        return call.Refuse("手机号码不正确", "Wrong mobile number", kWrongNumber);
    // Counted before ownership is looked at, so that running into the limit tells nothing about
    // the owner either.
    if (!call.clinic.MayAskForCode(account))
        return call.Refuse("获取验证码过于频繁，请稍后再试", "Too many codes asked for; please try again later");
    if (OwnsPhone(call, account, phone)) {
        const std::string code = call.clinic.NewRecoveryCode(account);
        // The log is where this handler passes the code on; without one, the code is made all the
        // same.
        if (call.options.log) call.options.log(fmt::format("The recovery code of {} is {}", account, code));
    }
    return Success();
}

Json RecoverPassword(const Call& call) {
    const std::string account(Trim(call.body["userName"].Text())), password = call.body["password"].Text();
    // The checks of form come first, so that a slip in the new password neither uses up the code
    // nor counts as a wrong try.
    if (!call.body["password"].isText() || call.body["password"] != call.body["confirmPassword"])
        return call.Refuse("两次密码输入不相同", "The passwords differ");
    // As the login form would refuse it.
    if (const int length = CharacterCount(password); length < kShortestPassword || length > kLongestPassword)
        return call.Refuse("密码长度在6到15位", "A password has 6 to 15 characters");
    // The || stops at a wrong number, so RedeemRecoveryCode is reached only when account and
    // number belong together, and the count of wrong codes is untouched otherwise.
    if (!OwnsPhone(call, account, call.body["mobile"].Text()) ||
        !call.clinic.RedeemRecoveryCode(account, call.body["code"].Text()))
        return call.Refuse("验证码错误，请重新获取", "Wrong code; please ask for a new one");
    // The password changes before the sessions end. The other way round, a login with the old one
    // could slip in between and keep its token.
    call.clinic.SetPassword(account, call.body["password"].Text());
    call.clinic.EndSessions(account);
    return Success();
}

// The seed holds one release, so the total is fixed at 1 and the list has that single note.
Json ReleaseNotes(const Call& call) {
    const Json& release = call.clinic.seed["release"];
    const Json note = Json::Object({{"version", release["version"]}, {"content", call.Localised(release["note"])}});
    return Success(Json::Object({{"total", 1}, {"data", Json::Array().Append(note)}}));
}

Json Videos(const Call& call) {
    Json videos = Json::Array();
    // A copy, so that the changes below stay out of the seed, which other requests may be reading
    // at the same time.
    for (Json video : call.clinic.seed["videos"].items()) {
        // A path on this server becomes a full address with the host that the client itself used,
        // so it holds under whatever port was chosen. Other addresses pass unchanged.
        if (const std::string url = video["url"].Text(); url.starts_with('/'))
            video.Set("url", "http://" + ValueOf(call.request.headers, "host") + url);
        for (const char* key : {"seriesCode", "name"}) video.Set(key, call.Localised(video[key]));
        videos.Append(video);
    }
    return Success(videos);
}

// Patient asks for a token with an account behind it, Administrator for the one token that the
// clinic gave out, which Answer compares directly.
enum class Access { Anyone, Patient, Administrator };

// A row of the API's table. Paths are compared without the "/api/" in front of them, and with
// their case.
struct Endpoint {
    std::string_view method;
    /// One that ends in "/" stands for every path below it.
    std::string_view path;
    Access access;
    Json (*answer)(const Call&);

    bool Serves(const StandInServer::Request& request) const {
        return request.method == method &&
               (path.ends_with('/') ? request.path.starts_with(path) : request.path == path);
    }
};

// The first row that serves a request wins. Only the code's path is a prefix; a new prefix would
// have to stand after the exact paths below it.
constexpr Endpoint kEndpoints[] = {
    {"GET", "checkVersion", Access::Anyone, Edition},
    {"GET", "mq/baseConfig", Access::Anyone, BaseConfig},
    {"POST", "login_20240220", Access::Anyone, Login},
    {"POST", "checkRecordAdmin", Access::Administrator, FileAdminRecord},
    {"GET", "checkPhoneIsExit", Access::Anyone, IsPhoneFree},
    {"GET", "code/mobileValidCode/", Access::Anyone, SendRecoveryCode},
    {"POST", "findPass", Access::Anyone, RecoverPassword},
    // The offline edition asks for these two without a login.
    {"GET", "versionInfoLog", Access::Anyone, ReleaseNotes},
    {"GET", "animationUrl", Access::Anyone, Videos},
    {"GET", "baseConfig", Access::Patient, BaseConfig},
    {"GET", "caseInfo", Access::Patient, CaseInfo},
    {"GET", "treatPlanByUser", Access::Patient, Plan},
    {"POST", "newUpdateTreatInfo", Access::Patient, NoteProgress},
    {"POST", "gameRecord2023", Access::Patient, FileRecord<Kind::Game>},
    {"POST", "checkRecord2023", Access::Patient, FileRecord<Kind::Check>},
    {"GET", "gameRecord", Access::Patient, RecordPage<Kind::Game>},
    {"GET", "checkRecord", Access::Patient, RecordPage<Kind::Check>},
    {"GET", "findGameScoreRankByGameName", Access::Patient, Ranking},
    {"GET", "checkRecordByUser", Access::Patient, LastCheck},
    {"GET", "checkIsNeedReCheck", Access::Patient, IsCheckDue},
    {"POST", "checkRecordReport", Access::Patient, Report},
    {"POST", "clientLog", Access::Patient, Acknowledge},
    {"PUT", "deviceInfo", Access::Patient, Acknowledge},
};

Reply Error(int status, std::string_view message) { return {status, Json::Object({{"message", message}})}; }

}  // namespace

Reply Answer(Clinic& clinic, const StandInServer::Request& request, const StandInServer::Options& options) {
    const auto endpoint = std::ranges::find_if(kEndpoints, [&request](auto& each) { return each.Serves(request); });
    if (endpoint == std::end(kEndpoints)) return Error(404, "No such request");

    constexpr std::string_view kBearer = "Bearer ";
    const std::string authorization = ValueOf(request.headers, "authorization");
    // Without the exact prefix the token is empty, and the request counts as one without a login.
    const std::string token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
    // The body is parsed here also for a GET, but only the other methods are held to an object
    // below.
    const Call call{clinic, request, options, request.json(), clinic.AccountOf(token)};
    if (endpoint->access == Access::Patient && call.account.empty()) return Error(401, "Please log in");
    // Asked at each such request, since a token given out before the account was disabled would
    // otherwise keep working.
    if (endpoint->access == Access::Patient && clinic.Patient(call.account)["disabled"].Bool())
        return Error(403, "The account is disabled");
    // Without the test for empty, a request with no token would equal the empty token of a clinic
    // that names no administrator.
    if (endpoint->access == Access::Administrator &&
        (clinic.administratorToken().empty() || token != clinic.administratorToken()))
        return Error(401, "Please log in");
    if (request.method != "GET" && !call.body.isObject()) return Error(400, "The body is not a JSON object");

    // A handler that throws, for example on a failed database statement, costs its own request a
    // 500 and leaves the server running.
    try {
        return {.body = endpoint->answer(call)};
    } catch (const std::exception& error) {
        return Error(500, error.what());
    }
}

}  // namespace orvanta::stand_in
