#include "checks/common/stereopsis_constants.h"
#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "engine/platform/screen.h"
#include "mainscene/frame/ui_frame.h"
#include "mainscene/main_scene.h"
#include "tests/server/server_fixture.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/training_clock.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kModuleText = "当前模块训练已完成，点击“开始训练”进入下一个模块训练！";
constexpr const char* kDayText = "全部训练已完成";
constexpr const char* kRightEyeText = "右眼训练已完成，点击确定进入左眼训练！";

// The first three values set up the end of the module, the rest is what must come of it.
struct EndingCase {
    const char* eyes;
    int status;
    bool lastProject;
    const char* text;
    bool hasButton;
    int statusAfter;
    bool completed;
};

class ModuleEnd : public ServerTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(ModuleEnd, ShowsItsTextLeavesTheGameAndTellsTheServer) {
    const EndingCase& row = GetParam();
    std::vector<StandInServer::Project> plan{{.stage = 3, .seconds = 2, .eyes = row.eyes}};
    if (!row.lastProject) plan.push_back({.stage = 0});
    server().SetPlan(plan);
    Login();
    OpenGameList(3);
    TreatManager::GetTreatInfoByStage(3)->eyeCompletedStatus = row.status;

    // As much of a game as the countdown sees.
    int quits = 0;
    SceneManager::mainscene_root.Hide();
    QZController::UI->OnQuiteGame = [&quits] { ++quits; };
    // More than the two seconds of the plan, yet none is counted while IsPLAY is false.
    Step(5);
    EXPECT_EQ(TreatManager::UseTime, 2);
    FilePath::IsPLAY = true;
    Step(0.9f);
    EXPECT_THAT(MessageBox::BoxUnitList, IsEmpty());
    // So the box opens between 0.9 and 1.1 seconds of play, although the plan gave two.
    ASSERT_TRUE(StepUntil([] { return !MessageBox::BoxUnitList.empty(); }, 0.2f));

    const Ref<MessageBoxUnit> box = MessageBox::BoxUnitList.front().Get<MessageBoxUnit>();
    EXPECT_EQ(box->textMsg->text, row.text);
    EXPECT_EQ(box->btnOK->node().active(), row.hasButton);
    // Only the row that finishes the first of two eyes returns to the game list; the others go to
    // the lobby.
    EXPECT_EQ(MainScene::toState, row.completed || row.status != 0 ? MainScene::kLobby : MainScene::kGameList);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(FilePath::IsPLAY);

    // No button is pressed: the box closes by itself between 2.9 and 3.5 seconds after it opened.
    Step(2.9f);
    EXPECT_TRUE(box);
    Step(0.6f);
    EXPECT_FALSE(box);
    const auto reports = server().RequestsTo("newUpdateTreatInfo");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].json()["eyeCompletedStatus"].Int(), row.statusAfter);
    EXPECT_EQ(TreatManager::GetTreatInfoByStage(3)->completed, row.completed);
    // With another project left, the stage moves on to 0, the one added above; after the last one,
    // or with an eye still to train, it stays at 3.
    EXPECT_EQ(TreatManager::currentStage, row.completed && !row.lastProject ? 0 : 3);
}

// With kRightThenLeft the status counts the way through: 0 becomes 1 and leaves the left eye to
// train, 1 becomes 2 and completes the module, 2 stays. The button does not follow from the text:
// kDayText has it after status 1 only.
INSTANTIATE_TEST_SUITE_P(Table, ModuleEnd,
                         testing::Values(EndingCase{eye_rule::kBoth, 0, false, kModuleText, true, 0, true},
                                         EndingCase{eye_rule::kLeft, 0, true, kDayText, false, 0, true},
                                         EndingCase{eye_rule::kRightThenLeft, 0, true, kRightEyeText, false, 1, false},
                                         EndingCase{eye_rule::kRightThenLeft, 1, false, kModuleText, true, 2, true},
                                         EndingCase{eye_rule::kRightThenLeft, 1, true, kDayText, true, 2, true},
                                         EndingCase{eye_rule::kRightThenLeft, 2, false, kModuleText, false, 2, true},
                                         EndingCase{eye_rule::kRightThenLeft, 2, true, kDayText, false, 2, true}));

class CheckSettings : public ServerTest {
protected:
    AdjuectData After(const char* check, const char* result, const char* details, const char* mode = "0") {
        const Json record = Json::Object({{"checkResult", result}, {"details", details}, {"checkMode", mode}});
        server().SetReply("checkRecordByUser", {Json::Object({{"code", 10000}, {"content", record}}).Dump()});
        // Without this, AdjustSetting would answer from the settings it keeps and never see the
        // reply above.
        GameParam::ResetFlag();
        return TreatManager::AdjustSetting(check);
    }
};

TEST_F(CheckSettings, TheVerdictDimsOneEye) {
    struct Case {
        const char *verdict, *details, *mode;
        float alpha;
        Color left, right;
    };
    // When the left eye is suppressed, the right eye's alpha falls to the contrast, 0.35;
    // kLeftBlue swaps red and cyan but not the dimmed side. A contrast without a number counts as
    // 0. An unknown verdict still sets Alpha, but leaves the plain colours and ignores the mode.
    const Case cases[] = {
        {"左眼被抑制", "对比度:0.35", AdjuectData::kRightBlue, 0.35f, {1, 0, 0, 1}, {0, 1, 1, 0.35f}},
        {"左眼被抑制", "对比度:0.35", AdjuectData::kLeftBlue, 0.35f, {0, 1, 1, 1}, {1, 0, 0, 0.35f}},
        {"右眼被抑制", "对比度:1", "0", 1, colors::kRed, colors::kCyan},
        {"右眼为主导眼", "对比度:", "0", 0, {1, 0, 0, 0}, colors::kCyan},
        {"斜视", "对比度:0.5", AdjuectData::kLeftBlue, 1, colors::kCyan, colors::kRed},
        {"?", "对比度:0.5", AdjuectData::kLeftBlue, 0.5f, colors::kRed, colors::kCyan},
    };
    Login();
    for (const Case& each : cases) {
        const AdjuectData data = After("simultaneousvisioncheck", each.verdict, each.details, each.mode);
        EXPECT_EQ(std::tuple(data.Alpha, data.colorL, data.colorR), std::tuple(each.alpha, each.left, each.right))
            << each.verdict << each.details;
    }
}

TEST_F(CheckSettings, EachCheckWritesItsOwnFields) {
    Login();
    StereopsisCheck::OFFSET_START = -20;
    // Details that end in a parallax of zero give 20, the size of OFFSET_START, even after a
    // 24.00; -3.5 is taken as it is.
    EXPECT_EQ(After("stereopsischeck", "", "视差:0;视差:0").disPix, 20);
    EXPECT_EQ(After("stereopsischeck", "", "视差:24.00 ;视差:0.00″").disPix, 20);
    EXPECT_EQ(After("stereopsischeck", "", "视差:-3.5").disPix, -3.5f);

    GameParam::fusionVisualSet = 2;
    GameParam::fusionOpticDispersion = 1;
    GameParam::jh_training_initial_value = 3;
    GameParam::sk_training_initial_value = 1.5f;
    After("fusioncheck", "", "集合距离:4;散开距离:6;集合度:0.00°;散开度:0.00°");
    // Each check overwrites only its own fields: -3.5 is still there from the stereopsis check, 14
    // and 10 from the fusion check.
    const AdjuectData data = After("visualchack1", "", "左眼视力:0.3;右眼视力:0.5");
    EXPECT_EQ(std::tuple(data.disPix, data.dispersed, data.polymerization, data.el, data.er),
              std::tuple(-3.5f, 14.f, 10.f, "0.3", "0.5"));

    server().ClearRequests();
    EXPECT_TRUE(TreatManager::AdjustSetting("fusioncheck") == data);
    EXPECT_THAT(server().requests(), IsEmpty());
    EXPECT_TRUE(After("fusioncheck", "", "集合距离:9", AdjuectData::kLeftBlue) == data);
}

TEST_F(CheckSettings, AMissingRecordIsReportedAndAskedForAgain) {
    Login("newcomer");
    EXPECT_EQ(TreatManager::AdjustSetting("visualchack1").el, "0.05");
    EXPECT_THAT(TakeBoxes(), ElementsAre("获取检测数据失败"));
    server().AddCheck("visualchack", "正常", "左眼视力:0.4;右眼视力:1.0", "newcomer");
    // Asked again without a ResetFlag: a failed lookup is not kept as the answer.
    EXPECT_EQ(TreatManager::AdjustSetting("visualchack1").el, "0.4");
}

TEST_F(CheckSettings, TheOfflineEditionKeepsResultsItselfAndHasNoCountdown) {
    UseOfflineEdition();
    Boot();
    Settle();
    server().ClearRequests();
    TreatManager::currentStage = 3;
    EXPECT_EQ(TreatManager::AdjustSetting("visualchack1").er, "0.05");
    TreatManager::SetChackResult("正常", "左眼视力:0.2;右眼视力:0.6", "");
    EXPECT_EQ(TreatManager::AdjustSetting("visualchack1").er, "0.6");

    const float secondsLeft = TreatManager::UseTime;
    FilePath::IsPLAY = true;
    Step(1);
    Await(TreatManager::UpgameRecordLogInGame());
    EXPECT_EQ(TreatManager::UseTime, secondsLeft);
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST(UnitConversions, PixelsBecomeAngles) {
    Screen::dpi = 96;
    Edata::checkDistance_cm = 40;
    // 48 pixels at 96 dpi are 1.27 cm, and twice atan(1.27 / 40) is 3.637 degrees; the sign is
    // turned round.
    EXPECT_NEAR(TreatManager::PixToDegInFusion(48), -3.637f, 0.001f);
    EXPECT_NEAR(TreatManager::PixToDegInFusion(-48), 3.637f, 0.001f);
    // A distance of -1 is not taken literally: the angle keeps its sign and stays small.
    Edata::checkDistance_cm = -1;
    EXPECT_NEAR(TreatManager::PixToDegInFusion(48), -6.652f, 0.001f);
    EXPECT_NEAR(TreatManager::UnitToDegInStero(-10, -6), 1086.5f, 0.2f);
}

}  // namespace
}  // namespace orvanta
