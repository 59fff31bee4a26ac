#include "stand_in_load.h"

#include <fmt/format.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/json.h"
#include "engine/platform/md5.h"
#include "tools/server/database.h"
#include "tools/server/stand_in_server.h"

namespace orvanta {
namespace {

// That makes 1,500 records a patient.
constexpr int kPatients = 1000, kRecords = 1'500'000;
/// One in so many records is a check's; the rest are games'.
constexpr int kEveryCheck = 20;
constexpr int kGames = 150;
// Shared by ten tablets in turn, so each makes six of the calls.
constexpr int kTimings = 60;
/// For a game entry alone, median.
constexpr double kEntryBudgetMs = 10;
constexpr const char* kPassword = "orvanta1";

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// FillRecords builds the same name in SQL, with four digits as in patient0007; change both
// together, or the records belong to no patient of the seed.
std::string AccountOf(int patient) { return fmt::format("patient{:04}", patient); }
// The SQL of FillRecords repeats this sum for the userId in each body.
int IdOf(int patient) { return 10'000 + patient; }

/// The demonstration's seed with a crowd of patients in place of its two, each with the plan of the first.
Json CrowdedSeed() {
    // The first patient serves as the model and stays in the seed until the new list replaces the
    // old one at the end.
    Json seed = StandInServer::DefaultSeed();
    const Json& model = seed["patients"][0];
    Json patients = Json::Array();
    for (int patient = 0; patient < kPatients; ++patient) {
        Json entry = model;
        entry.Set("id", IdOf(patient)).Set("account", AccountOf(patient)).Set("password", kPassword);
        // Whatever checks the model has are not repeated for each patient.
        entry.Set("phone", fmt::format("139{:08}", patient)).Set("checks", Json::Array());
        patients.Append(entry);
    }
    return seed.Set("patients", patients);
}

/// Records of about the size that the application sends, spread evenly over the patients, games and checks.
void FillRecords(const std::string& file) {
    // The insert needs the records table, so a server has to have opened this file before.
    const stand_in::Database database(file);
    // Each row follows from its number i. Row 2,345 is not divisible by 20, so it is a game's:
    // patient0345, game002 (2,345 / 1,000 = 2) and score 345. Row 2,340 is a check's: 2,340 / 20 =
    // 117, and 117 % 4 = 1 makes it a fusioncheck of patient0340. As a single statement, it puts
    // in all the rows or none.
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1),"
        " made(i, kind, account, name) AS (SELECT i, i % ?2 = 0, printf('patient%04d', i % ?3),"
        "  CASE WHEN i % ?2 = 0 THEN"
        "   CASE i / ?2 % 4 WHEN 0 THEN 'simultaneousvisioncheck' WHEN 1 THEN 'fusioncheck'"
        "    WHEN 2 THEN 'stereopsischeck' ELSE 'visualchack' END"
        "  ELSE printf('game%03d', i / ?3 % ?4) END FROM n)"
        " INSERT INTO records (kind, account, name, score, time, body)"
        " SELECT kind, account, name, i % 1000, '2026-01-01 10:05:00',"
        "  CASE WHEN kind THEN printf('{\"checkMode\":\"0\",\"checkName\":\"%s\",\"type\":\"FusionVision\","
        "\"userId\":%d,\"checkResult\":\"正常\",\"loginTime\":\"2026-01-01 10:00:00\","
        "\"logoutTime\":\"2026-01-01 10:05:00\",\"details\":\"集合距离:40;散开距离:24\",\"remark\":\"\","
        "\"screenWidth\":1920,\"screenHeight\":1080,\"device\":\"0\",\"id\":0}', name, 10000 + i % ?3)"
        "  ELSE printf('{\"userId\":%d,\"gameId\":\"0\",\"loginTime\":\"2026-01-01 10:00:00\","
        "\"logoutTime\":\"2026-01-01 10:05:00\",\"gameMode\":\"0\",\"score\":\"%d\",\"accuracy\":\"0\","
        "\"type\":\"SimultaneousVision\",\"gameName\":\"%s\",\"gameDate\":\"0\",\"id\":0}', 10000 + i % ?3,"
        "   i % 1000, name) END"
        " FROM made",
        {kRecords, kEveryCheck, kPatients, kGames});
}

/// A tablet of one patient: its own connections, and its token.
class Tablet {
public:
    // Does not log in, and the client connects only when a request is made.
    Tablet(int port, int patient) : client_("127.0.0.1", port), patient_(patient) {}

    // May be called again, and then replaces the token. False means an answer without a token; a
    // request that fails throws in Ask instead.
    bool LogIn() {
        // The seed holds the password as it is, while the login sends its MD5 digest.
        const Json body = Json::Object({{"email", AccountOf(patient_)}, {"password", Md5Hex(kPassword)}});
        token_ = Json::Parse(Ask("POST", "login_20240220", body.Dump()))["content"]["token"].Text();
        return !token_.empty();
    }
    /// The two lookups of the last check before a game starts.
    void EnterGame() {
        // The query names no patient, so only the token in the header can tell whose check is
        // meant.
        Ask("GET", "checkIsNeedReCheck?type=FusionVision&device=0&screenWidth=1920&screenHeight=1080");
        Ask("GET", fmt::format("checkRecordByUser?userId={}&checkName=fusioncheck", IdOf(patient_)));
    }
    // Each call adds a record, so the database grows while it is measured.
    void PostRecord() {
        const Json record = Json::Object({{"userId", IdOf(patient_)},
                                          {"gameId", "0"},
                                          {"loginTime", "2026-01-02 10:00:00"},
                                          {"logoutTime", "2026-01-02 10:05:00"},
                                          {"gameMode", "0"},
                                          {"score", "17"},
                                          {"accuracy", "0"},
                                          {"type", "FusionVision"},
                                          {"gameName", "game007"},
                                          {"gameDate", "0"},
                                          {"id", 0}});
        Ask("POST", "gameRecord2023", record.Dump());
    }
    void ReadRecordPage() { Ask("GET", fmt::format("gameRecord?userId={}&page=3&pageSize=12", IdOf(patient_))); }
    // The same game that PostRecord writes to. It starts with 9,500 records: ten blocks of 1,000
    // rows, each less its 50 checks.
    void ReadRanking() { Ask("GET", "findGameScoreRankByGameName?gameName=game007&count=10"); }

private:
    /// Throws unless the answer is a success.
    std::string Ask(const char* method, const std::string& path, const std::string& body = "") {
        const std::string target = "/api/" + path;
        const httplib::Headers headers{{"Authorization", "Bearer " + token_}};
        const auto result = std::string_view(method) == "GET" ? client_.Get(target, headers)
                                                              : client_.Post(target, headers, body, "application/json");
        // The order matters: without a connection there is no result whose status could be read.
        // An answer with status 200 still fails if its code does not count as true.
        if (!result || result->status != 200 || !Json::Parse(result->body)["code"])
            throw std::runtime_error(fmt::format("{} {} failed", method, path));
        return result->body;
    }

    httplib::Client client_;
    int patient_;
    std::string token_;
};

// In milliseconds.
struct Spread {
    double median, p95;
};

// Needs at least one run, as the sorted times are indexed without a check. `work` gets the number
// of the run, by which callers choose a tablet.
Spread Time(int times, const std::function<void(int)>& work) {
    std::vector<double> taken;
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        work(i);
        taken.push_back(MillisecondsSince(start));
    }
    std::ranges::sort(taken);
    // Of 60 times these are the one at index 30, the upper of the middle two, and the one at index
    // 56, since 0.95 * 59 = 56.05 is cut down.
    return {taken[taken.size() / 2], taken[static_cast<size_t>(0.95 * (taken.size() - 1))]};
}

struct Figures {
    Spread entry, post, login, page, ranking;
};

/// Each of the foreground's requests, by patients other than the background's.
Figures Measure(int port) {
    std::vector<std::unique_ptr<Tablet>> tablets;
    // Patients 100 to 109 keep clear of 0 and 1, who post the records.
    for (int patient = 100; patient < 110; ++patient) tablets.push_back(std::make_unique<Tablet>(port, patient));
    for (auto& tablet : tablets) tablet->LogIn();
    // Turns a method into work for Time that goes round the tablets: run 13 falls to the fourth of
    // ten. It takes methods that return nothing, so LogIn, which returns a bool, has a lambda of
    // its own below.
    const auto each = [&tablets](void (Tablet::*what)()) {
        return [&tablets, what](int i) { ((*tablets[i % tablets.size()]).*what)(); };
    };
    // The initialisers run in the order written, so the posts come before the page and the ranking
    // are read, and those two use the tokens of the latest logins.
    return {.entry = Time(kTimings, each(&Tablet::EnterGame)),
            .post = Time(kTimings, each(&Tablet::PostRecord)),
            .login = Time(kTimings, [&tablets](int i) { tablets[i % tablets.size()]->LogIn(); }),
            .page = Time(kTimings, each(&Tablet::ReadRecordPage)),
            .ranking = Time(kTimings, each(&Tablet::ReadRanking))};
}

}  // namespace

// Each call starts from a new temporary folder and removes it at the end.
void MeasureStandIn() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::string file = folder / "clinic.sqlite";
    const Json seed = CrowdedSeed();

    // The time to fill includes the first server's start on the empty file, but not the making of
    // the seed.
    auto start = Clock::now();
    { const StandInServer empty({.database = file, .seed = seed}); }
    FillRecords(file);
    const double filling = MillisecondsSince(start) / 1000;
    start = Clock::now();
    // Opened with the same seed as before, now over the full database; this start is the table's
    // time to open.
    const StandInServer server({.database = file, .seed = seed});
    const double opening = MillisecondsSince(start) / 1000;

    const Figures alone = Measure(server.port());
    int posted = 0;
    {
        Tablet tablet(server.port(), 1);
        tablet.LogIn();
        start = Clock::now();
        // The last post may end after the two seconds, so the rate below divides by the time
        // really taken.
        for (; MillisecondsSince(start) < 2000; ++posted) tablet.PostRecord();
    }
    const double postsAlone = posted / (MillisecondsSince(start) / 1000);

    // Two tablets that hand in a backlog of records, one after another, as fast as the server takes them.
    std::atomic<bool> done = false;
    // Both threads add to it, hence atomic.
    std::atomic<int> backlog = 0;
    std::vector<std::thread> beside;
    for (int patient = 0; patient < 2; ++patient) {
        // The patient is captured by value because the loop goes on changing it; the rest is by
        // reference and outlives the threads, which are joined below.
        beside.emplace_back([&, patient] {
            Tablet tablet(server.port(), patient);
            tablet.LogIn();
            while (!done) {
                tablet.PostRecord();
                ++backlog;
            }
        });
    }
    start = Clock::now();
    const Figures crowded = Measure(server.port());
    // Taken before the threads are told to stop, so that waiting for them is not part of it.
    const double crowdedSeconds = MillisecondsSince(start) / 1000;
    // Each thread sees this after the post it is making. Joining them makes the count final before
    // it is printed, and a std::thread destroyed without being joined would end the process.
    done = true;
    for (std::thread& thread : beside) thread.join();

    fmt::print(
        "\nThe stand-in with {} patients and {} records ({:.0f} s to make, {:.1f} s to open), in ms:\n\n"
        "| Request | Alone, median | Alone, p95 | Beside two tablets that post, median | p95 |\n"
        "|---|---|---|---|---|\n",
        kPatients, kRecords, filling, opening);
    const auto row = [](const char* name, Spread a, Spread b) {
        fmt::print("| {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} |\n", name, a.median, a.p95, b.median, b.p95);
    };
    row("A game entry (its two check lookups)", alone.entry, crowded.entry);
    row("A record post", alone.post, crowded.post);
    row("A login", alone.login, crowded.login);
    row("A page of records", alone.page, crowded.page);
    row("A ranking", alone.ranking, crowded.ranking);
    fmt::print("\nRecords posted a second: {:.0f} by one tablet alone, {:.0f} by the two beside the measured.\n",
               postsAlone, backlog / crowdedSeconds);
    // Only the median on the quiet server is held against the budget; the result is printed and
    // does not change the exit status.
    fmt::print("A game entry alone is {} its budget of {:.0f} ms.\n",
               alone.entry.median > kEntryBudgetMs ? "over" : "within", kEntryBudgetMs);
    std::filesystem::remove_all(folder);
}

}  // namespace orvanta
