/*
 * Walks one patient through a whole day, from the start of the application to the last game, and
 * takes the server away in one named step for each row of the table at the end. ServerOutage::Take
 * runs the other steps as they are, and wraps the named one in outage, message and recovery. Each
 * step builds on the login and the scene that the one before it left, so their order matters. The
 * lists of records at the end show whether anything was lost or stored twice.
 */
#include "core/dialogs/message_box.h"
#include "mainscene/frame/frame_actions.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// The server goes away in one step of a patient's day: at its request, or with none for the whole step.
struct Outage {
    // Compared by text with the names passed to Take; a name that matches none would let the day
    // pass without an outage.
    const char* step;
    const char* request = nullptr;
};

void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.step; }

class ServerOutage : public AppTest, public testing::WithParamInterface<Outage> {
protected:
    /// Takes a step of the day. In the step under test the server goes away, the patient is told and answers the
    /// message, the server comes back, and the patient goes on: where the step did not get there, by trying again.
    void Take(const char* step, const std::function<void()>& action, const std::function<void()>& tryAgain = {}) {
        if (std::string_view(step) != GetParam().step) return action();
        if (GetParam().request)
            server().GoAwayAt(GetParam().request);
        else
            server().SetReachable(false);
        action();
        Step(1);
        EXPECT_FALSE(MessageBox::BoxUnitList.empty()) << "no message";
        // Without this, a row whose request the step does not make could pass on a message of
        // another cause.
        EXPECT_TRUE(!GetParam().request || !server().RequestsTo(GetParam().request).empty()) << "never asked";
        // Back before the boxes are answered, so that whatever an answer sends again can arrive.
        server().SetReachable(true);
        CloseBoxes();
        Settle();
        if (tryAgain) tryAgain();
    }

    static bool Shows(const char* scene) { return SceneName() == scene; }
};

TEST_P(ServerOutage, ThePatientIsToldAndGoesOnAndEveryRecordArrivesOnce) {
    // Twenty seconds outlast the short plays of the steps below, yet run out within the 60 that
    // the module's end waits.
    server().SetPlan({{.stage = 1, .seconds = 20}, {.stage = 0, .seconds = 600}});
    Take("start", [this] { Boot(); });
    Take(
        "login", [this] { Driver::Login(); },
        [this] {
            if (!TreatManager::IsLogin) Driver::Login();
        });
    Take(
        "game", [this] { Driver::Enter("rhs_blocks", 1); },
        [this] {
            if (!Shows("rhs_blocks")) Driver::Enter("rhs_blocks", 1);
        });
    Take("replay", [this] {
        Step(2);
        FrameActions::ReplayGame();
        Settle();
    });
    Take("leaving", [this] {
        Step(2);
        Leave();
    });
    Enter("fusioncheck", 1);
    TreatManager::SetChackResult("正常", "集合距离:4;散开距离:6;集合度:0.00°;散开度:0.00°", "");
    Take("check", [this] {
        SceneManager::BackToMain();
        Settle();
    });
    Enter("video_fusion", 1);
    Take(
        "films", [this] { Tap("Network"); },
        [this] {
            Tap("Browser/Panel/Back");  // asks for the list again
            Settle();
            EXPECT_TRUE(FindControl("Entry0")) << "no films";
        });
    Step(1);
    Leave();
    Enter("rhs_blocks", 1);
    // Nothing here leaves the game: the used-up time of the module brings the lobby back.
    Take("module's end", [this] { EXPECT_TRUE(StepUntil([] { return Shows("mainscene"); }, 60)); });
    Step(4);
    CloseBoxes();
    Enter("tss_blocks", 0);
    Leave();

    std::vector<std::string> games, checks;
    for (const Json& record : server().GameRecords()) games.push_back(record["gameName"].Text());
    for (const Json& record : server().CheckRecords())
        if (record["userId"]) checks.push_back(record["checkName"].Text());
    // The first rhs_blocks ends with the replay, the second with the leaving, the third with the
    // module's end; a lost record or one stored twice would change the list.
    EXPECT_THAT(games, testing::ElementsAre("rhs_blocks", "rhs_blocks", "video_fusion", "rhs_blocks", "tss_blocks"));
    EXPECT_THAT(checks, testing::ElementsAre("fusioncheck"));
    EXPECT_TRUE(server().Plan()[0]["completed"].Bool());
}

INSTANTIATE_TEST_SUITE_P(
    AtEachStep, ServerOutage,
    testing::Values(Outage{"start", "checkVersion"}, Outage{"login"}, Outage{"login", "login_20240220"},
                    Outage{"login", "baseConfig"}, Outage{"login", "caseInfo"}, Outage{"login", "clientLog"},
                    Outage{"login", "deviceInfo"}, Outage{"game"}, Outage{"game", "checkIsNeedReCheck"},
                    Outage{"game", "checkRecordByUser"}, Outage{"replay"}, Outage{"leaving"},
                    Outage{"leaving", "newUpdateTreatInfo"}, Outage{"leaving", "treatPlanByUser"}, Outage{"check"},
                    Outage{"films", "animationUrl"}, Outage{"module's end"}),
    [](const testing::TestParamInfo<Outage>& info) {
        // Googletest takes only letters, digits and underscores here, and each name once: the row
        // for "module's end" becomes away_at_modulesend.
        std::string name = std::string(info.param.request ? info.param.request : "away") + "_at_" + info.param.step;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
        return name;
    });

}  // namespace
}  // namespace orvanta
