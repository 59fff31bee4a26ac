#include "core/deployment.h"
#include "core/server/account_info.h"
#include "core/server/exchange.h"
#include "core/server/http_api.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "tests/server/server_fixture.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Manner = StandInServer::CannedReply::Manner;

// Box texts of the resumable requests alone: this one when no complete answer came, the next when
// a whole answer carried an error status.
constexpr const char* kConnectionError = "ConnectionError : Failed to communicate with the server";
constexpr const char* kProtocolError = "ProtocolError : The server returned an error response";

// Turns both ways of ending into one string, the body or "threw " and the error's text. The string
// is written through the pointer, so it must outlive the routine; callers await it before they
// read.
Routine AskAsTask(std::string* outcome) {
    try {
        *outcome = co_await HttpRequest::HttpGetAsync(Json(), "probe");
    } catch (const RequestError& error) {
        *outcome = std::string("threw ") + error.what();
    }
}

// Returns nothing itself: the body, or the fallback after a failure, is left in HTTPAPI::RESULT
// until the next such request.
Routine AskResumably() { co_await HTTPAPI::GET("probe", "fallback"); }

using RequestLayers = ServerTest;

TEST_F(RequestLayers, EachReportsAFailureInItsOwnWay) {
    struct Case {
        // Without a reply the server is made unreachable for that case.
        std::optional<StandInServer::CannedReply> reply;
        std::string error, postBox, resumableBox;
    };
    // Only a POST shows the server's own message: for the 503 its box reads "Try later" where GET
    // and PUT show "HTTP error 503". The 404 body has no message to read, so there the POST falls
    // back to the status too.
    const Case cases[] = {
        {{{R"({"message":"Try later"})", 503}}, "HTTP error 503", "Try later", kProtocolError},
        {{{"<html>", 404}}, "HTTP error 404", "HTTP error 404", kProtocolError},
        {{{.body = "{", .manner = Manner::CutShort}},
         "Transferred a partial file",
         "Transferred a partial file",
         kConnectionError},
        {std::nullopt, "Couldn't connect to server", "Couldn't connect to server", kConnectionError},
    };
    Boot();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.error);
        if (each.reply) server().SetReply("probe", *each.reply);
        server().SetReachable(each.reply.has_value());

        EXPECT_EQ(HttpRequest::http_get(HttpRequest::create_url("probe"), "fallback"), "fallback");
        EXPECT_FALSE(HttpRequest::HttpPost(Json::Object(), "probe", "PUT"));
        EXPECT_FALSE(HttpRequest::HttpPost(Json::Object(), "probe", "POST"));
        // One box for each call above, in order: GET, PUT, POST. Taking them empties the list, so
        // the checks below see only their own boxes.
        EXPECT_THAT(TakeBoxes(), ElementsAre(each.error, each.error, each.postBox));

        std::string outcome;
        Await(AskAsTask(&outcome));
        EXPECT_EQ(outcome, "threw " + each.error);
        // The awaited request reports by its exception alone; showing a box is left to the caller.
        EXPECT_THAT(TakeBoxes(), ElementsAre());

        Await(AskResumably());
        EXPECT_EQ(HTTPAPI::ERROR_STATE, 1);
        EXPECT_EQ(HTTPAPI::RESULT, "fallback");
        EXPECT_THAT(TakeBoxes(), ElementsAre(each.resumableBox));
    }
}

TEST_F(RequestLayers, AllButTheResumableOneNoticeALoginElsewhere) {
    const std::string reply = R"({"msg":"有人在其他地方登录"})";
    Boot();
    server().SetReply("probe", {reply});
    Await(AskResumably());
    EXPECT_EQ(HTTPAPI::RESULT, reply);
    EXPECT_THAT(TakeBoxes(), ElementsAre());

    std::string outcome;
    Await(AskAsTask(&outcome));
    EXPECT_EQ(outcome, reply);
    EXPECT_THAT(TakeBoxes(), ElementsAre("有人在其他地方登录，您被迫下线"));

    EXPECT_EQ(HttpRequest::HttpGet({}, "probe"), reply);
    // Confirming the notice is what asks the application to quit.
    MessageBox::BoxUnitList.back().Get<MessageBoxUnit>().btnOK->onClick();
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(RequestLayers, OnlyTheServersOwnWordsTellOfALoginElsewhere) {
    const struct {
        // The words count within a top-level "msg", "code" or "message", even amid a longer
        // sentence, but not under "data", in nested objects or in a body that is not JSON.
        std::string reply;
        bool logsOut;
    } cases[] = {
        {R"({"code":"有人在其他地方登录"})", true},
        {R"({"code":"20003","message":"账号有人在其他地方登录了"})", true},
        {R"({"code":"10000","content":[{"name":"有人在其他地方登录"}]})", false},
        {R"({"code":"10000","data":"有人在其他地方登录","note":{"msg":"有人在其他地方登录"}})", false},
        {"有人在其他地方登录", false},
    };
    Boot();
    for (const auto& [reply, logsOut] : cases) {
        SCOPED_TRACE(reply);
        server().SetReply("probe", {reply});
        EXPECT_EQ(HttpRequest::HttpGet({}, "probe"), reply);
        std::string outcome;
        Await(AskAsTask(&outcome));
        EXPECT_EQ(outcome, reply);
        // Two requests were made, blocking and awaited, and each raises its own notice.
        EXPECT_EQ(TakeBoxes().size(), logsOut ? 2u : 0u);
    }
}

TEST_F(RequestLayers, TypedTextCannotChangeTheRequest) {
    Boot();
    Device().uniqueId = "";
    // Drops what booting sent, so that the indexes below belong to the three calls.
    server().ClearRequests();
    HttpApi::mobileValidCode("13800000001", 1, " demo ");
    HttpApi::mobileValidCode("../a#", 1, "b&lang=x 视");
    HttpApi::mobileValidCode("..", 1, "");

    const std::string common = "&version=45&plateform=android&device_token=0&os=android&lang=cn";
    const auto sent = server().requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].target, "/api/code/mobileValidCode/13800000001/1?account=demo" + common);
    // The slash and hash stay inside one path segment, the ampersand cannot begin another
    // parameter, and the Chinese character becomes its three UTF-8 bytes.
    EXPECT_EQ(sent[1].target, "/api/code/mobileValidCode/..%2Fa%23/1?account=b%26lang%3Dx%20%E8%A7%86" + common);
    // Left bare, two dots would be a step up to the parent path.
    EXPECT_THAT(sent[2].target, StartsWith("/api/code/mobileValidCode/%2E%2E/1?"));
}

TEST_F(RequestLayers, NoSecretReachesTheLog) {
    // Static because the listener captures nothing and may still be called after this body ends.
    static std::string log;
    Log::Listen([](Log::Level, std::string_view line) { log += line; });
    Login();
    HttpApi::FindPassword(
        Json::Object({{"code", "246813"}, {"password", "new\"secret"}, {"confirmPassword", "secret"}}));

    const std::string password = server().accounts()[0].password;
    // These two lines show that the requests were logged at all; without them an empty log would
    // pass the checks below.
    EXPECT_THAT(log, HasSubstr("login_20240220"));
    EXPECT_THAT(log, HasSubstr(R"("code":"***")"));
    for (const std::string& secret :
         Lines{password, HttpApi::MD5Encrypt32(password), AccountInfo::LoginToken, "secret", "246813"})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    // A value cut off before its closing quote is masked to the end of the text.
    EXPECT_EQ(exchange::WithoutSecrets(R"({"id":1,"token" : "cut sho)"), R"({"id":1,"token":"***")");

    // Echoed by value, escaped or not, and under a name of its own.
    AccountInfo::LoginToken = "tok\"en-42";
    // The quote in the token gives it three spellings: raw, backslash-escaped by Dump and %22 as
    // in a URL. The jwt value is known from nowhere else, so only its key can give it away.
    const std::string echo = Json::Object({{"code", "10000"},
                                           {"msg", "bad " + AccountInfo::LoginToken + " or " + password},
                                           {"jwt", "eyJ.part.sig"},
                                           {"note", HttpApi::MD5Encrypt32(password) + "/tok%22en-42"}})
                                 .Dump();
    server().SetReply("userInfo", {echo});
    HttpApi::userInfo(AccountInfo::id);
    EXPECT_THAT(log, HasSubstr("bad *** or ***"));
    for (const std::string& secret :
         Lines{password, "tok\"en-42", "tok\\\"en-42", "tok%22en-42", "eyJ.part.sig", HttpApi::MD5Encrypt32(password)})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(RequestLayers, UploadsAreMultipartForms) {
    Login();
    const auto first = DataFolder() / "a.png", second = DataFolder() / "b.log";
    const std::string large(2'500'000, 'x');
    WriteFileAtomically(first, "picture");
    WriteFileAtomically(second, large);
    Deployment::logUploadToken = "ABC1";
    server().SetReply("up", {"taken"});

    EXPECT_EQ(HttpRequest::HttpPostUpFile({first, second}, "up", Json::Object({{"note", 5}})), "taken");
    EXPECT_EQ(HttpRequest::UploadLog(second, server().url() + "up"), "taken");
    // A file that does not exist yields an empty answer and sends nothing, hence two requests
    // below, not three.
    EXPECT_EQ(HttpRequest::UploadLog(DataFolder() / "missing", server().url() + "up"), "");

    const auto sent = server().RequestsTo("up");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, "/api/up");
    // Files go under their own names and JSON fields as text, so the number 5 arrives as "5".
    EXPECT_TRUE((sent[0].parts == decltype(sent[0].parts){{"a.png", "picture"}, {"b.log", large}, {"note", "5"}}));
    // A log's part is called log.txt whatever the file is called, here b.log.
    EXPECT_TRUE(sent[1].parts.at("log.txt") == large);
    EXPECT_EQ(sent[1].headers.at("x-access-token"), "ABC1");
}

}  // namespace
}  // namespace orvanta
