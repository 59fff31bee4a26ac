// The time that a child trains counts in the lobby, in the next round and at the clinic, also while the clinic does not
// take the progress reports: until it does, the plan is the clinic's with what the tablet trained laid over it.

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
};

void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }

const Outage kOutages[] = {
    // What the others must match.
    {"the_clinic_is_up", {}},
    {"progress_reports_fail", {"newUpdateTreatInfo"}},
    // A proxy's page, which no server wrote.
    {"progress_reports_meet_a_page", {"newUpdateTreatInfo"}, {.body = "<html>OK</html>"}},
    {"the_clinic_is_away", {"newUpdateTreatInfo", "treatPlanByUser", "gameRecord2023"}},
};

class TrainingTime : public AppTest, public testing::WithParamInterface<Outage> {
protected:
    void GoAway() {
        for (const std::string& path : GetParam().paths) server().SetReply(path, GetParam().reply);
    }

    /// Leaves the game for its list, as its quit button does, and answers the boxes of what failed.
    void LeaveGame() {
        Leave();
        CloseBoxes();
    }

    /// Logs out and in again, as after the tablet was switched off and on.
    void LogInAgain() {
        MainScene::_Instance->OnLogoutClick();
        Settle();
        Login();
        Settle();
        CloseBoxes();
    }

    /// The clinic's plan item of the stage.
    Json AtTheClinic(int stage) {
        const Json plan = server().Plan();
        for (const Json& entry : plan.items())
            if (entry["project"]["id"].Int() == stage + 1) return entry;
        return {};
    }
    int ClinicLeft(int stage) { return AtTheClinic(stage)["treatTime"].Int(-1); }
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
    EXPECT_NEAR(afterSecond, 3570, 3);

    server().ClearReplies();
    LogInAgain();
    EXPECT_NEAR(ClinicLeft(kFineness), afterSecond, 1);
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
    EXPECT_NEAR(3600 - ClinicLeft(kFineness), trained, 5);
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
    EXPECT_TRUE(AtTheClinic(kFineness)["completed"].Bool());
    EXPECT_EQ(ClinicLeft(kFineness), 0);
    EXPECT_NEAR(ClinicLeft(kStimulation), 50, 3);
}

INSTANTIATE_TEST_SUITE_P(While, TrainingTime, testing::ValuesIn(kOutages),
                         [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
