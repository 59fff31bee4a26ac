// The application killed at random moments while it plays, shows a game's end and uploads records: none may arrive
// twice, and none may be lost but one that went out whole and had no answer, which the log names.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>

#include "core/server/account_info.h"
#include "core/server/bll.h"
#include "core/server/record_bodies.h"
#include "core/server/record_outbox.h"
#include "core/server/records.h"
#include "core/settings/setting.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/server/server_fixture.h"
#include "tests/support/round_spans.h"
#include "treatment/qz_controller.h"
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
using Clock = std::chrono::steady_clock;
constexpr int kCardKills = 12;
/// How long a round's patient looks at its game-over card before leaving it.
constexpr auto kAtTheCard = std::chrono::milliseconds(300);

/// Started before anything else, so that no process forks with threads of its own.
class OutboxKills : public ServerTest {
protected:
    OutboxKills() {
        options.data = folder_ / "data";
        SetDataFolder(fs::absolute(options.data));
    }
    ~OutboxKills() override {
        StopServer();
        fs::remove_all(folder_);
    }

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

    /// Writes each line that names a record which went out whole and had no answer to the log file.
    void ListenForUnconfirmed() const {
        const int log = open((folder_ / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        Log::Listen([log](Log::Level, std::string_view line) {
            if (Contains(line, kUnconfirmed)) write(log, fmt::format("{}\n", line).data(), line.size() + 1);
        });
    }

    void BootAndLogIn(const std::string& server) {
        ListenForUnconfirmed();
        options.server = server;
        Boot();
        // Every run starts the clock at the same hour; runs whose rounds must lie apart set it on.
        Time::UseVirtualClock(Time::Now().PlusSeconds(clockAhead_));
        const Json patient = StandInServer::DefaultSeed()["patients"][0];
        Driver::Login(patient["account"].Text(), patient["password"].Text());
    }

    /// Runs `play` in processes of their own against a server of its own, each killed after `ready` was told, at a
    /// moment that `killAfterMs` chooses for its round, counted from 1, and after each kill, `afterKill`. Then a last
    /// run, against a server that reads what the other kept, hands in whatever waits.
    void KillAndHandIn(int rounds, const std::function<void(int round, int ready)>& play,
                       const std::function<int(int round)>& killAfterMs, const std::function<void()>& afterKill) {
        ASSERT_NO_FATAL_FAILURE(Kill(rounds, play, killAfterMs, afterKill));
        Restart();
        LeaveGameWith(0);
    }

    /// The runs of `KillAndHandIn`, and the server's end.
    void Kill(int rounds, const std::function<void(int round, int ready)>& play,
              const std::function<int(int round)>& killAfterMs, const std::function<void()>& afterKill) {
        fs::create_directories(folder_);
        server_ = StartServer();
        for (int round = 1; round <= rounds; ++round) {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            const pid_t run = fork();
            ASSERT_GE(run, 0);
            if (run == 0) {
                close(ready[0]);
                try {
                    play(round, ready[1]);
                } catch (...) {
                }
                std::_Exit(1);
            }
            close(ready[1]);
            pollfd told{.fd = ready[0], .events = POLLIN};
            char word = 0;
            const bool started = poll(&told, 1, 60'000) == 1 && read(ready[0], &word, 1) == 1;
            close(ready[0]);
            if (started) std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(round)));
            kill(run, SIGKILL);
            int status = 0;
            waitpid(run, &status, 0);
            ASSERT_TRUE(started && WIFSIGNALED(status)) << "round " << round << " did not get to play: " << status;
            afterKill();
        }
        StopServer();
    }

    /// The last run, on the same data folder, against a server that reads what the other kept.
    void Restart() {
        lastServer_ =
            std::make_unique<StandInServer>(StandInServer::Options{.database = (folder_ / "records.sqlite").string()});
        BootAndLogIn(lastServer_->url());
    }

    /// How often each score reached the server.
    std::map<int, int> Arrivals() const {
        std::map<int, int> arrivals;
        for (const Json& record : lastServer_->GameRecords()) ++arrivals[record["score"].Int()];
        return arrivals;
    }

    /// Nothing is kept any more, and the last run's record arrived once.
    void ExpectAllHandedIn(std::map<int, int>& arrivals) const {
        std::set<int> left;
        Survey(left, left);
        EXPECT_THAT(left, testing::IsEmpty());
        EXPECT_EQ(arrivals[0], 1);
    }

    void StopServer() {
        if (!server_) return;
        kill(server_, SIGKILL);
        waitpid(std::exchange(server_, 0), nullptr, 0);
    }

    /// Logs in, tells `ready`, and then plays and hands in records until it is killed.
    [[noreturn]] void Run(int round, int ready) {
        BootAndLogIn(url_);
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

    /// Logs in, plays to the game-over card with `score`, tells `ready`, sits at the card a while and then leaves it,
    /// until it is killed.
    [[noreturn]] void PlayToTheCard(int score, int ready) {
        BootAndLogIn(url_);
        Driver::Enter("tss_dacaidan", 0);
        FrameActions::SetScoreText(std::to_string(score));
        // Every shell misses, and the last ends the game.
        for (int shell = 0; shell < 10; ++shell) TapWorld(Vec2{-8, -2});
        if (!StepUntil([] { return QZController::UI->GameOverPanel.active(); })) std::_Exit(1);
        StepFrames(2);
        write(ready, "!", 1);
        for (const auto leaving = Clock::now() + kAtTheCard; Clock::now() < leaving;) StepFrames();
        QZController::UI->OnBtnQuitClick();
        for (;;) StepFrames();
    }

    /// What a killed round was doing when it died: waiting between two frames of play, leaving the game, or keeping
    /// its record and progress on the device at every frame.
    enum class Death { BetweenFrames, Leaving, KeepingItself };

    /// The training time that the lobby shows as left at the login of each run, oldest first.
    std::vector<int> LeftAtLogins() const {
        std::vector<int> left;
        for (const std::string& line : Split(ReadFile(folder_ / "lobby").value_or(""), "\n"))
            if (const auto seconds = ParseInt(line)) left.push_back(static_cast<int>(*seconds));
        return left;
    }

    static int LeftInTheLobby() {
        const TreatManager::TreatPlan* project = TreatManager::GetTreatInfoByStage(kStimulation);
        return project ? project->treatTime : -1;
    }

    /// Logs in, notes the training time left, trains `seconds` of a round of number_grid, tells `ready`, and goes on
    /// as `death` says until it is killed.
    [[noreturn]] void TrainUntilKilled(float seconds, Death death, int ready) {
        BootAndLogIn(url_);
        const int lobby = open((folder_ / "lobby").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string left = fmt::format("{}\n", LeftInTheLobby());
        write(lobby, left.data(), left.size());
        Driver::Enter("number_grid", kStimulation);
        Step(seconds);
        write(ready, "!", 1);
        if (death == Death::Leaving) QZController::UI->OnBtnQuitClick();
        for (;;) {
            if (death == Death::BetweenFrames) pause();
            if (death == Death::KeepingItself) {
                RecordOutbox::Hold(kGameRecordPath, GameRecordBody(SceneManager::currentSceneInfo));
                BLL::KeepProgress();
            }
            StepFrames();
        }
    }

    static RoutineHandle StartUpload(int score) {
        SceneManager::lastSceneInfo = Scene("game", SceneType::Train);
        // A round of its own, as a game that is entered begins one.
        TreatManager::BeginRound();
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

    static constexpr int kStimulation = 4;
    /// Seconds that the clock is set on after a boot.
    double clockAhead_ = 0;
    const fs::path folder_ = fs::path(testing::TempDir()) / ("outbox_kills_" + std::to_string(getpid()));
    std::string url_;
    pid_t server_ = 0;
    std::unique_ptr<StandInServer> lastServer_;
};

TEST_F(OutboxKills, EachRecordArrivesOnceOrWaitsAndOnlyOneThatMayHaveArrivedIsMissing) {
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::set<int> waiting, goingOut;
    ASSERT_NO_FATAL_FAILURE(KillAndHandIn(
        kKills, [this](int round, int ready) { Run(round, ready); },
        [&random](int) { return std::uniform_int_distribution(0, kLongestRunMs)(random); },
        [&] { Survey(waiting, goingOut); }));

    std::map<int, int> arrivals = Arrivals();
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
    ExpectAllHandedIn(arrivals);
    std::cout << arrivals.size() << " records arrived, " << keptAcrossAKill << " were kept across a kill, "
              << goingOut.size() << " were killed on their way, and " << unconfirmed.size() << " went unconfirmed\n";
}

TEST_F(OutboxKills, AGameKilledAtItsCardReachesTheClinicOnceAfterARestart) {
    constexpr int kFirstScore = 100;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::set<int> keptAcrossAKill;
    ASSERT_NO_FATAL_FAILURE(KillAndHandIn(
        kCardKills, [this](int round, int ready) { PlayToTheCard(kFirstScore + round, ready); },
        [&random](int round) {
            // Every other kill comes while the card is looked at, the others as it is left or after.
            const int sitting = static_cast<int>(kAtTheCard.count());
            const int from = round % 2 ? 0 : sitting;
            return std::uniform_int_distribution(from, from + sitting - 1)(random);
        },
        [&] { Survey(keptAcrossAKill, keptAcrossAKill); }));

    std::map<int, int> arrivals = Arrivals();
    const std::set<int> unconfirmed = LoggedUnconfirmed();
    for (int score = kFirstScore + 1; score <= kFirstScore + kCardKills; ++score) {
        const int times = arrivals[score];
        EXPECT_TRUE(times == 1 || (times == 0 && unconfirmed.contains(score)))
            << "the round that scored " << score << " arrived " << times << " times";
    }
    // The device's best score is the last round's, and the clinic has it too.
    const int best = Preferences::GetInt(fmt::format("best_score.{}.tss_dacaidan", AccountInfo::Account));
    EXPECT_EQ(best, kFirstScore + kCardKills);
    EXPECT_TRUE(arrivals[best] == 1 || unconfirmed.contains(best));
    ExpectAllHandedIn(arrivals);
    std::cout << keptAcrossAKill.size() << " of " << kCardKills << " rounds were kept across a kill, and "
              << unconfirmed.size() << " went unconfirmed\n";
}

TEST_F(OutboxKills, ARoundKilledInItsCourseReachesTheClinicOnceAndItsTrainingTimeCounts) {
    /// Seconds trained before the kill may come, and the latest that it comes after that, in real time.
    struct Run {
        float seconds;
        Death death;
        int killWithinMs;
    };
    // Short of number_grid's first clock, which ends its round at a minute.
    const Run runs[] = {{2, Death::BetweenFrames, 100},
                        {50, Death::BetweenFrames, 100},
                        {25, Death::Leaving, 60},
                        {20, Death::KeepingItself, 300},
                        {40, Death::BetweenFrames, 100}};
    const int count = std::ssize(runs);
    // Each run an hour of its own, so that the rounds of different runs lie apart on the clock.
    constexpr double kHour = 3600;
    /// At most this much training is not yet kept when a round dies.
    constexpr double kUnkept = 5 + 1;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    ASSERT_NO_FATAL_FAILURE(Kill(
        count,
        [&](int round, int ready) {
            clockAhead_ = round * kHour;
            const Run& run = runs[round - 1];
            TrainUntilKilled(run.seconds, run.death, ready);
        },
        [&](int round) { return std::uniform_int_distribution(0, runs[round - 1].killWithinMs)(random); }, [] {}));
    clockAhead_ = (count + 1) * kHour;
    Restart();
    const DateTime morning = Time::Now().PlusSeconds(-clockAhead_);
    std::vector<int> leftAtLogins = LeftAtLogins();
    leftAtLogins.push_back(LeftInTheLobby());
    Step(30);

    // A round is known by the hour of its run.
    const auto roundAt = [&morning](std::string_view time) {
        return static_cast<int>(DateTime::Parse(time).value_or(morning).SecondsSince(morning) / kHour);
    };
    std::set<int> unconfirmed;
    for (const std::string& line : Split(ReadFile(folder_ / "log").value_or(""), "\n"))
        if (const size_t at = line.find(R"("loginTime":")"); at != std::string::npos)
            unconfirmed.insert(roundAt(line.substr(at + 13, 19)));
    std::vector<std::pair<DateTime, DateTime>> spans;
    std::map<int, int> arrivals;
    for (const Json& record : lastServer_->GameRecords()) {
        const int round = roundAt(record["loginTime"].Text());
        const DateTime start = *DateTime::Parse(record["loginTime"].Text());
        const DateTime end = *DateTime::Parse(record["logoutTime"].Text());
        ASSERT_TRUE(round >= 1 && round <= count) << record.Dump();
        ++arrivals[round];
        spans.emplace_back(start, end);
        EXPECT_EQ(record["gameName"].Text(), "number_grid");
        EXPECT_GE(end.SecondsSince(start), runs[round - 1].seconds - kUnkept) << "round " << round << " is cut short";
    }
    for (int round = 1; round <= count; ++round)
        EXPECT_TRUE(arrivals[round] == 1 || (arrivals[round] == 0 && unconfirmed.contains(round)))
            << "round " << round << " arrived " << arrivals[round] << " times";
    std::ranges::sort(spans);
    for (size_t i = 1; i < spans.size(); ++i) {
        EXPECT_GE(spans[i].first, spans[i - 1].second) << "rounds overlap";
    }

    // Each run's login counted the time that the run before it trained, once, before its lobby showed; a round killed
    // between frames trained just so long.
    ASSERT_EQ(leftAtLogins.size(), size_t{count + 1});
    for (int round = 1; round <= count; ++round) {
        const Run& run = runs[round - 1];
        const int before = leftAtLogins[round - 1], after = leftAtLogins[round];
        EXPECT_LE(after, before - (run.seconds - kUnkept)) << "the time of round " << round << " is lost";
        if (run.death == Death::BetweenFrames) {
            EXPECT_GE(after, before - run.seconds - 1) << "the time of round " << round << " counts twice";
        }
    }
    int left = -1;
    const Json plan = lastServer_->Plan();
    for (const Json& entry : plan.items())
        if (entry["project"]["id"].Int() == kStimulation + 1) left = entry["treatTime"].Int();
    EXPECT_EQ(leftAtLogins.back(), left);
    std::cout << spans.size() << " rounds arrived, " << unconfirmed.size() << " went unconfirmed, and "
              << leftAtLogins.front() - left << " s of training counted\n";
}

TEST_F(OutboxKills, RecordsKeptWhileTheClinicWasDownArriveSoonAfterTheNextLogin) {
    constexpr int kRounds = 3;
    constexpr float kSeconds = 5;
    ASSERT_NO_FATAL_FAILURE(Kill(
        1,
        [this](int, int ready) {
            BootAndLogIn(url_);
            const std::string clinic = Setting::CurrentServerURL;
            for (int round = 0; round < kRounds; ++round) {
                // The clinic lets each game be entered, and is away for everything after that.
                Setting::CurrentServerURL = clinic;
                Driver::Enter("number_grid", kStimulation);
                Setting::CurrentServerURL = "http://127.0.0.1:1/api/";
                Step(kSeconds);
                QZController::UI->OnBtnQuitClick();
                if (!StepUntil([] { return SceneName() == "mainscene"; })) std::_Exit(1);
                Settle();
                CloseBoxes();
            }
            write(ready, "!", 1);
            for (;;) pause();
        },
        [](int) { return 0; }, [] {}));
    clockAhead_ = 3600;
    Restart();
    Step(30);

    const std::vector<Span> spans = Spans(lastServer_->GameRecords());
    ASSERT_EQ(spans.size(), size_t{kRounds});
    ExpectOneAfterAnother(spans, kSeconds);
}

// With the whole clinic away after the login, two rounds of one module are trained; the lobby goes on from what the
// first left, and the clinic, back at the next start, holds what the second left.
TEST_F(OutboxKills, TrainingTimeThatTheClinicMissedCountsAfterARestart) {
    static constexpr float kFirst = 20, kSecond = 10;
    ASSERT_NO_FATAL_FAILURE(Kill(
        1,
        [this](int, int ready) {
            BootAndLogIn(url_);
            const int lobby = open((folder_ / "lobby").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            const std::string clinic = Setting::CurrentServerURL;
            for (const auto& [scene, seconds] : {std::pair{"number_grid", kFirst}, {"sjcj_moles", kSecond}}) {
                Setting::CurrentServerURL = clinic;
                Driver::Enter(scene, kStimulation);
                Setting::CurrentServerURL = "http://127.0.0.1:1/api/";
                const std::string atStart = fmt::format("{}\n", static_cast<int>(TreatManager::UseTime));
                write(lobby, atStart.data(), atStart.size());
                Step(seconds);
                QZController::UI->OnBtnQuitClick();
                if (!StepUntil([] { return SceneName() == "mainscene"; })) std::_Exit(1);
                Settle();
                CloseBoxes();
            }
            const std::string left = fmt::format("{}\n", static_cast<int>(TreatManager::UseTime));
            write(lobby, left.data(), left.size());
            write(ready, "!", 1);
            for (;;) pause();
        },
        [](int) { return 0; }, [] {}));
    clockAhead_ = 3600;
    Restart();

    // At each game's start, and in the lobby at the end.
    const std::vector<int> left = LeftAtLogins();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(left[1], left[0] - kFirst, 2) << "the second round starts elsewhere";
    EXPECT_NEAR(left[2], left[1] - kSecond, 2);
    EXPECT_NEAR(LeftInTheLobby(), left[2], 1);
    const Json plan = lastServer_->Plan();
    for (const Json& entry : plan.items())
        if (entry["project"]["id"].Int() == kStimulation + 1) {
            EXPECT_NEAR(entry["treatTime"].Int(), left[2], 3);
        }
}

}  // namespace
}  // namespace orvanta
