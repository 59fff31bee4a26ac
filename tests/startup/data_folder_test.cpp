// What the data folder holds after a kill or on a full disk.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "app/boot.h"
#include "core/server/bll.h"
#include "core/settings/edata.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/server/server_fixture.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file of this process can grow, as on a disk that is full. With ORVANTA_FILL_DISK set, it fills
/// the data folder's file system instead: tools/full_disk_test.sh runs it so on a small file system of its own.
class FullDisk {
public:
    FullDisk() {
        if (std::getenv("ORVANTA_FILL_DISK")) {
            Fill();
            return;
        }
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);  // The write fails instead.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        if (filler_.empty())
            setrlimit(RLIMIT_FSIZE, &before_);
        else
            fs::remove(filler_);
    }

private:
    void Fill() {
        constexpr uintmax_t kSmallBytes = 64 << 20;
        if (fs::space(DataFolder()).capacity > kSmallBytes)
            throw std::runtime_error("The data folder does not lie on a small file system of its own");
        filler_ = DataFolder().parent_path() / "filler";
        const int out = open(filler_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (write(out, block.data(), size) > 0) continue;
        close(out);
    }

    rlimit before_{};
    fs::path filler_;
};

class KeptFiles : public ServerTest {
protected:
    KeptFiles() {
        options.data = testing::TempDir() + "data_folder_" + std::to_string(getpid());
        SetDataFolder(fs::absolute(options.data));  // before the start, for what the test reads
    }
    ~KeptFiles() override { fs::remove_all(options.data); }

    void LeaveGameWith(int score) {
        SceneManager::lastSceneInfo = Scene("game", SceneType::Train);
        // A round of its own, as a game that is entered begins one.
        TreatManager::BeginRound();
        TreatManager::LastGameScore = score;
        Await(BLL::UpRecord());
        TakeBoxes();
    }

    std::vector<int> Scores() {
        std::vector<int> scores;
        for (const Json& record : server().GameRecords()) scores.push_back(record["score"].Int());
        return scores;
    }

    /// Every file below the folder whose name ends so.
    static std::vector<fs::path> FilesEndingIn(std::string_view ending, const fs::path& folder = DataFolder()) {
        std::vector<fs::path> found;
        std::error_code missing;
        for (fs::recursive_directory_iterator entry(folder, missing); !missing && entry != fs::end(entry); ++entry)
            if (entry->path().string().ends_with(ending)) found.push_back(entry->path());
        return found;
    }

    static Json Stored(const fs::path& file) { return Json::Parse(ReadFile(file).value_or("")); }
};

TEST_F(KeptFiles, AFullDiskLosesNoSettingPreferenceOrRecord) {
    Login();
    {
        const FullDisk full;
        Edata::SetData("chosen", "1");
        Preferences::SetInt("best", 5);
        StepFrames();
        server().SetReachable(false);
        LeaveGameWith(1);  // neither sent nor kept
        server().SetReachable(true);
        LeaveGameWith(2);
        server().SetReachable(false);
        LeaveGameWith(3);
    }
    EXPECT_THAT(Scores(), testing::ElementsAre(1, 2));
    EXPECT_THAT(FilesEndingIn(".tmp"), testing::IsEmpty());

    Edata::SetData("other", "2");
    LeaveGameWith(4);     // kept, and 3 with it
    Preferences::Save();  // as at the end
    EXPECT_EQ(Stored(Edata::File())["chosen"].Text(), "1");
    EXPECT_EQ(Stored(DataFolder() / "preferences.json")["best"].Int(), 5);
    EXPECT_THAT(FilesEndingIn(".json", DataFolder() / "outbox"), testing::SizeIs(2));

    server().SetReachable(true);
    LeaveGameWith(5);
    EXPECT_THAT(Scores(), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(KeptFiles, ARecordHeldInMemoryGoesOutOrIsKeptAtTheClose) {
    // Each close is a process of its own, which ends as the application does.
    const auto close = [this](bool roomAtTheClose, bool serverAtTheClose) {
        fs::remove_all(DataFolder() / "outbox");
        Login();
        server().SetReachable(false);
        std::optional<FullDisk> full(std::in_place);
        LeaveGameWith(1);  // neither sent nor kept
        if (roomAtTheClose) full.reset();
        server().SetReachable(serverAtTheClose);
        ShutDown();
        full.reset();
        const bool sent = Scores() == std::vector{1};
        const bool kept = FilesEndingIn(".json", DataFolder() / "outbox").size() == 1;
        std::_Exit(sent != kept && sent == serverAtTheClose ? 0 : 1);
    };
    EXPECT_EXIT(close(false, true), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(close(true, false), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(close(true, true), testing::ExitedWithCode(0), "");
}

TEST_F(KeptFiles, AKillAtAnyMomentLeavesEveryFileWholeAndEachKeptRecordGoesOnce) {
    constexpr int kRounds = 8;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    pid_t lastRun = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // A run of its own, which starts, logs in, and changes everything that it keeps until it is killed.
        const pid_t run = lastRun = fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            try {
                Login();
                server().SetReachable(false);
                for (int turn = 0;; ++turn) {
                    Edata::SetData("round", std::to_string(round));
                    Preferences::SetInt("round", round);
                    LeaveGameWith(round * 1000 + turn);
                }
            } catch (...) {
            }
            std::_Exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 4000)(random)));
        kill(run, SIGKILL);
        int status = 0;
        waitpid(run, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself: " << status;

        for (const fs::path& file : {Edata::File(), DataFolder() / "preferences.json"})
            EXPECT_TRUE(!fs::exists(file) || Stored(file).isObject()) << "round " << round << ": " << file;
        for (const fs::path& kept : FilesEndingIn(".json"))
            EXPECT_TRUE(Stored(kept).isObject()) << "round " << round << ": " << kept;
    }

    // What a kill in the middle of a write leaves, which the kills above seldom hit.
    WriteFileAtomically(fmt::format("{}.{}.tmp", Edata::File().string(), lastRun), "{\"round\":");
    // Counted before the login, which sends them.
    const size_t kept = FilesEndingIn(".json", DataFolder() / "outbox").size();
    Login();
    EXPECT_THAT(FilesEndingIn(".tmp"), testing::IsEmpty());
    EXPECT_THAT(FilesEndingIn(".damaged"), testing::IsEmpty());
    EXPECT_LE(Edata::GetInt("round", 0), kRounds);
    EXPECT_LE(Preferences::GetInt("round", 0), kRounds);

    LeaveGameWith(1);
    std::vector<int> scores = Scores();
    ASSERT_EQ(scores.size(), kept + 1);
    EXPECT_EQ(scores.back(), 1);
    std::ranges::sort(scores);
    EXPECT_EQ(std::ranges::adjacent_find(scores), scores.end()) << "a record arrived twice";
}

}  // namespace
}  // namespace orvanta
