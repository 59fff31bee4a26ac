#include "tools/server/stand_in_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"
#include "tools/server/database.h"

namespace orvanta {
namespace {

/// A POST when there is a body. Null for an error status.
Json AskAt(const StandInServer& server, const std::string& token, const std::string& target, Json::Members body = {}) {
    // The members decide the method: "treatPlanByUser" without any goes out as a GET, a login with
    // two as a POST. A POST with an empty object therefore cannot be sent from here.
    const HttpResponse response = Http::SendBlocking({.method = body.empty() ? "GET" : "POST",
                                                      .url = server.url() + target,
                                                      .headers = {"Authorization: Bearer " + token, "Content-Type:"},
                                                      .body = {Json::Object(body).Dump()}});
    // Null converts to false, so EXPECT_FALSE(Ask(...)) means a refusal by HTTP status. A refusal
    // that comes with an OK status still has a body, and there the tests look at "code" or "msg"
    // instead.
    return response.ok() ? Json::Parse(response.body) : Json();
}

// Logs in without a bearer token and sends the MD5 digest of the password, not the password. For
// tests that have no fixture to keep the session.
std::string TokenOf(const StandInServer& server, const std::string& account) {
    const Json reply = AskAt(server, "", "login_20240220", {{"email", account}, {"password", Md5Hex("orvanta1")}});
    return reply["content"]["token"].Text();
}

/// A folder of its own, removed at the end.
struct Folder {
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer and
    // not a literal.
    Folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvanta-stand-in-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    // Locals are destroyed in reverse order. A test declares its folder before its server, so that
    // the server is gone before its database file is removed.
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own server, a
// database in memory and the default seed. Nothing that one test files or locks reaches the next.
class StandIn : public testing::Test {
protected:
    // Sends whatever token is current, even an empty one, and keeps the answer, so that a test can
    // look into it after a helper that returns only a bool.
    Json Ask(const std::string& target, Json::Members body = {}) {
        return lastReply = AskAt(server, token, target, body);
    }

    // Overwrites the token and the user id even when the login fails. After a refused login the
    // token is empty and later requests go out without a session; a test that still needs the
    // former token copies it first.
    bool LogIn(const std::string& account, const std::string& password = "orvanta1") {
        const Json content = Ask("login_20240220", {{"email", account}, {"password", Md5Hex(password)}})["content"];
        token = content["token"].Text();
        userId = content["userId"].Int();
        return !token.empty();
    }

    // Files a score under the user of the latest login, so a login must come first.
    void Play(int score) { Ask("gameRecord2023", {{"userId", userId}, {"gameName", "g"}, {"score", score}}); }

    // The account is "demo" whatever the phone, which lets a test ask with a number that does not
    // belong to it.
    Json AskForCode(const std::string& phone = "13800000001") {
        return Ask(fmt::format("code/mobileValidCode/{}/1?account=demo", phone));
    }
    // The code is the last six characters of the latest message. One must have been sent: on an
    // empty string size() - 6 wraps round and substr throws. A newer message replaces the older
    // code.
    std::string SentCode() const { return lastSms.substr(lastSms.size() - 6); }
    // Unlike a login, this sends the new password itself and not a digest, which is what lets the
    // server judge its length.
    Json Recover(const std::string& code, const std::string& password = "changed") {
        return Ask("findPass", {{"mobile", "13800000001"},
                                {"code", code},
                                {"userName", "demo"},
                                {"password", password},
                                {"confirmPassword", password}});
    }

    std::string token, lastSms;
    Json lastReply;
    int userId = 0;
    // Declared last on purpose: the callback writes to lastSms from the server's side, so that
    // string must exist before the server starts and outlive it. Members are destroyed in reverse
    // order, which sees to the second.
    StandInServer server{{.log = [this](const std::string& line) { lastSms = line; }}};
};

// Follows a session across a password reset: a failed reset changes nothing, a successful one
// replaces the password and ends the sessions opened with the old one.
TEST_F(StandIn, ChecksPasswordAndTokenAndRecoversAPassword) {
    EXPECT_FALSE(LogIn("demo", "wrong"));
    EXPECT_FALSE(Ask("treatPlanByUser"));
    // The answer of a code sent, but none is.
    EXPECT_EQ(AskForCode("13800000002")["code"].Text(), "10000");
    EXPECT_EQ(lastSms, "");

    // Asks for a code, tries the reset and tells whether the new password then logs in. With "x"
    // for a code the reset is refused, so the login with "changed" must fail too.
    const auto recover = [this](bool withRightCode) {
        AskForCode("13800000001");
        Recover(withRightCode ? SentCode() : "x", "changed");
        return LogIn("demo", "changed");
    };
    ASSERT_TRUE(LogIn("demo"));
    // Kept aside because each login inside recover replaces the token: the failed one empties it,
    // the successful one puts the new session there.
    const std::string before = token;
    EXPECT_FALSE(recover(false));
    EXPECT_TRUE(recover(true));
    EXPECT_TRUE(Ask("treatPlanByUser"));
    token = before;
    EXPECT_FALSE(Ask("treatPlanByUser")) << "the reset ends the sessions before it";
    EXPECT_FALSE(LogIn("demo"));
}

// Both writes are tried with a token from before the account was disabled. Looking at the records
// and the plan through the server object shows that the refusals came before anything was stored.
TEST_F(StandIn, ADisabledAccountHasNoWorkingToken) {
    ASSERT_TRUE(LogIn("demo"));
    server.SetDisabled("demo");
    EXPECT_FALSE(Ask("gameRecord2023", {{"userId", userId}, {"gameName", "g"}, {"score", 1}}));
    EXPECT_FALSE(Ask("newUpdateTreatInfo", {{"projectId", 4}, {"treatTime", 0}, {"completed", true}}));
    EXPECT_FALSE(Ask("treatPlanByUser"));
    EXPECT_THAT(server.GameRecords(), testing::IsEmpty());
    EXPECT_FALSE(server.Plan()[0]["completed"].Bool());

    EXPECT_FALSE(LogIn("demo"));
    EXPECT_EQ(lastReply["content"]["available"].Text(), "0");
    server.SetDisabled("demo", false);
    EXPECT_TRUE(LogIn("demo"));
}

TEST_F(StandIn, WrongPasswordsInARowMakeTheAccountWaitLongerEachTime) {
    // The wait is still one minute after twenty tries: those refused during the wait do not
    // lengthen it.
    for (int i = 0; i < 20; ++i) LogIn("demo", "wrong");
    EXPECT_FALSE(LogIn("demo"));
    EXPECT_THAT(lastReply["msg"].Text(), testing::HasSubstr("1分钟"));
    EXPECT_TRUE(LogIn("newcomer"));

    // The first wait is over after 61 seconds, so the next wrong password is really tried and
    // starts a second, longer one. The right password is still refused 61 seconds into it and
    // accepted at 121, so the refused try did not start the wait over either.
    server.AdvanceClock(std::chrono::seconds(61));
    EXPECT_FALSE(LogIn("demo", "wrong"));
    server.AdvanceClock(std::chrono::seconds(61));
    EXPECT_FALSE(LogIn("demo"));
    server.AdvanceClock(std::chrono::seconds(60));
    EXPECT_TRUE(LogIn("demo"));
    // Counted afresh.
    EXPECT_FALSE(LogIn("demo", "wrong"));
    EXPECT_TRUE(LogIn("demo"));
}

// Twenty different guesses arrive together, and just five may be compared with the password. Were
// checking the count and raising it not one step, several threads could pass on the same count and
// more guesses would be tried.
TEST_F(StandIn, WrongPasswordsSideBySideAreCountedOneAfterAnother) {
    std::atomic<int> tried = 0;
    std::vector<std::thread> guesses;
    for (int guess = 0; guess < 20; ++guess) {
        guesses.emplace_back([&, guess] {
            // A client for each thread, since the fixture's Ask would have all of them write to
            // lastReply.
            httplib::Client client("127.0.0.1", server.port());
            const Json body = Json::Object({{"email", "demo"}, {"password", Md5Hex(fmt::format("guess{}", guess))}});
            const auto answer = client.Post("/api/login_20240220", body.Dump(), "application/json");
            // Adds 1 when the answer says that the password was wrong, which means that the guess
            // was tried. A guess turned away by the wait gets another message and adds 0.
            tried += answer && Json::Parse(answer->body)["msg"] == "账号或密码错误";
        });
    }
    for (std::thread& guess : guesses) guess.join();
    EXPECT_EQ(tried, 5);
}

TEST_F(StandIn, FiveWrongRecoveryCodesVoidTheRightOneAndTheAccountWaits) {
    AskForCode();
    const std::string code = SentCode();
    // The fifth wrong code voids the one that was sent, so the right code is refused afterwards,
    // and so is asking for a new one until the wait is over.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Recover("000000")["code"].Text(), "40000");
    EXPECT_EQ(Recover(code)["code"].Text(), "40000");
    EXPECT_EQ(AskForCode()["code"].Text(), "40000");
    server.AdvanceClock(std::chrono::minutes(16));
    AskForCode();
    // Also shows that a new message has come, as SentCode would otherwise still return the old
    // code.
    EXPECT_NE(SentCode(), code);
    EXPECT_EQ(Recover(SentCode())["code"].Text(), "10000");
}

TEST_F(StandIn, ARecoveryCodeLapsesAndThreeAnHourMayBeAskedFor) {
    AskForCode();
    // Eleven minutes are past the life of a code. The lapsed one still counts as the first of the
    // three in this hour.
    server.AdvanceClock(std::chrono::minutes(11));
    EXPECT_EQ(Recover(SentCode())["code"].Text(), "40000");

    AskForCode();
    // "short" has 5 characters and "sixteen-letters!" has 16, one outside each end of the range
    // from 6 to 15.
    EXPECT_EQ(Recover(SentCode(), "short")["msg"].Text(), "密码长度在6到15位");
    EXPECT_EQ(Recover(SentCode(), "sixteen-letters!")["msg"].Text(), "密码长度在6到15位");
    AskForCode();
    const std::string third = SentCode();
    // The fourth request of the hour is refused for both numbers alike, though the second has not
    // been asked with before in this test. The third code stays valid all the same.
    for (const char* phone : {"13800000001", "13800000002"}) EXPECT_EQ(AskForCode(phone)["code"].Text(), "40000");
    EXPECT_EQ(Recover(third, "a-new-one")["code"].Text(), "10000");
    EXPECT_TRUE(LogIn("demo", "a-new-one"));
}

TEST_F(StandIn, OnlyTheAdministratorsTokenFilesCheckRecords) {
    const std::string link = server.CheckLink(), administrator = server.administrator();
    ASSERT_THAT(link, testing::StartsWith("orvanta://Check?token="));
    ASSERT_THAT(link, testing::EndsWith("&account=" + administrator));
    const std::string administratorsToken = Split(Split(link, "=")[1], "&")[0];
    LogIn("demo");
    const std::string patientsToken = token;

    // In turn: no token, a well-formed one that was not given out, a patient's token for the
    // administrator, and the administrator's token for a patient.
    const std::pair<std::string, std::string> refused[] = {{"", administrator},
                                                           {"0123456789abcdef0123456789abcdef", administrator},
                                                           {patientsToken, administrator},
                                                           {administratorsToken, "demo"}};
    for (const auto& [bearer, account] : refused) {
        token = bearer;
        // Compared with "10000" for being different, so that an error status, which gives null
        // here, counts as a refusal as much as another code does.
        EXPECT_NE(Ask("checkRecordAdmin", {{"userId", account}, {"checkName", "fusioncheck"}})["code"].Text(), "10000")
            << bearer << " for " << account;
    }
    token = administratorsToken;
    EXPECT_EQ(Ask("checkRecordAdmin", {{"userId", administrator}, {"checkName", "fusioncheck"}})["code"].Text(),
              "10000");
    EXPECT_FALSE(Ask("treatPlanByUser")) << "nor is it a patient's";
    EXPECT_THAT(server.CheckRecords(administrator), testing::SizeIs(1));
    // Compared with the seed's own number of checks, so the test holds when the seed gains or
    // loses some. The first patient is "demo".
    EXPECT_THAT(server.CheckRecords("demo"),
                testing::SizeIs(StandInServer::DefaultSeed()["patients"][0]["checks"].items().size()));
}

TEST(StandInSessions, OutliveARestartButNotTheDayAndAreNotKeptInTheClear) {
    const Folder folder;
    const std::string database = folder.path / "clinic.sqlite";
    std::string token, other;
    {
        const StandInServer first({.database = database});
        token = TokenOf(first, "demo");
        other = TokenOf(first, "newcomer");
    }
    StandInServer second({.database = database});
    EXPECT_TRUE(AskAt(second, token, "treatPlanByUser"));
    EXPECT_TRUE(AskAt(second, token, "gameRecord2023", {{"userId", 1001}, {"gameName", "g"}, {"score", 1}}));
    EXPECT_EQ(second.GameRecords().size(), 1u) << "under its own account";
    EXPECT_TRUE(second.GameRecords("newcomer").empty());
    EXPECT_TRUE(AskAt(second, other, "treatPlanByUser"));
    // A token short of its first character must not be taken for the whole one.
    EXPECT_FALSE(AskAt(second, token.substr(1), "treatPlanByUser"));

    // Goes through the whole folder while the second server is running, so that files which SQLite
    // may keep beside the database are searched as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(ReadFile(file).value_or("").find(token), std::string::npos) << file.path();

    second.AdvanceDays(1);
    EXPECT_FALSE(AskAt(second, token, "treatPlanByUser"));
    EXPECT_TRUE(AskAt(second, TokenOf(second, "demo"), "treatPlanByUser"));
}

/// The patient "demo", logged in.
struct Tablet {
    explicit Tablet(const StandInServer& at) : server(at) {}

    /// The login's "content".
    Json LogIn() {
        // Each call opens a new session and replaces the token. It is also the moment at which the
        // server moves on from a finished training, so a test calls it again to see the next one.
        const Json reply = AskAt(server, "", "login_20240220", {{"email", "demo"}, {"password", Md5Hex("orvanta1")}});
        token = reply["content"]["token"].Text();
        return reply["content"];
    }
    // Project 1 is the item that a plan of stage 0 gets, so this reports on the single item that
    // the test sets. The answer is dropped; the effect shows in the next login or in the server's
    // plan.
    void Report(int secondsLeft, bool completed) {
        AskAt(server, token, "newUpdateTreatInfo",
              {{"projectId", 1}, {"treatTime", secondsLeft}, {"completed", completed}, {"eyeCompletedStatus", 0}});
    }

    // Held by reference, so the server must outlive the tablet.
    const StandInServer& server;
    std::string token;
};

TEST(StandInDay, AFinishedTrainingMakesWayForAFreshOneUntilTheDayIsFull) {
    // The smaller of the clinic's and the patient's number holds, and 0 means no limit of the
    // patient's own: 3 and 2 give 2, 1 and 5 give 1, while 2 and 0 give 2.
    const struct { int treatCount, ownLimit, trainings; } cases[] = {{2, 0, 2}, {3, 2, 2}, {1, 5, 1}, {2, 3, 2}};
    for (const auto& [treatCount, ownLimit, trainings] : cases) {
        SCOPED_TRACE(fmt::format("{} a day, {} of the patient's own", treatCount, ownLimit));
        // The patient's limit is part of the seed, so the list of patients is rebuilt with it
        // before the server starts. The clinic's number can be set on the running server.
        Json seed = StandInServer::DefaultSeed(), patients = Json::Array();
        for (Json patient : seed["patients"].items()) patients.Append(patient.Set("maxPalyCount", ownLimit));
        StandInServer server({.seed = seed.Set("patients", patients)});
        server.SetBaseConfig("treatCount", treatCount);
        server.SetPlan({{.stage = 0, .seconds = 30}});
        Tablet tablet(server);

        // With two trainings a day, the first round logs in at 30 seconds and count 0, leaves at
        // 12, finds 12 again and finishes. The login of the second round then has count 1 and a
        // fresh 30 seconds.
        for (int done = 0; done < trainings; ++done) {
            Json login = tablet.LogIn();
            EXPECT_EQ(login["todayFinishCount"].Int(), done);
            EXPECT_EQ(login["treatPlanList"][0]["treatTime"].Int(), 30);
            // The default of true makes a missing field fail the test, where a default of false
            // would let it pass unnoticed.
            EXPECT_FALSE(login["treatPlanList"][0]["completed"].Bool(true));

            tablet.Report(12, false);
            login = tablet.LogIn();
            EXPECT_EQ(login["todayFinishCount"].Int(), done) << "a training under way goes on";
            EXPECT_EQ(login["treatPlanList"][0]["treatTime"].Int(), 12);

            tablet.Report(0, true);
            EXPECT_TRUE(server.Plan()[0]["completed"].Bool()) << "until the next login";
        }
        // Once the day is full, a login shows the finished training instead of a new one. The
        // second login shows that logging in does not raise the count.
        for (int again = 0; again < 2; ++again) {
            const Json login = tablet.LogIn();
            EXPECT_EQ(login["todayFinishCount"].Int(), trainings);
            EXPECT_TRUE(login["treatPlanList"][0]["completed"].Bool());
        }
        server.AdvanceDays(1);
        EXPECT_EQ(tablet.LogIn()["todayFinishCount"].Int(), 0);
    }
}

TEST(StandInDay, ADatabaseOfOneTrainingADayKeepsTodaysProgress) {
    const Folder folder;
    const std::string file = folder.path / "clinic.sqlite";
    {
        const stand_in::Database earlier(file);
        // The key of account, day and project has room for one row per project and day, hence for
        // a single training. The server must open this table and keep its row.
        earlier.Run(
            "CREATE TABLE progress (account TEXT, day TEXT, project INTEGER, seconds_left INTEGER,"
            " completed INTEGER, eye_status INTEGER, PRIMARY KEY (account, day, project))");
        // The row has 17 seconds left and is not completed, so the plan must go on at 17 and the
        // count of finished trainings stays 0. The day is taken in local time, to match the
        // server's today.
        earlier.Run("INSERT INTO progress VALUES ('demo', date('now', 'localtime'), 4, 17, 0, 0)");
    }
    const StandInServer server({.database = file});
    EXPECT_EQ(server.Plan()[0]["treatTime"].Int(), 17);
    Tablet tablet(server);
    EXPECT_EQ(tablet.LogIn()["todayFinishCount"].Int(), 0);
}

TEST(StandInOnFile, RequestsSideBySideAllGoThrough) {
    constexpr int kTablets = 4, kRecords = 25;
    const Folder folder;
    const StandInServer server({.database = folder.path / "clinic.sqlite"});
    std::atomic<int> failures = 0;
    std::vector<std::thread> tablets;
    for (int tablet = 0; tablet < kTablets; ++tablet) {
        tablets.emplace_back([&, tablet] {
            httplib::Client client("127.0.0.1", server.port());
            // Without a body this sends a GET. No answer, or a status other than 200, leaves null,
            // whose "code" is not "10000", so each kind of failure is counted in one place.
            const auto ask = [&](const std::string& path, const std::string& token, const Json& body = {}) {
                const std::string target = "/api/" + path;
                const httplib::Headers headers{{"Authorization", "Bearer " + token}};
                const auto answer =
                    body ? client.Post(target, headers, body.Dump(), "application/json") : client.Get(target, headers);
                const Json reply = answer && answer->status == 200 ? Json::Parse(answer->body) : Json();
                if (reply["code"] != "10000") ++failures;
                return reply;
            };
            // Tablets 1 and 3 are "demo", 0 and 2 "newcomer", so two sessions of the same account
            // write at the same time.
            const std::string account = tablet % 2 ? "demo" : "newcomer";
            const Json login =
                ask("login_20240220", "", Json::Object({{"email", account}, {"password", Md5Hex("orvanta1")}}));
            const std::string token = login["content"]["token"].Text();
            for (int record = 0; record < kRecords; ++record) {
                ask("gameRecord2023", token,
                    Json::Object({{"userId", login["content"]["userId"]},
                                  {"gameName", "g"},
                                  {"score", tablet * kRecords + record}}));
                ask("findGameScoreRankByGameName?gameName=g&count=10", token);
            }
        });
    }
    for (std::thread& tablet : tablets) tablet.join();
    EXPECT_EQ(failures, 0);
    // A lost record would leave the set with fewer than 100 scores.
    std::set<int> scores;
    for (const char* account : {"demo", "newcomer"})
        for (const Json& record : server.GameRecords(account)) scores.insert(record["score"].Int());
    EXPECT_EQ(scores.size(), size_t{kTablets * kRecords});
}

TEST_F(StandIn, ProgressLastsForTheDay) {
    LogIn("demo");
    // Progress is kept in whole seconds: 12.5 comes back as 12.
    Ask("newUpdateTreatInfo", {{"projectId", 4}, {"treatTime", 12.5}, {"completed", false}});
    EXPECT_EQ(server.Plan()[0]["treatTime"].Int(), 12);
    Ask("newUpdateTreatInfo", {{"projectId", 4}, {"treatTime", 0}, {"completed", true}});
    EXPECT_TRUE(server.Plan()[0]["completed"].Bool());
    server.AdvanceDays(1);
    EXPECT_FALSE(server.Plan()[0]["completed"].Bool());
    EXPECT_EQ(server.Plan()[0]["treatTime"].Int(), 300);
}

TEST_F(StandIn, PagesAndRanksRecords) {
    LogIn("newcomer");
    // Filed before the thirteen of "demo", to show that paging leaves out other accounts while the
    // ranking takes them in.
    Play(9);
    LogIn("demo");
    for (int score = 1; score <= 13; ++score) Play(score);

    // Records come newest first: page 1 of 12 holds the scores 13 to 2 and page 2 the 1 that is
    // left. Pages below 1 count as the first and sizes below 1 as one record. The last case has a
    // product far beyond 32 bits and must still give an empty page. For empty pages "newest" is 0,
    // which is what reading a missing record gives.
    const struct {
        const char* query;
        size_t count;
        int newest;
    } pages[] = {{"page=1&pageSize=12", 12, 13},
                 {"page=2&pageSize=12", 1, 1},
                 {"page=3&pageSize=12", 0, 0},
                 {"page=0&pageSize=5", 5, 13},
                 {"pageSize=0", 1, 13},
                 {"page=-4&pageSize=-1", 1, 13},
                 {"page=2147483647&pageSize=2147483647", 0, 0}};
    for (const auto& [query, count, newest] : pages) {
        const Json page = Ask(std::string("gameRecord?") + query)["content"];
        EXPECT_EQ(page["total"].Int(), 13) << query;
        ASSERT_EQ(page["data"].items().size(), count) << query;
        EXPECT_EQ(page["data"][0]["score"].Int(), newest) << query;
    }
    // Each name stands once with its best score, so the 10 to 13 of "demo" do not push the 9 of
    // "newcomer" from second place. Comparing the text checks the order of the fields too.
    EXPECT_EQ(Ask("findGameScoreRankByGameName?gameName=g&count=10")["content"].Dump(),
              R"([{"rank":1,"name":"demo","score":13,"createTime":""},)"
              R"({"rank":2,"name":"newcomer","score":9,"createTime":""}])");
}

TEST_F(StandIn, ACheckIsDueUntilOneIsOnFileAndThenHasAReport) {
    LogIn("newcomer");
    EXPECT_TRUE(Ask("checkIsNeedReCheck?type=VisualStimulation")["content"].Bool());
    Ask("checkRecord2023",
        {{"userId", userId}, {"checkName", "visualchack1"}, {"loginTime", "t"}, {"remark", "40|0.5,70|1;25|0.5,30|1"}});
    EXPECT_FALSE(Ask("checkIsNeedReCheck?type=VisualStimulation")["content"].Bool(true));
    // "visualchack" and "visualchack1" count as the same check, so the record filed under one name
    // is found as the newest under the other.
    Ask("checkRecord2023", {{"userId", userId}, {"checkName", "visualchack"}, {"remark", "newer"}});
    EXPECT_EQ(Ask("checkRecordByUser?checkName=visualchack1")["content"]["remark"].Text(), "newer");
    EXPECT_TRUE(Ask("checkIsNeedReCheck?type=Stereopsis")["content"].Bool());

    // The login time "t" picks the first record, as the newer one was filed without it. In its
    // remark the part after ";" is the left eye, "25|0.5,30|1": values 25 and 30 at the standards
    // 0.5 and 1. No fusion check goes with that time, so that result is null.
    const Json report = Ask("checkRecordReport", {{"loginTime", "t"}});
    EXPECT_EQ(report["visionResult"]["standardList"][0].Float(), 0.5f);
    EXPECT_EQ(report["visionResult"]["left"][1].Float(), 30);
    EXPECT_FALSE(report["fusionResult"]);
}

TEST_F(StandIn, TheJournalKeepsTheHeadsOfLargeBodies) {
    // Forty bodies of 15 MiB make 600 MiB. Even cut to heads of 4 MiB, no more than 16 fit into
    // the journal's 64 MiB, so the oldest must go.
    const std::string large(15 << 20, 'x');
    for (int i = 0; i < 40; ++i)
        Http::SendBlocking({.method = "POST",
                            .url = server.url() + "nowhere",
                            .headers = {"Content-Type: application/json"},
                            .body = {std::to_string(i) + large}});

    const std::vector<StandInServer::Request> journal = server.requests();
    size_t bytes = 0;
    for (const StandInServer::Request& request : journal) bytes += request.body.size();
    EXPECT_LE(bytes, 64u << 20);
    ASSERT_FALSE(journal.empty());
    EXPECT_THAT(journal.back().body, testing::StartsWith("39xxx"));
    EXPECT_TRUE(LogIn("demo"));
}

/// Connections that send half a request and then nothing.
class IdleConnections {
public:
    IdleConnections(int port, int count) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The blank line that ends the headers is missing, so the server has to go on waiting for
        // the rest.
        constexpr std::string_view kHalf = "POST /api/login_20240220 HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                send(socket, kHalf.data(), kHalf.size(), 0);
            sockets_.push_back(socket);
        }
    }
    ~IdleConnections() {
        for (const int socket : sockets_) close(socket);
    }

    /// Those that the server has closed, whatever it answered first, within so many milliseconds.
    int Closed(std::chrono::milliseconds within) const {
        // Holds the connections not yet seen to close; each one that closes is taken out, and the
        // difference is the result.
        std::vector<pollfd> open;
        for (const int socket : sockets_) open.push_back({.fd = socket, .events = POLLIN});
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end && !open.empty()) {
            // Waits at most 100 ms at a time, so that the deadline is looked at again even when
            // nothing happens.
            poll(open.data(), open.size(), 100);
            std::erase_if(open, [](const pollfd& wait) {
                char bytes[512];
                // recv gives 0 when the server has closed and -1 on a reset. A positive number is
                // part of an answer: it is dropped and the connection is looked at again in the
                // next round. MSG_DONTWAIT keeps one connection from holding up the others.
                return (wait.revents & (POLLIN | POLLHUP)) && recv(wait.fd, bytes, sizeof bytes, MSG_DONTWAIT) <= 0;
            });
        }
        return static_cast<int>(sockets_.size() - open.size());
    }

private:
    std::vector<int> sockets_;
};

TEST_F(StandIn, IdleConnectionsHoldUpNoLoginAndAreDropped) {
    const IdleConnections idle(server.port(), 300);
    // The password is wrong, but just an answer in time matters here, and a refused login still
    // has an OK status.
    const HttpResponse login = Http::SendBlocking({.method = "POST",
                                                   .url = server.url() + "login_20240220",
                                                   .body = {std::string(R"({"email":"demo","password":"x"})")},
                                                   .timeout = 2});
    EXPECT_TRUE(login.ok()) << login.error;
    EXPECT_EQ(idle.Closed(std::chrono::seconds(10)), 300);
}

TEST(StandInDatabase, KeepsNoPasswordDigestAndTakesOverOneOfTheEarlierForm) {
    const Folder folder;
    const std::string file = folder.path / "clinic.sqlite";
    const std::string digest = Md5Hex("orvanta1"), earlier = Md5Hex("demo:" + digest);
    {
        const stand_in::Database database(file);
        // Plants a row whose verifier is the MD5 of "demo:" and the password's digest, the form
        // that the server has to replace.
        database.Run("CREATE TABLE patients (account TEXT PRIMARY KEY, verifier TEXT)");
        database.Run("INSERT INTO patients VALUES ('demo', ?)", {earlier});
    }
    // Reads the file through a connection of its own while the server has it open, and joins the
    // verifiers of all patients into one text to search.
    const auto verifiers = [&file] {
        std::string all;
        const Json rows = stand_in::Database(file).Run("SELECT verifier FROM patients");
        for (const Json& row : rows.items()) all += row["verifier"].Text() + " ";
        return all;
    };
    const auto logsIn = [](const StandInServer& server) {
        const HttpResponse response =
            Http::SendBlocking({.method = "POST",
                                .url = server.url() + "login_20240220",
                                .body = {Json::Object({{"email", "demo"}, {"password", Md5Hex("orvanta1")}}).Dump()}});
        return !Json::Parse(response.body)["content"]["token"].Text().empty();
    };

    // The first run has to convert the planted row, and the second starts on a file that is
    // already converted. The verifiers are read before the login, so the conversion cannot depend
    // on one.
    for (int run = 0; run < 2; ++run) {
        const StandInServer server({.database = file});
        EXPECT_THAT(verifiers(), testing::Not(testing::HasSubstr(earlier))) << "run " << run;
        EXPECT_THAT(verifiers(), testing::Not(testing::HasSubstr(digest)));
        EXPECT_TRUE(logsIn(server)) << "run " << run;
    }
    EXPECT_THAT(verifiers(), testing::StartsWith("scrypt$"));
}

}  // namespace
}  // namespace orvanta
