#include "core/server/account_info.h"
#include "core/server/bll.h"
#include "core/server/game_param.h"
#include "core/server/http_api.h"
#include "core/settings/edata.h"
#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "games/kit/play.h"
#include "mainscene/frame/frame_actions.h"
#include "tests/server/server_fixture.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Manner = StandInServer::CannedReply::Manner;

class TreatmentRoad : public ServerTest {
protected:
    // Sends a finished game through UpRecord, which goes by the last scene, so that scene must be
    // set first. Whether the record arrives or stays in the outbox depends on how the test has set
    // up the server, and any message box stays open for the caller to take.
    void LeaveGameWith(int score) {
        SceneManager::lastSceneInfo = Scene("game", SceneType::Train);
        // A round of its own, as a game that is entered begins one.
        TreatManager::BeginRound();
        TreatManager::LastGameScore = score;
        Await(BLL::UpRecord());
    }

    // Scores are compared as text because the record carries them as JSON strings, such as "42".
    static Lines Scores(const std::vector<Json>& records) {
        Lines scores;
        for (const Json& record : records) scores.push_back(record["score"].Text());
        return scores;
    }

    /// Of the game records that wait in the outbox.
    static Lines KeptScores() {
        Lines scores;
        // The error code keeps a missing outbox from throwing: the loop is skipped and the result
        // is empty, which is what a test expects once everything has been delivered.
        std::error_code missing;
        for (fs::recursive_directory_iterator entry(DataFolder() / "outbox", missing);
             !missing && entry != fs::end(entry); ++entry) {
            // A file that vanishes or can't be read is parsed as empty text rather than ending the
            // test through value().
            const Json kept = Json::Parse(ReadFile(entry->path()).value_or(""));
            if (kept["path"].Text() == "gameRecord2023") scores.push_back(kept["record"]["score"].Text());
        }
        return scores;
    }

    /// The body of the last request for the path, with the present time written as "now".
    std::string LastBody(const std::string& path) {
        // At least one request for the path must have arrived, since back() on an empty list is
        // undefined.
        Json body = server().RequestsTo(path).back().json();
        // Two seconds of tolerance cover the time between building the request and this check. A
        // logout time further back stays as it is and fails the comparison, and a body without a
        // readable time is returned with its fields untouched.
        if (const auto end = DateTime::Parse(body["logoutTime"].Text()); end && Time::Now().SecondsSince(*end) < 2)
            body.Set("logoutTime", "now");
        return body.Dump();
    }
};

TEST_F(TreatmentRoad, SendsTheseRequests) {
    Device().uniqueId = "pad-1";
    Device().name = "Pad";
    Login();
    // The two times differ so that the bodies below show their source: the game record starts at
    // lastTrainTime, 09:05:01, and the check record at loginTime, 09:00:00.
    TreatManager::lastTrainTime = *DateTime::Parse("2024-03-07 09:05:01");
    TreatManager::loginTime = *DateTime::Parse("2024-03-07 09:00:00");
    LeaveGameWith(42);
    SceneManager::lastSceneInfo = Scene("fusioncheck", SceneType::Check);
    TreatManager::SetChackResult("正常", "a:1;b:2", "note");
    Await(BLL::UpRecord());
    // The server is sent 35.5, while the local plan entry, read at the end of the test, holds 35.
    // Stage 3 in the app is project 4 in the request.
    TreatManager::UseTime = 35.5f;
    Await(BLL::UpdateTreatPlan());
    Await(BLL::TreatPlanByUser());

    Lines sent;
    for (auto request : server().requests()) {
        // Every request must end with these parameters. They are cut off below, so a target
        // without parameters of its own keeps a bare "?" and one with them keeps a trailing "&".
        const std::string common = "version=45&plateform=android&device_token=pad-1&os=android&lang=cn";
        ASSERT_TRUE(request.target.ends_with(common)) << request.target;
        // This has to be read before headers[...] is used, because that operator adds an empty
        // entry for a header that is absent. The loop works on copies for the same reason.
        const bool bearer = request.headers.contains("authorization");
        sent.push_back(request.method + " " + request.target.substr(0, request.target.size() - common.size()) +
                       (bearer ? "" : " without token"));
        EXPECT_EQ(request.headers["authorization"], bearer ? "Bearer " + AccountInfo::LoginToken : "");
        EXPECT_EQ(request.headers["content-type"], request.method == "GET" ? "" : "application/json");
    }
    // The order is part of the expectation: the first two requests go out before there is a token,
    // and each later one carries it.
    EXPECT_THAT(sent, ElementsAre("GET /api/checkVersion? without token", "POST /api/login_20240220? without token",
                                  "GET /api/baseConfig?", "GET /api/caseInfo?userId=1001&", "POST /api/clientLog?",
                                  "PUT /api/deviceInfo?", "POST /api/gameRecord2023?", "POST /api/checkRecord2023?",
                                  "POST /api/newUpdateTreatInfo?", "GET /api/treatPlanByUser?"));
    EXPECT_EQ(LastBody("clientLog"),
              R"({"userId":1001,"loginIp":"127.0.0.1","platform":"ANDROID","systenInfo":"Pad"})");
    EXPECT_EQ(LastBody("deviceInfo"), R"({"device":"pad-1","screenWidth":1920,"screenHeight":1080})");
    EXPECT_EQ(LastBody("gameRecord2023"),
              R"({"userId":1001,"gameId":"0","loginTime":"2024-03-07 09:05:01","logoutTime":"now","gameMode":"0",)"
              R"("score":"42","accuracy":"0","type":"FusionVision","gameName":"game","gameDate":"0","id":0})");
    EXPECT_EQ(LastBody("checkRecord2023"),
              R"({"checkMode":"0","checkName":"fusioncheck","type":"FusionVision","userId":1001,"checkResult":"正常",)"
              R"("loginTime":"2024-03-07 09:00:00","logoutTime":"now","details":"a:1;b:2","remark":"note",)"
              R"("screenWidth":1920,"screenHeight":1080,"device":"pad-1","id":0})");
    EXPECT_EQ(LastBody("newUpdateTreatInfo"),
              R"({"projectId":4,"treatTime":35.5,"completed":false,"eyeCompletedStatus":0})");
    EXPECT_EQ(TreatManager::GetTreatInfoByStage(3)->treatTime, 35);
}

TEST_F(TreatmentRoad, TheEditionSelectsTheMode) {
    struct Case {
        std::string reply, edition;
        SoftwareType mode;
        Lines boxes;
    };
    // The success code counts both as a number and as text. A refused, empty or incomplete reply
    // gives "QZ-2" and Online, even when a refusal carries an edition of its own, as "QZ-2B" does
    // here.
    const Case cases[] = {
        {R"({"code":10000,"data":"QZ-2B-DIS"})", "QZ-2B-DIS", SoftwareType::Offline},
        {R"({"code":"10000","data":"QZ-1"})", "QZ-1", SoftwareType::Online},
        {R"({"code":"1","msg":"Closed","data":"QZ-2B"})", "QZ-2", SoftwareType::Online, {"Closed"}},
        {R"({"code":"10000","data":""})", "QZ-2", SoftwareType::Online},
        {"{}", "QZ-2", SoftwareType::Online},
    };
    // One start serves all cases, so each begins with the values the last one left. The third
    // would still read "QZ-1" if a refusal merely kept the old edition.
    Boot();
    for (const Case& each : cases) {
        server().SetReply("checkVersion", {each.reply});
        Await(BLL::CheckVersion());
        EXPECT_EQ(std::tuple(Loading::name_version, Loading::softWareType, TakeBoxes()),
                  std::tuple(each.edition, each.mode, each.boxes));
    }
}

TEST_F(TreatmentRoad, SceneListsKeepTheTablesOrderAndTheFirstEntryOfAName) {
    Boot();
    // The tables stand here in another order than the lists must have: scene_head comes first,
    // then scene_tss, then scene_02. Numbers and flags also appear as text, and "odd" has a bare
    // number where a list is expected, which keeps it out of scene0.
    ApiDefaultJson::scene = Json::Parse(R"({
        "scene_02": [{"sceneName": "late", "sceneType": 1, "treatmentType": [0]}],
        "scene_tss": [{"sceneName": "b", "sceneType": "1", "treatmentType": [0, 3, 7], "IsSupportJoySticks": "True"},
                      {"sceneName": "head", "sceneType": 1, "treatmentType": [0], "iconName": "second"},
                      {"sceneName": "odd", "sceneType": 1, "treatmentType": 0}],
        "scene_head": [{"sceneName": "head", "sceneType": 0, "treatmentType": [0]}],
        "sceneCheck": [{"sceneName": "check", "sceneType": 0, "treatmentType": 2, "iconName": "eye"}]})");
    const auto icons = [](const BLL::SceneList& list) {
        Lines names;
        for (const SceneInfo& scene : list) names.push_back(scene.iconName);
        return names;
    };
    BLL::updateSceneInfoList();
    // "head" stands in two tables. The entry from scene_head wins, and having no icon of its own
    // it takes its scene name, so "second" doesn't appear.
    EXPECT_THAT(icons(BLL::scene0), ElementsAre("head", "b", "late"));
    EXPECT_TRUE(BLL::scene3.at(0).IsSupportJoySticks);
    EXPECT_EQ(BLL::GetSceneInfo("b")->treatmentType, TreatmentType::VisualFineness);

    // With both flags set, scene_head and scene_02 no longer contribute. The "head" entry of
    // scene_tss is then the first of its name and brings its icon "second".
    Loading::IsVKDVersion = Loading::IsV2GameSet = true;
    BLL::updateSceneInfoList();
    EXPECT_THAT(icons(BLL::scene0), ElementsAre("b", "second"));

    Loading::softWareType = SoftwareType::CheckOnly;
    BLL::updateSceneInfoList();
    // In this mode the check scenes remain, and their treatmentType may be a single number.
    // Training scenes can't be found by name any more.
    EXPECT_THAT(icons(BLL::sceneC), ElementsAre("eye"));
    EXPECT_FALSE(BLL::GetSceneInfo("b"));
}

TEST_F(TreatmentRoad, ThePlanHasOneEntryAProjectInTheirOrder) {
    Boot();
    // Project 3 comes twice and its later entry wins, giving a duration of 4. Project 1 is written
    // as text and still sorts before it, and project 9 is dropped, so two entries remain.
    BLL::updateTreatPlanList(Json::Parse(R"([{"project": {"id": 3}, "durationTime": 1},
                                             {"project": {"id": "1"}, "durationTime": "2", "completed": true},
                                             {"project": {"id": 9}, "durationTime": 3},
                                             {"project": {"id": 3}, "durationTime": 4}])"));
    ASSERT_THAT(TreatManager::treatPlanLists, SizeIs(2));
    EXPECT_TRUE(TreatManager::treatPlanLists[0].completed);
    EXPECT_EQ(TreatManager::treatPlanLists[1].DurationTime, 4);
}

TEST_F(TreatmentRoad, RecordsThatNeverLeftGoOutInOrderAndOnlyForTheirOwner) {
    Login();
    server().SetReachable(false);
    LeaveGameWith(1);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("ConnectionError")));
    SceneManager::currentSceneInfo = SceneManager::lastSceneInfo;
    TreatManager::BeginRound();
    TreatManager::LastGameScore = 2;
    // A start one minute back makes the later comparison certain even if both times fall within
    // the same second.
    const DateTime start = TreatManager::lastTrainTime = Time::Now().PlusSeconds(-60);
    Await(TreatManager::UpgameRecordLogInGame());
    EXPECT_THAT(TakeBoxes(), ElementsAre("网络连接异常，请检查网络后重试\nCouldn't connect to server"));
    // The record waits with its own time, and the next round starts where it ended.
    EXPECT_GT(TreatManager::lastTrainTime, start);
    Await(BLL::UpdateTreatPlan());

    server().SetReachable(true);
    // Another user now leaves a game. One request in total means that 99 went out alone and the
    // two waiting records stayed with their owner.
    AccountInfo::id += 1;
    LeaveGameWith(99);
    EXPECT_THAT(server().RequestsTo("gameRecord2023"), SizeIs(1));

    AccountInfo::id -= 1;
    TreatManager::BeginRound();
    TreatManager::LastGameScore = 3;
    const DateTime second = TreatManager::lastTrainTime = start;
    Await(TreatManager::UpgameRecordLogInGame());
    EXPECT_GT(TreatManager::lastTrainTime, second);
    LeaveGameWith(4);
    // The owner's next record takes 1 and 2 along ahead of it. The failed plan update, unlike a
    // record, isn't kept for later, as the empty list below shows.
    EXPECT_THAT(Scores(server().GameRecords()), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(server().RequestsTo("newUpdateTreatInfo"), IsEmpty());
}

TEST_F(TreatmentRoad, ARecordThatTheServerMayHaveIsNotSentAgain) {
    Login();
    // The reply breaks off after the request has gone out, so the app can't know whether the
    // record was stored. Keeping it would risk a duplicate.
    server().SetReply("gameRecord2023", {.body = "{", .manner = Manner::CutShort});
    LeaveGameWith(1);
    // With normal replies back, a kept record 1 would arrive ahead of 2. Finding 2 alone shows
    // that it was not kept.
    server().ClearReplies();
    LeaveGameWith(2);
    EXPECT_THAT(Scores(server().GameRecords()), ElementsAre("2"));
}

TEST_F(TreatmentRoad, AKeptRecordIsDeliveredOnceAfterARestart) {
    // The earlier run is a process of its own, which dies without tidying up.
    options.data = testing::TempDir() + "restart_" + std::to_string(getpid());
    const auto earlierRun = [this] {
        Login();
        server().SetReachable(false);
        LeaveGameWith(7);
        // _Exit runs no destructors or exit handlers, so record 7 survives only if it was already
        // on disk when LeaveGameWith returned.
        std::_Exit(0);
    };
    ASSERT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");

    Login();
    LeaveGameWith(8);
    // A second game shows that 7 was removed from the outbox after its delivery and isn't sent
    // with each new record.
    LeaveGameWith(9);
    EXPECT_THAT(Scores(server().GameRecords()), ElementsAre("7", "8", "9"));
    remove_all(DataFolder());
}

TEST_F(TreatmentRoad, ARoundIsKeptAsItsCardOpensAndGoesOutOnceWithItsFinalScore) {
    using Round = kit::Play::Round;
    struct Case {
        const char* ending;
        const char* scene;
        /// From the card, which shows 15 points.
        std::function<void(kit::Play&)> end;
        /// The records that the round, and any that follows it, send.
        Lines records;
    };
    const auto timeRunsOut = [] {
        // Its last second went as the card opened, and the game starts the clock again.
        TreatManager::UseTime = 0;
        QZController::StartTime();
    };
    const auto toMainScreen = [this] {
        EXPECT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }));
        Settle();
        CloseBoxes();
    };
    const Case cases[] = {
        {"left", "tss_dacaidan", [this](kit::Play&) { Leave(); }, {"15"}},
        {"replayed, then left",
         "tss_dacaidan",
         [this](kit::Play&) {
             // Replaying sends the finished round with 15. The new round is left without points
             // and therefore sends 0.
             FrameActions::ReplayGame();
             Settle();
             EXPECT_EQ(SceneName(), "tss_dacaidan");
             Leave();
         },
         {"15", "0"}},
        {"a second life",
         "tss_dacaidan",
         [this](kit::Play& play) {
             // Continuing without an argument keeps the round going: 15 and 5 make 20, and the
             // kept record is replaced rather than joined by a second one.
             play.Continue();
             play.AddScore(5);
             play.GameOver(kit::Outcome::Ended);
             StepFrames();
             EXPECT_THAT(KeptScores(), ElementsAre("20"));
             Leave();
         },
         {"20"}},
        {"a new round on the game's own screen",
         "tss_dacaidan",
         [this](kit::Play& play) {
             // Round::New closes the first round with 15, and the score starts again from zero, so
             // the next record says 7 and not 22.
             play.Continue(Round::New);
             Settle();
             play.AddScore(7);
             play.GameOver(kit::Outcome::Ended);
             StepFrames();
             Leave();
         },
         {"15", "7"}},
        {"the module's time ran out",
         "rhs_blocks",
         [&](kit::Play&) {
             timeRunsOut();
             toMainScreen();
         },
         {"15"}},
        {"replayed as the module's time ran out",
         "tss_dacaidan",
         [&](kit::Play&) {
             // The slow answer keeps the replay's sending under way while the time runs out, so
             // two endings compete for the same round. It must still arrive once.
             server().SetLatency("gameRecord2023", std::chrono::milliseconds(300));
             FrameActions::ReplayGame();
             timeRunsOut();
             toMainScreen();
         },
         {"15"}},
    };
    // The plan has to be in place before the login, which fetches it.
    server().SetPlan({{.stage = 0, .seconds = 600}, {.stage = 1, .seconds = 600}});
    Login();
    for (const Case& round : cases) {
        SCOPED_TRACE(round.ending);
        Enter(round.scene);
        // The server collects records across all cases, so those from earlier ones are counted
        // here and cut off before the comparison.
        const size_t before = server().GameRecords().size();
        kit::Play play;
        // The card opens at 10 and the 5 points follow before the frame ends. The record on disk
        // must already say 15, though nothing has been sent yet.
        play.SetScore(10);
        play.GameOver(kit::Outcome::Ended);
        play.AddScore(5);  // in the same frame
        StepFrames();
        EXPECT_THAT(KeptScores(), ElementsAre("15"));

        round.end(play);
        Lines sent = Scores(server().GameRecords());
        sent.erase(sent.begin(), sent.begin() + static_cast<ptrdiff_t>(before));
        EXPECT_THAT(sent, ElementsAreArray(round.records));
        EXPECT_THAT(KeptScores(), IsEmpty());
    }
}

TEST_F(TreatmentRoad, ACheckLeftWithoutAResultChangesNothing) {
    Login("newcomer");
    SceneManager::lastSceneInfo = Scene("fusioncheck", SceneType::Check);
    // Cleared by hand, so that the first UpRecord would be caught if it set the flag without a
    // result.
    GameParam::NeedUpdate_FusionVision = false;
    Await(BLL::UpRecord());
    EXPECT_TRUE(GameParam::NeedCheck_FusionVision);
    EXPECT_FALSE(GameParam::NeedUpdate_FusionVision);

    TreatManager::SetChackResult("正常", "a:1;b:2", "");
    Await(BLL::UpRecord());
    EXPECT_FALSE(GameParam::NeedCheck_FusionVision);
    EXPECT_TRUE(GameParam::NeedUpdate_FusionVision);

    // The result was used up by the delivery above. Neither the second UpRecord nor the admin's
    // way may send it again, and the local save must leave the earlier details alone.
    TreatManager::admin_acc = "newcomer";
    Await(BLL::UpRecord());
    Await(BLL::UpCheckRecordAdmin());
    Edata::SetData("checkRecordDetails4", "earlier");
    TreatManager::SaveCheckResultLocal();
    EXPECT_THAT(server().CheckRecords("newcomer"), SizeIs(1));
    EXPECT_EQ(Edata::GetData("checkRecordDetails4", ""), "earlier");
}

// Gives the check the plain signature that the table of exchanges needs. A RequestError is an
// accepted outcome of a broken reply, while any other exception still gets through.
Routine AskForReCheck() {
    try {
        co_await HttpApi::CheckIsNeedReCheck("FusionVision");
    } catch (const RequestError&) {
    }
}

TEST_F(TreatmentRoad, NoBrokenReplyDisturbsAnExchange) {
    // The replies range from empty text and wrong types to numbers out of range, bytes that aren't
    // UTF-8, very deep nesting, statuses without a usable body and a connection cut short.
    const StandInServer::CannedReply replies[] = {
        {""},
        {"<html>"},
        {"null"},
        {"[1,2]"},
        {R"({"code":"10000","content":[{"project")"},
        {R"({"code":null,"msg":null,"content":null,"data":null})"},
        {R"({"code":"10000","content":"未查","treatplan":7,"treatCount":[],"visionValue":{}})"},
        {R"({"code":"10000","content":{"ratio1":1e30,"fuseType":"x","details":5,"loginTime":"99999-99-99 1"}})"},
        {R"({"code":"10000","content":{"details":"a:1e99;b:nan"},"treatCount":99999999999999999999,"stereopsis":1e300})"},
        {R"({"code":"10000","content":[{"project":{"id":1},"durationTime":5},{"project":null},7]})"},
        {R"({"code":"10000","content":[{"project":{"id":1},"durationTime":5,"treatTime":1e20}]})"},
        {"{\"code\":\"1\",\"msg\":\"\xff\xc3\",\"content\":{\"details\":\"\xfe:\xfe\"}}"},
        {std::string(50'000, '[')},
        {"{}", 204},
        {"{}", 304},
        {R"({"message":{"a":1}})", 500},
        {.body = R"({"code":"10000"})", .manner = Manner::CutShort},
    };
    const std::pair<const char*, Routine (*)()> exchanges[] = {
        {"checkVersion", BLL::CheckVersion},
        {"caseInfo", BLL::CaseInfo},
        {"treatPlanByUser", BLL::TreatPlanByUser},
        {"newUpdateTreatInfo", BLL::UpdateTreatPlan},
        {"gameRecord2023", BLL::UpGameRecord},
        {"gameRecord2023", TreatManager::UpgameRecordLogInGame},
        {"clientLog", BLL::postClientLog},
        {"deviceInfo", BLL::putDeviceInfo},
        {"treatplan", BLL::TreatPlan},
        {"checkIsNeedReCheck", AskForReCheck},
        {"baseConfig", BLL::BaseConfig},
    };
    Login();
    // A copy of the plan from the good login, against which the list is compared after every round
    // of broken replies.
    const auto plan = TreatManager::treatPlanLists;
    for (const auto& reply : replies) {
        // Shortened because one of the bodies is 50,000 characters long.
        SCOPED_TRACE(reply.body.substr(0, 100));
        for (const auto& [path, exchange] : exchanges) {
            server().SetReply(path, reply);
            Await(exchange());
        }
        server().SetReply("checkRecordByUser", reply);
        for (const char* check : {"simultaneousvisioncheck", "fusioncheck", "stereopsischeck", "visualchack"}) {
            // Each check starts from reset flags, so that nothing left by the one before can
            // influence its result. A broken record must yield the default adjustment.
            GameParam::ResetFlag();
            EXPECT_TRUE(TreatManager::AdjustSetting(check) == AdjuectData{}) << check;
        }
        // Takes away the boxes that the failures opened, so they don't pile up from one reply to
        // the next.
        TakeBoxes();

        // These values come from the good login and must outlive every reply: a broken exchange
        // may fail, but it may not write half of what it read.
        EXPECT_TRUE(TreatManager::treatPlanLists == plan);
        EXPECT_EQ(Loading::name_version, "QZ-2");
        EXPECT_EQ(std::pair(GameParam::bl_SanKai, GameParam::fuseType), std::pair(1, 2));
        EXPECT_TRUE(BLL::baseConfigReady);
        EXPECT_EQ(std::pair(GameParam::treatCount, GameParam::loginNumber), std::pair(2, 200));
    }
    EXPECT_EQ(BLL::State_BaseConfig, BLL::State::Fallback);
}

}  // namespace
}  // namespace orvanta
