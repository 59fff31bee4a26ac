// The application killed at random moments while it plays and uploads records: none may arrive twice, and none may be
// lost but one that went out whole and had no answer, which the log names.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>

#include "core/server/bll.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tests/server/server_fixture.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
/// After the login, within which the kill comes.
constexpr int kLongestRunMs = 700;
/// Long enough that a kill often finds a record on its way, or its answer.
constexpr auto kRecordLatency = std::chrono::milliseconds(8);
constexpr const char* kUnconfirmed = "the server may have it";

/// Started before anything else, so that no process forks with threads of its own.
class OutboxKills : public ServerTest {
protected:
    OutboxKills() {
        options.data = folder_ / "data";
        SetDataFolder(fs::absolute(options.data));
    }
    ~OutboxKills() override { fs::remove_all(folder_); }

    /// A process of its own, which keeps its records in a file, so that another server can read them afterwards.
    pid_t StartServer() {
        int port[2];
        EXPECT_EQ(pipe(port), 0);
        const pid_t process = fork();
        if (process == 0) {
            StandInServer server({.database = (folder_ / "records.sqlite").string()});
            server.SetLatency("gameRecord2023", kRecordLatency);
            const int number = server.port();
            write(port[1], &number, sizeof number);
            for (;;) pause();
        }
        int number = 0;
        read(port[0], &number, sizeof number);
        close(port[0]);
        close(port[1]);
        url_ = fmt::format("http://127.0.0.1:{}/api/", number);
        return process;
    }

    /// Logs in, tells `ready`, and then plays and hands in records until it is killed.
    [[noreturn]] void Run(int round, int ready) {
        const int log = open((folder_ / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        Log::Listen([log](Log::Level, std::string_view line) {
            if (Contains(line, kUnconfirmed)) write(log, fmt::format("{}\n", line).data(), line.size() + 1);
        });
        options.server = url_;
        Boot();
        const Json patient = StandInServer::DefaultSeed()["patients"][0];
        Driver::Login(patient["account"].Text(), patient["password"].Text());
        Driver::Enter("tss_dacaidan", 0);
        write(ready, "!", 1);
        const int made = open((folder_ / "made").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        for (int turn = 0;; ++turn) {
            Step(0.05f);
            // The upload runs to its first wait at once, and by then the record is kept.
            const int score = round * 1000 + turn;
            const RoutineHandle upload = StartUpload(score);
            write(made, fmt::format("{}\n", score).data(), std::to_string(score).size() + 1);
            if (!StepUntil([&upload] { return !upload.running(); })) std::_Exit(1);
            TakeBoxes();
        }
    }

    static RoutineHandle StartUpload(int score) {
        SceneManager::lastSceneInfo = Scene("game", SceneType::Train);
        TreatManager::LastGameScore = score;
        return Node::Create("Upload").Add<Component>().Start(BLL::UpRecord());
    }

    void LeaveGameWith(int score) {
        const RoutineHandle upload = StartUpload(score);
        ASSERT_TRUE(StepUntil([&upload] { return !upload.running(); }));
    }

    /// The scores of the kept records, by whether their body was going out.
    void Survey(std::set<int>& waiting, std::set<int>& goingOut) const {
        std::error_code missing;
        for (fs::recursive_directory_iterator entry(DataFolder() / "outbox", missing);
             !missing && entry != fs::end(entry); ++entry) {
            const Json kept = Json::Parse(ReadFile(entry->path()).value_or(""));
            const int score = kept["record"]["score"].Int(-1);
            if (entry->path().extension() == ".json") waiting.insert(score);
            if (entry->path().extension() == ".sending") goingOut.insert(score);
        }
    }

    std::set<int> LoggedUnconfirmed() const {
        std::set<int> scores;
        for (const std::string& line : Split(ReadFile(folder_ / "log").value_or(""), "\n")) {
            const size_t at = line.find(R"("score":")");
            if (at != std::string::npos) scores.insert(ParseInt(Split(line.substr(at + 9), "\"")[0]).value_or(-1));
        }
        return scores;
    }

    const fs::path folder_ = fs::path(testing::TempDir()) / ("outbox_kills_" + std::to_string(getpid()));
    std::string url_;
    std::unique_ptr<StandInServer> lastServer_;
};

TEST_F(OutboxKills, EachRecordArrivesOnceOrWaitsAndOnlyOneThatMayHaveArrivedIsMissing) {
    fs::create_directories(folder_);
    const pid_t server = StartServer();
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::set<int> waiting, goingOut;
    for (int round = 1; round <= kKills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            close(ready[0]);
            try {
                Run(round, ready[1]);
            } catch (...) {
            }
            std::_Exit(1);
        }
        close(ready[1]);
        pollfd told{.fd = ready[0], .events = POLLIN};
        char word = 0;
        const bool started = poll(&told, 1, 60'000) == 1 && read(ready[0], &word, 1) == 1;
        close(ready[0]);
        if (started)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution(0, kLongestRunMs)(random)));
        kill(run, SIGKILL);
        int status = 0;
        waitpid(run, &status, 0);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "round " << round << " did not get to play: " << status;
        Survey(waiting, goingOut);
    }
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);

    // A last run, against a server that reads what the other kept, hands in whatever waits.
    lastServer_ =
        std::make_unique<StandInServer>(StandInServer::Options{.database = (folder_ / "records.sqlite").string()});
    options.server = lastServer_->url();
    const int log = open((folder_ / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    Log::Listen([log](Log::Level, std::string_view line) {
        if (Contains(line, kUnconfirmed)) write(log, fmt::format("{}\n", line).data(), line.size() + 1);
    });
    Boot();
    const Json patient = StandInServer::DefaultSeed()["patients"][0];
    Driver::Login(patient["account"].Text(), patient["password"].Text());
    LeaveGameWith(0);

    std::map<int, int> arrivals;
    for (const Json& record : lastServer_->GameRecords()) ++arrivals[record["score"].Int()];
    const std::set<int> unconfirmed = LoggedUnconfirmed();
    for (const auto& [score, times] : arrivals) EXPECT_EQ(times, 1) << "the record " << score << " arrived twice";
    std::set<int> made;
    for (const std::string& line : Split(ReadFile(folder_ / "made").value_or(""), "\n"))
        if (const auto score = ParseInt(line)) made.insert(*score);
    EXPECT_GT(made.size(), size_t{kKills});
    const size_t keptAcrossAKill = waiting.size();
    waiting.insert(made.begin(), made.end());
    for (const int score : waiting)
        EXPECT_TRUE(arrivals.contains(score) || unconfirmed.contains(score)) << "the record " << score << " is lost";
    for (const int score : goingOut)
        EXPECT_TRUE(unconfirmed.contains(score)) << "the record " << score << " went out and is not logged";
    std::set<int> left;
    Survey(left, left);
    EXPECT_THAT(left, testing::IsEmpty());
    EXPECT_EQ(arrivals[0], 1);
    std::cout << arrivals.size() << " records arrived, " << keptAcrossAKill << " were kept across a kill, "
              << goingOut.size() << " were killed on their way, and " << unconfirmed.size() << " went unconfirmed\n";
}

}  // namespace
}  // namespace orvanta
