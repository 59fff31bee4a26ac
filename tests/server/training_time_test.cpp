// The time that a child trains counts in the lobby, in the next round and at the clinic, also while the clinic does not
// take the progress reports or give its plan: the plan is the clinic's latest with the tablet's account of today laid
// over it, wherever the account is further. Where the clinic knows better, the clinic's plan holds.

#include "core/server/account_info.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "mainscene/login/login_form.h"
#include "mainscene/main_scene.h"
#include "tests/support/app_test.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

constexpr int kFineness = 3, kStimulation = 4;

/// What of the clinic fails after the login, and how.
struct Outage {
    const char* name;
    std::vector<std::string> paths;
    StandInServer::CannedReply reply{.body = R"({"message":"down"})", .status = 503};
    /// Once it is over. A report that the clinic refused is not sent again.
    bool reportsReachTheClinic = true;
};

void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }

const Outage kOutages[] = {
    // What the others must match.
    {"the_clinic_is_up", {}},
    {"progress_reports_fail", {"newUpdateTreatInfo"}},
    // A proxy's page, which no server wrote.
    {"progress_reports_meet_a_page", {"newUpdateTreatInfo"}, {.body = "<html>OK</html>"}},
    {"progress_reports_are_refused", {"newUpdateTreatInfo"}, {.body = R"({"code":"20001","msg":"参数错误"})"}, false},
    // The clinic takes every report, but its plan does not come, or does not read.
    {"the_plan_fails", {"treatPlanByUser"}},
    {"the_plan_meets_a_page", {"treatPlanByUser"}, {.body = "<html>OK</html>"}},
    {"the_clinic_is_away", {"newUpdateTreatInfo", "treatPlanByUser", "gameRecord2023"}},
};

const StandInServer::CannedReply kReportsFail{.body = R"({"message":"down"})", .status = 503};

class TrainingTimeTest : public AppTest {
protected:
    /// Leaves the game for its list, as its quit button does, and answers the boxes of what failed.
    void LeaveGame() {
        Leave();
        CloseBoxes();
    }

    void LogOut() {
        MainScene::_Instance->OnLogoutClick();
        Settle();
    }

    /// Logs out and in again, as after the tablet was switched off and on.
    void LogInAgain() {
        LogOut();
        Login();
        Settle();
        CloseBoxes();
    }

    /// Plays the game for so long in the stage's module, and leaves it.
    void Play(const std::string& game, int stage, float seconds) {
        Enter(game, stage);
        Step(seconds);
        LeaveGame();
    }

    /// The clinic's plan item of the stage.
    Json AtTheClinic(int stage) {
        const Json plan = server().Plan();
        for (const Json& entry : plan.items())
            if (entry["project"]["id"].Int() == stage + 1) return entry;
        return {};
    }
    int ClinicLeft(int stage) { return AtTheClinic(stage)["treatTime"].Int(-1); }

    /// The progress reports that reached the clinic, oldest first.
    std::vector<Json> Reports() {
        std::vector<Json> reports;
        for (const auto& request : server().RequestsTo("newUpdateTreatInfo")) reports.push_back(request.json());
        return reports;
    }

    /// As another tablet of the same child's would report.
    void ReportElsewhere(Json report) {
        const HttpResponse answer = Http::SendBlocking(
            {.method = "POST",
             .url = server().url() + "newUpdateTreatInfo",
             .headers = {"Content-Type: application/json", "Authorization: Bearer " + AccountInfo::LoginToken},
             .body = {report.Dump()}});
        ASSERT_TRUE(answer.ok() && Contains(answer.body, "10000")) << answer.status << " " << answer.body;
    }
};

class TrainingTime : public TrainingTimeTest, public testing::WithParamInterface<Outage> {
protected:
    void GoAway() {
        for (const std::string& path : GetParam().paths) server().SetReply(path, GetParam().reply);
    }
    bool ReportsReachTheClinic() const { return GetParam().reportsReachTheClinic; }
};

TEST_P(TrainingTime, CountsInTheLobbyInTheNextRoundAndAtTheClinicOnceItIsBack) {
    server().SetPlan({{.stage = kFineness, .seconds = 3600}, {.stage = kStimulation, .seconds = 600}});
    Login();
    GoAway();
    Enter("number_grid", kFineness);
    Step(20);
    LeaveGame();
    const float afterFirst = TreatManager::UseTime;
    EXPECT_NEAR(afterFirst, 3580, 2) << "the lobby forgets what was trained";
    EXPECT_TRUE(ShowsText("剩余训练时间59分")) << "the lobby shows another time";

    Enter("picture_spelling", kFineness);
    EXPECT_NEAR(TreatManager::UseTime, afterFirst, 1) << "the next round starts elsewhere";
    Step(10);
    LeaveGame();
    const float afterSecond = TreatManager::UseTime;
    EXPECT_LT(afterSecond, afterFirst - 5) << "the second round is lost";
    EXPECT_NEAR(afterSecond, 3570, 3);

    server().ClearReplies();
    LogInAgain();
    if (ReportsReachTheClinic()) {
        EXPECT_NEAR(ClinicLeft(kFineness), afterSecond, 1);
    }
    EXPECT_NEAR(TreatManager::UseTime, afterSecond, 1);
}

TEST_P(TrainingTime, FiveVisitsCountEverySecondTrained) {
    constexpr int kVisits = 5;
    constexpr float kSeconds = 50;
    server().SetPlan({{.stage = kFineness, .seconds = 3600}});
    float trained = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        if (visit == 0) {
            Login();
        } else {
            LogInAgain();
        }
        GoAway();
        Enter("number_grid", kFineness);
        const float start = TreatManager::UseTime;
        Step(kSeconds);
        LeaveGame();
        trained += start - TreatManager::UseTime;
    }
    server().ClearReplies();
    LogInAgain();
    EXPECT_GT(trained, kVisits * (kSeconds - 3));
    EXPECT_NEAR(3600 - TreatManager::UseTime, trained, 5);
    if (ReportsReachTheClinic()) {
        EXPECT_NEAR(3600 - ClinicLeft(kFineness), trained, 5);
    }
}

TEST_P(TrainingTime, ACompletedModuleStaysCompleted) {
    server().SetPlan({{.stage = kFineness, .seconds = 30}, {.stage = kStimulation, .seconds = 60}});
    Login();
    GoAway();
    Enter("number_grid", kFineness);
    ASSERT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }, 40)) << "the module does not end";
    Step(4);
    Settle();
    CloseBoxes();
    // As with the clinic up: a third of the day, and the next module.
    EXPECT_TRUE(ShowsText("本次完成33%"));
    EXPECT_TRUE(ShowsText("视觉刺激剩余训练时间01分00秒"));
    EXPECT_EQ(TreatManager::currentStage, kStimulation);
    EXPECT_FALSE(TreatManager::ExistInTreatPlan(kFineness)) << "the finished module can be trained again";

    // The child plays on in the next module.
    Enter("number_grid", kStimulation);
    Step(10);
    LeaveGame();
    server().ClearReplies();
    LogInAgain();
    EXPECT_FALSE(TreatManager::ExistInTreatPlan(kFineness));
    EXPECT_NEAR(TreatManager::UseTime, 50, 3);
    if (!ReportsReachTheClinic()) return;
    EXPECT_TRUE(AtTheClinic(kFineness)["completed"].Bool());
    EXPECT_EQ(ClinicLeft(kFineness), 0);
    EXPECT_NEAR(ClinicLeft(kStimulation), 50, 3);
}

/// How the clinic came to know better than the report that waits on the tablet.
struct Move {
    const char* name;
    /// The most seconds left of the module that the clinic may hear of, or be left with, or shown.
    int mostLeft;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class ClinicKnowsBetter : public TrainingTimeTest, public testing::WithParamInterface<Move> {};

TEST_P(ClinicKnowsBetter, AReportThatWaitsOnTheTabletGivesWay) {
    const std::string_view move = GetParam().name;
    server().SetPlan({{.stage = kFineness, .seconds = 3600}, {.stage = kStimulation, .seconds = 600}});
    Login();
    server().SetReply("newUpdateTreatInfo", kReportsFail);
    Play("number_grid", kFineness, 20);
    ASSERT_NEAR(TreatManager::UseTime, 3580, 2);
    server().ClearReplies();
    if (move == "trained_elsewhere")
        ReportElsewhere(Json::Object(
            {{"projectId", kFineness + 1}, {"treatTime", 1000}, {"completed", false}, {"eyeCompletedStatus", 0}}));
    if (move == "completed_at_the_clinic")
        ReportElsewhere(Json::Object(
            {{"projectId", kFineness + 1}, {"treatTime", 0}, {"completed", true}, {"eyeCompletedStatus", 0}}));
    if (move == "shortened_at_the_clinic")
        server().SetPlan({{.stage = kFineness, .seconds = 1800}, {.stage = kStimulation, .seconds = 600}});
    server().ClearRequests();

    LogInAgain();
    const bool completed = move == "completed_at_the_clinic";
    EXPECT_EQ(TreatManager::ExistInTreatPlan(kFineness), !completed) << "the lobby undoes the clinic's completion";
    EXPECT_EQ(AtTheClinic(kFineness)["completed"].Bool(), completed);
    EXPECT_LE(ClinicLeft(kFineness), GetParam().mostLeft);
    if (!completed) {
        EXPECT_LE(TreatManager::UseTime, GetParam().mostLeft);
        const std::vector<std::string> texts = Texts();
        const auto share =
            std::ranges::find_if(texts, [](const std::string& text) { return Contains(text, "本次完成"); });
        ASSERT_NE(share, texts.end());
        const int percent = ParseInt(Replace(Replace(*share, "本次完成", ""), "%", "")).value_or(-1);
        EXPECT_TRUE(percent >= 0 && percent <= 100) << *share;
    }
    for (const Json& report : Reports())
        if (report["projectId"].Int() == kFineness + 1) {
            EXPECT_LE(report["treatTime"].Float(), GetParam().mostLeft) << report.Dump();
            EXPECT_TRUE(!completed || report["completed"].Bool()) << report.Dump();
        }
}

INSTANTIATE_TEST_SUITE_P(Where, ClinicKnowsBetter,
                         testing::Values(Move{"trained_elsewhere", 1000}, Move{"completed_at_the_clinic", 0},
                                         Move{"shortened_at_the_clinic", 1800}),
                         [](const testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

// The server no longer takes the login, as when its token has expired: the child is told, and logs in again, and
// nothing of the round is lost or counted twice.
TEST_F(TrainingTimeTest, ALoginTheClinicNoLongerTakesGoesBackToTheForm) {
    server().SetPlan({{.stage = kFineness, .seconds = 3600}});
    Login();
    Enter("number_grid", kFineness);
    Step(20);
    const StandInServer::CannedReply lapsed{.body = R"({"code":"401","msg":"token expired"})", .status = 401};
    for (const char* path : {"gameRecord2023", "newUpdateTreatInfo", "treatPlanByUser"})
        server().SetReply(path, lapsed);
    Leave();
    EXPECT_TRUE(StepUntil([] { return ShowsText("登录已失效，请重新登录"); }, 10))
        << fmt::format("{}", fmt::join(Texts(), " | "));
    EXPECT_FALSE(ShowsText("ProtocolError")) << "the box of a failed request stands beside it";
    SaveShot("login_lapsed");
    CloseBoxes();
    SaveShot("login_again");
    EXPECT_TRUE(World::Find<LoginForm>()) << "the login form is not shown";
    EXPECT_EQ(World::Find<LoginForm>()->accountInput->text, server().accounts().front().name);
    const float left = TreatManager::UseTime;
    EXPECT_NEAR(left, 3580, 2);

    server().ClearReplies();
    Login();
    Settle();
    EXPECT_THAT(server().GameRecords(), testing::SizeIs(1));
    EXPECT_NEAR(ClinicLeft(kFineness), left, 1);
    EXPECT_NEAR(TreatManager::UseTime, left, 1);
}

// A kept report that no run of this application wrote, as a damaged or edited file holds it, is dropped as it is read.
TEST_F(TrainingTimeTest, AKeptReportThatNoRunOfOursWroteIsNeitherShownNorSent) {
    server().SetPlan({{.stage = kFineness, .seconds = 3600}});
    const std::string account = server().accounts().front().name;
    const Json seed = StandInServer::DefaultSeed();
    const auto patient = std::ranges::find_if(
        seed["patients"].items(), [&account](const Json& each) { return each["account"].Text() == account; });
    ASSERT_NE(patient, seed["patients"].items().end());
    Json reports = Json::Array();
    for (const auto& [left, eyes] : {std::pair{99999, 0}, std::pair{3000, 7}})
        reports.Append(Json::Object({{"userId", (*patient)["id"]},
                                     {"account", account},
                                     {"day", Time::Now().Format("%Y-%m-%d")},
                                     {"report", Json::Object({{"projectId", kFineness + 1},
                                                              {"treatTime", left},
                                                              {"completed", false},
                                                              {"eyeCompletedStatus", eyes}})}}));
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "progress.json", Json::Object({{"reports", reports}}).Dump()));

    Login();
    Settle();
    EXPECT_THAT(Reports(), testing::IsEmpty());
    EXPECT_EQ(TreatManager::UseTime, 3600);
    EXPECT_TRUE(ShowsText("剩余训练时间60分00秒")) << fmt::format("{}", fmt::join(Texts(), " | "));
}

INSTANTIATE_TEST_SUITE_P(While, TrainingTime, testing::ValuesIn(kOutages),
                         [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
