// Every round that is played reaches the clinic once, with its own start and end, whatever the clinic does meanwhile.

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/main_scene.h"
#include "tests/support/app_test.h"
#include "tests/support/round_spans.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// Of three rounds of five seconds, played and replayed, the first so many meet a clinic that answers 500.
struct Outage {
    const char* name;
    int failingRounds;
};

class RoundsAfterFailedUploads : public AppTest, public testing::WithParamInterface<Outage> {};

TEST_P(RoundsAfterFailedUploads, FollowOneAnotherAndEachArrivesOnce) {
    constexpr int kRounds = 3;
    constexpr float kSeconds = 5;
    Enter("paddle_ball");
    for (int round = 1; round <= kRounds; ++round) {
        if (round <= GetParam().failingRounds)
            server().SetReply("gameRecord2023", {.body = R"({"message":"down"})", .status = 500});
        else
            server().ClearReplies();
        Step(kSeconds);
        if (round < kRounds) {
            FrameActions::ReplayGame();
            Settle();
            CloseBoxes();
            ASSERT_TRUE(StepUntil([] { return SceneName() == "paddle_ball"; }));
        } else {
            Leave();
            CloseBoxes();
        }
    }
    server().ClearReplies();
    // What waits goes out by itself, without another round.
    ASSERT_TRUE(StepUntil([this] { return server().GameRecords().size() >= kRounds; }, 20 * 60));
    Step(2);
    const std::vector<Span> spans = Spans(server().GameRecords());
    EXPECT_EQ(spans.size(), size_t{kRounds});
    ExpectOneAfterAnother(spans, kSeconds);
}

INSTANTIATE_TEST_SUITE_P(Clinic, RoundsAfterFailedUploads,
                         testing::Values(Outage{"down_once", 1}, Outage{"down_for_every_round", 3}),
                         [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.name); });

class RoundRecords : public AppTest {};

// An expired or revoked token says nothing of the records that it carried: they wait, the child is asked to log in
// again, and they go out with the next token.
TEST_F(RoundRecords, ARecordRefusedForItsTokenReachesTheClinicOnceByTheNextLogin) {
    const size_t checksOnFile = server().CheckRecords().size();
    const StandInServer::CannedReply unauthorised{.body = R"({"message":"Unauthorized"})", .status = 401};
    const auto logInAgain = [this] {
        ASSERT_TRUE(StepUntil([] { return ShowsText("登录已失效，请重新登录"); }, 10));
        CloseBoxes();
        Login();
        Settle();
    };
    for (const char* path : {"gameRecord2023", "checkRecord2023"}) server().SetReply(path, unauthorised);
    Enter("paddle_ball");
    Step(5);
    Leave();
    EXPECT_THAT(server().GameRecords(), testing::IsEmpty());
    server().ClearReplies();
    server().SetReply("checkRecord2023", unauthorised);
    logInAgain();
    EXPECT_EQ(server().GameRecords().size(), 1u);

    Enter("fusioncheck", 1);
    TreatManager::SetChackResult("正常", "集合距离:4;散开距离:6;集合度:0.00°;散开度:0.00°", "");
    SceneManager::BackToMain();
    Settle();
    EXPECT_EQ(server().CheckRecords().size(), checksOnFile);
    server().ClearReplies();
    logInAgain();
    EXPECT_EQ(server().GameRecords().size(), 1u);
    ASSERT_EQ(server().CheckRecords().size(), checksOnFile + 1);
    EXPECT_EQ(server().CheckRecords().back()["checkName"].Text(), "fusioncheck");
}

// The clinic answers the first round's record with something else than its taking it, whereupon the record is kept
// as refused, or the server may have stored it; either way the next round starts where the first ended.
TEST_F(RoundRecords, AfterAnAnswerThatDoesNotTakeTheRecordTheNextRoundStartsAtItsEnd) {
    constexpr float kSeconds = 5;
    for (const char* answer : {"<html>OK</html>", R"({"code":"20001","msg":"参数错误"})"}) {
        SCOPED_TRACE(answer);
        server().ClearRequests();
        Enter("paddle_ball");
        server().SetReply("gameRecord2023", {.body = answer});
        Step(kSeconds);
        FrameActions::ReplayGame();
        Settle();
        CloseBoxes();
        server().ClearReplies();
        ASSERT_TRUE(StepUntil([] { return SceneName() == "paddle_ball"; }));
        Step(kSeconds);
        Leave();
        CloseBoxes();
        std::vector<Json> sent;
        for (const auto& request : server().RequestsTo("gameRecord2023")) sent.push_back(request.json());
        ASSERT_EQ(sent.size(), 2u);
        ExpectOneAfterAnother(Spans(sent), kSeconds);
    }
}

TEST_F(RoundRecords, ARoundThatAMissingPictureEndsGoesOutOnceWithItsScore) {
    Enter("paddle_ball");
    Step(4.5f);
    FrameActions::SetScoreText(30);
    // As a level row that names a picture which the bundle lacks, once the round is under way.
    const Asset<Sprite> missing("emoji/sunn");
    ASSERT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }));
    Settle();
    EXPECT_TRUE(ShowsText("加载资源出错，请重新安装客户端 : emoji/sunn"));
    EXPECT_THAT(Log::TakeFaults(), testing::Contains(testing::HasSubstr("emoji/sunn")));
    CloseBoxes();

    // Another round follows, and the first is not sent again.
    Enter("paddle_ball");
    Step(3);
    Leave();
    const std::vector<Json> records = server().GameRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["score"].Text(), "30");
    EXPECT_EQ(records[0]["gameName"].Text(), "paddle_ball");
    const std::vector<Span> spans = Spans(server().GameRecords());
    EXPECT_NEAR(spans[0].seconds(), 4.5, 1.5);
    EXPECT_NEAR(spans[1].seconds(), 3, 1.5);
}

TEST_F(RoundRecords, AReplayWhoseUploadOutlastsTheModuleSendsTheRoundOnce) {
    // Replayed during play, and the module ends, and the game is left, while the round's record is still on its way.
    Enter("paddle_ball");
    Step(3);
    TreatManager::UseTime = 1.5f;
    server().SetLatency("gameRecord2023", std::chrono::milliseconds(1500));
    waitsForRequests = false;
    FrameActions::ReplayGame();
    ASSERT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }));
    waitsForRequests = true;
    Settle();
    Step(3);
    Settle();
    CloseBoxes();
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

}  // namespace
}  // namespace orvanta
