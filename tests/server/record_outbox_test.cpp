// What becomes of a game record by the way the server answers it.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/server/bll.h"
#include "core/server/record_outbox.h"
#include "core/settings/setting.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "mainscene/frame/ui_frame.h"
#include "mainscene/main_scene.h"
#include "tests/server/server_fixture.h"
#include "tools/drive/backlog.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Reply = StandInServer::CannedReply;

/// Takes connections on the loopback address and drops each without an answer: at once after the request's head, so
/// that the body never goes out, or once it has read the whole body.
class DroppingServer {
public:
    enum class When { BeforeBody, AfterBody };

    explicit DroppingServer(When when) : when_(when) {
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(socket_, address, size) | listen(socket_, 8) | getsockname(socket_, address, &size), 0);
        thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }
    ~DroppingServer() {
        thread_.request_stop();
        thread_.join();
        close(socket_);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/api/", ntohs(address_.sin_port)); }
    /// The bodies that it has read whole.
    std::vector<std::string> bodies() const {
        const std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(socket_, nullptr, nullptr);
            std::string bytes = ReadUntil(client, [](const std::string& read) { return Contains(read, "\r\n\r\n"); });
            if (when_ == When::AfterBody) {
                const std::string head = bytes.substr(0, bytes.find("\r\n\r\n") + 4);
                const size_t length =
                    ParseInt(Split(Split(ToLower(head), "content-length: ").back(), "\r")[0]).value_or(0);
                send(client, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
                bytes = ReadUntil(
                    client, [&](const std::string& read) { return read.size() >= length; }, bytes.substr(head.size()));
                const std::lock_guard lock(mutex_);
                bodies_.push_back(bytes);
            }
            // A reset, as of a server that fails.
            const linger now{.l_onoff = 1, .l_linger = 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &now, sizeof now);
            close(client);
        }
    }

    static std::string ReadUntil(int client, const std::function<bool(const std::string&)>& enough,
                                 std::string read = {}) {
        char block[4096];
        while (!enough(read)) {
            const ssize_t count = recv(client, block, sizeof block, 0);
            if (count <= 0) break;
            read.append(block, count);
        }
        return read;
    }

    When when_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::jthread thread_;
};

/// One way in which an upload ends.
struct Ending {
    const char* name;
    std::optional<Reply> reply;
    /// Else the stand-in answers, or is away when there is no reply either.
    std::optional<DroppingServer::When> dropped;
    RecordOutbox::Fate fate;
    /// How often the server has taken the record once a normal upload has followed.
    int taken;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

using Fate = RecordOutbox::Fate;
using When = DroppingServer::When;

const Ending kEndings[] = {
    {"answered", {}, {}, Fate::Delivered, 1},
    {"another_code", Reply{R"({"code":"20001","msg":"参数错误"})"}, {}, Fate::Refused, 0},
    // A proxy's page: the server behind it may have stored the record.
    {"a_page", Reply{"<html>OK</html>"}, {}, Fate::Unconfirmed, 0},
    {"bad_request", Reply{R"({"message":"bad"})", 400}, {}, Fate::Refused, 0},
    // The token has expired or was revoked: the record goes out with the next one.
    {"unauthorised", Reply{R"({"code":"401"})", 401}, {}, Fate::Kept, 1},
    {"forbidden", Reply{R"({"message":"Forbidden"})", 403}, {}, Fate::Kept, 1},
    {"time_out", Reply{"", 408}, {}, Fate::Kept, 1},
    {"too_many", Reply{"", 429}, {}, Fate::Kept, 1},
    {"error", Reply{R"({"message":"null"})", 500}, {}, Fate::Kept, 1},
    {"bad_gateway", Reply{"<html>", 502}, {}, Fate::Kept, 1},
    {"maintenance", Reply{"<html>维护中</html>", 503}, {}, Fate::Kept, 1},
    {"gateway_time_out", Reply{"", 504}, {}, Fate::Kept, 1},
    {"refused", {}, {}, Fate::Kept, 1},
    {"cut_before_the_body", {}, When::BeforeBody, Fate::Kept, 1},
    {"cut_after_the_body", {}, When::AfterBody, Fate::Unconfirmed, 0},
};

class OutboxTest : public ServerTest {
protected:
    OutboxTest() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) warnings_.emplace_back(line);
        });
    }

    void LeaveGameWith(int score) {
        SceneManager::lastSceneInfo = Scene("game", SceneType::Train);
        // A round of its own, as a game that is entered begins one.
        TreatManager::BeginRound();
        TreatManager::LastGameScore = score;
        Await(BLL::UpRecord());
        TakeBoxes();
    }

    int Taken(int score) {
        return static_cast<int>(std::ranges::count(server().GameRecords(), score,
                                                   [](const Json& record) { return record["score"].Int(); }));
    }

    static std::vector<fs::path> Files(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code missing;
        for (fs::recursive_directory_iterator entry(folder, missing); !missing && entry != fs::end(entry); ++entry)
            if (entry->is_regular_file()) found.push_back(entry->path());
        return found;
    }

    bool Logged(std::string_view words, std::string_view content) const {
        return std::ranges::any_of(
            warnings_, [&](const std::string& line) { return Contains(line, words) && Contains(line, content); });
    }

    std::vector<std::string> warnings_;
};

class RecordOutboxTest : public OutboxTest, public testing::WithParamInterface<Ending> {};

TEST_P(RecordOutboxTest, KeepsRefusesOrForgetsTheRecordAndNoneArrivesTwice) {
    const Ending& ending = GetParam();
    Login();
    const fs::path outbox = DataFolder() / "outbox";
    const std::string serverUrl = Setting::CurrentServerURL;
    std::optional<DroppingServer> dropping;
    if (ending.reply) server().SetReply("gameRecord2023", *ending.reply);
    if (ending.dropped) Setting::CurrentServerURL = dropping.emplace(*ending.dropped).url();
    if (!ending.reply && !ending.dropped && ending.fate != Fate::Delivered) server().SetReachable(false);

    LeaveGameWith(7);
    EXPECT_EQ(RecordOutbox::FateOf(HttpResponse{}), Fate::Kept);
    const auto refused = Files(outbox / "refused");
    const auto all = Files(outbox);
    switch (ending.fate) {
        case Fate::Delivered:
        case Fate::Unconfirmed: EXPECT_THAT(all, testing::IsEmpty()); break;
        case Fate::Kept:
            ASSERT_THAT(all, testing::SizeIs(1));
            EXPECT_EQ(all[0].extension(), ".json");
            EXPECT_TRUE(Contains(ReadFile(all[0]).value_or(""), R"("score":"7")"));
            break;
        case Fate::Refused:
            ASSERT_THAT(refused, testing::SizeIs(2));
            EXPECT_THAT(all, testing::SizeIs(2));
            EXPECT_TRUE(
                Contains(ReadFile(refused[0]).value_or("") + ReadFile(refused[1]).value_or(""), R"("score":"7")"));
            EXPECT_TRUE(
                Contains(ReadFile(refused[0]).value_or("") + ReadFile(refused[1]).value_or(""), ending.reply->body));
            EXPECT_TRUE(Logged("did not take a record", ending.reply->body));
            break;
    }
    if (ending.fate == Fate::Unconfirmed) {
        if (dropping) {
            EXPECT_THAT(dropping->bodies(), testing::SizeIs(1));
        }
        EXPECT_TRUE(Logged("the server may have it", R"("score":"7")"));
    }

    // The server is back, and the next record follows.
    dropping.reset();
    Setting::CurrentServerURL = serverUrl;
    server().ClearReplies();
    server().SetReachable(true);
    // A token that the server no longer takes ends the login, and the child logs in again.
    if (ending.reply && ending.reply->status == 401) {
        MainScene::_Instance->OnLogoutClick();
        Settle();
        Login();
    }
    LeaveGameWith(8);
    EXPECT_EQ(Taken(7), ending.taken);
    EXPECT_EQ(Taken(8), 1);
    EXPECT_THAT(Files(outbox), testing::SizeIs(ending.fate == Fate::Refused ? 2 : 0));
    if (ending.fate == Fate::Kept) {
        const auto records = server().GameRecords();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[records.size() - 2]["score"].Int(), 7) << "out of order";
    }
}

// A kept file that was damaged, written by hand or put into another's folder goes to no one, and above all not to the
// patient who is logged in: it is set aside, and the records beside it go out.
TEST_F(OutboxTest, AKeptFileThatIsNotARecordOfItsFoldersOwnerIsSetAside) {
    Login();
    server().SetReachable(false);
    LeaveGameWith(7);
    const auto kept = Files(DataFolder() / "outbox");
    ASSERT_THAT(kept, testing::SizeIs(1));
    const fs::path folder = kept[0].parent_path();
    Json another = Json::Parse(ReadFile(kept[0]).value_or(""));
    another.Set("record", Json(another["record"]).Set("userId", 999).Set("score", "9"));
    const std::string wrong[] = {
        R"({"path":"gameRecord2023","record":{"userId":"x","score":[1,2],"loginTime":7}})",
        another.Dump(),
        R"({"path":"gameRecord2023","record":)",
        R"({"path":"../../elsewhere","record":{}})",
    };
    for (size_t i = 0; i < std::size(wrong); ++i)
        ASSERT_TRUE(WriteFileAtomically(folder / fmt::format("{}.json", i + 2), wrong[i]));

    server().SetReachable(true);
    // The courier's next look finds them.
    RecordOutbox::SendWaiting();
    Settle();
    LeaveGameWith(8);
    std::vector<int> scores;
    for (const Json& record : server().GameRecords()) scores.push_back(record["score"].Int(-1));
    EXPECT_THAT(scores, testing::ElementsAre(7, 8));
    EXPECT_THAT(Files(folder), testing::IsEmpty());
    EXPECT_THAT(Files(DataFolder() / "outbox" / "refused"), testing::SizeIs(2 * std::size(wrong)));
    EXPECT_TRUE(Logged("not a record of its folder's owner", folder.string()));
}

// Rounds refused one after another each start the owner's folder afresh, at the same number.
TEST_F(OutboxTest, EveryRefusedRecordKeepsAFileOfItsOwn) {
    Login();
    server().SetReply("gameRecord2023", Reply{R"({"code":"20001","msg":"参数错误"})"});
    for (const int score : {1, 2, 3}) LeaveGameWith(score);
    std::string refused;
    for (const fs::path& file : Files(DataFolder() / "outbox" / "refused"))
        if (file.extension() == ".json") refused += ReadFile(file).value_or("");
    for (const char* score : {R"("score":"1")", R"("score":"2")", R"("score":"3")"})
        EXPECT_TRUE(Contains(refused, score)) << score << " is lost";
    EXPECT_THAT(Files(DataFolder() / "outbox" / "refused"), testing::SizeIs(6));
}

// A tablet that trained offline for a while: once the clinic is back, every waiting record arrives once and in its
// order, each before the child's next one, and the lobby's own requests after a round do not wait behind them.
TEST_F(OutboxTest, ABacklogArrivesOnceInOrderAndTheLobbyDoesNotWaitForIt) {
    constexpr int kWaiting = 1000, kFineness = 3;
    server().SetPlan({{.stage = kFineness, .seconds = 3600}});
    Login();
    Enter("number_grid", kFineness);
    server().SetReachable(false);
    Step(2);
    Leave();
    CloseBoxes();
    KeepBacklog(kWaiting);
    // The courier's next look finds them, while the clinic is still away.
    RecordOutbox::SendWaiting();
    Settle();
    server().SetReachable(true);

    Enter("number_grid", kFineness);
    Step(5);
    server().ClearRequests();
    waitsForRequests = false;
    The<UIFrame>().OnBtnQuitClick();
    ASSERT_TRUE(StepUntil([this] { return !server().RequestsTo("treatPlanByUser").empty(); }, 60));
    waitsForRequests = true;
    Settle();
    std::vector<std::string> order;
    for (const auto& request : server().requests()) order.push_back(request.path);
    const auto last = [&order](std::string_view path) { return std::ranges::find(order.rbegin(), order.rend(), path); };
    ASSERT_NE(last("newUpdateTreatInfo"), order.rend());
    EXPECT_TRUE(last("newUpdateTreatInfo") > last("gameRecord2023")) << "the progress report waits for the backlog";
    EXPECT_TRUE(last("treatPlanByUser") > last("gameRecord2023")) << "the plan waits for the backlog";

    const std::vector<Json> records = server().GameRecords();
    ASSERT_EQ(records.size(), size_t{kWaiting + 2});
    std::vector<int> scores;
    for (const Json& record : records) scores.push_back(record["score"].Int(-1));
    for (int copy = 1; copy <= kWaiting; ++copy) ASSERT_EQ(scores[copy], copy) << "out of order, or twice";
    EXPECT_THAT(Files(DataFolder() / "outbox"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ByTheEndOfItsUpload, RecordOutboxTest, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
