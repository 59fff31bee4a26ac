/*
 * Checks the contrast trainer, the vergence trainer and the disparity generator by their numbers.
 * A test fills QZController's check data, starts a manager, lets frames or seconds pass, then
 * compares contrast, offsets and limits. Much of this state is static, so each `Begin` writes the
 * check data afresh before `Init`. In the vergence tests a positive offset is divergence, a
 * negative one convergence.
 */
#include "core/server/game_param.h"
#include "stereo/stereo_color.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

using State = MoveManager::State;

class ContrastTrainer : public WorldTest {
protected:
    static void Begin(const char* verdict, float alpha) {
        GameParam::sameTimeVal = 0.1f;
        QZController::checkData.emplace().mainEye = verdict;
        QZController::checkData->Alpha = alpha;
        // A test may call `Begin` repeatedly; the instance it made first is used again.
        if (!AlphaManager::_Instance) Node::Create("Trainer").Add<AlphaManager>();
        AlphaManager::IsEnable = true;
        AlphaManager::Init();
        RunFrames(1);
    }
};

TEST_F(ContrastTrainer, DimsTheEyeThatTheVerdictDoesNotName) {
    // Expected values are left, then right. The eye that a verdict names keeps 1 while the other
    // drops to 0.5; the last two verdicts name none.
    const std::pair<const char*, Vec2> cases[] = {
        {"左眼被抑制", {1, 0.5f}}, {"右眼为主导眼", {0.5f, 1}}, {"正常", {1, 1}}, {"斜视", {1, 1}}};
    for (const auto& [verdict, alphas] : cases) {
        Begin(verdict, 0.5f);
        EXPECT_EQ(Vec2(SteroColor::ColorLeft.a, SteroColor::ColorRight.a), alphas) << verdict;
    }
    AlphaManager::Down();
    EXPECT_EQ(AlphaManager::Alpha, 0.5f);
}

TEST_F(ContrastTrainer, AnswersAndSilenceMoveTheContrastWithinItsBounds) {
    Begin("左眼被抑制", 0.95f);
    // Nine answers change nothing. The tenth adds 0.1, and 1.05 is held at 1.
    for (int answer = 0; answer < 9; ++answer) AlphaManager::Up();
    EXPECT_EQ(AlphaManager::Alpha, 0.95f);
    AlphaManager::Up();
    EXPECT_EQ(AlphaManager::OutputString(), "对比度：100%");
    EXPECT_EQ(AlphaManager::OutputLevelString(), "难度等级：17");

    AlphaManager::StartDownTime();
    // Silence costs 0.1 every ten seconds: two steps by now. Ten steps would reach 0, but the
    // floor is 0.2.
    RunSeconds(21);
    EXPECT_FLOAT_EQ(AlphaManager::Alpha, 0.8f);
    RunSeconds(80);
    EXPECT_EQ(AlphaManager::Alpha, 0.2f);
}

TEST_F(ContrastTrainer, AGamesSettingsDoNotReachTheNextGame) {
    Begin("左眼被抑制", 0.5f);
    // Left in force, this would let the single `Up` below raise the contrast. `Reset` must undo it
    // and the countdown too.
    AlphaManager::upCountMax = 1;
    AlphaManager::StartDownTime();
    AlphaManager::Reset();

    Begin("左眼被抑制", 0.5f);
    AlphaManager::Up();
    EXPECT_EQ(AlphaManager::Alpha, 0.5f);
    RunSeconds(11);
    EXPECT_EQ(AlphaManager::Alpha, 0.5f);
}

/// Nobody is logged in, as in the offline edition.
class VergenceTrainer : public WorldTest {
protected:
    // Divergence goes into `polymerization` and convergence into `dispersed`. The state is set
    // after `Init`, so that the cycle starts with divergence.
    void Begin(float divergence, float convergence) {
        GameParam::fusionOpticDispersion = 2;
        GameParam::fusionVisualSet = 3;
        QZController::checkData.emplace().polymerization = divergence;
        QZController::checkData->dispersed = convergence;
        MoveManager::IsEnable = true;
        move.Init();
        move.state = State::Diverging;
    }

    MoveManager& move = Node::Create("Trainer").Add<MoveManager>();
};

TEST_F(VergenceTrainer, ACycleVisitsBothLimitsAndEnds) {
    Begin(100, 500);
    EXPECT_NEAR(move.speed_polymerization, 22.73f, 0.01f);
    EXPECT_FLOAT_EQ(move.speed_dispersed, 50);

    std::vector<int> states;
    float lowest = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        RunFrames(1);
        // Only changes are noted: a state that lasts many frames counts once, while one entered
        // again, such as 3, appears twice.
        if (states.empty() || states.back() != static_cast<int>(move.state))
            states.push_back(static_cast<int>(move.state));
        // Tracked on the way, as the offset is back at 0 by the end.
        lowest = std::min(lowest, move.offset);
    }
    EXPECT_THAT(states, testing::ElementsAre(1, 3, 5, 3, 2, 4, 6, 4, 7));
    EXPECT_NEAR(move.offsetBG, 100, 1);
    EXPECT_NEAR(lowest, -500, 1);
    EXPECT_EQ(move.offset, 0);
}

TEST_F(VergenceTrainer, ALimitOfZeroDoesNotHoldUpTheOtherSide) {
    Begin(0, 50);
    RunSeconds(2);
    EXPECT_LT(move.offset, -10);
}

TEST_F(VergenceTrainer, AnswersWidenAndNarrowTheirOwnSide) {
    Begin(6, 50);
    move.offset = -12;
    // At -12 the answers count for convergence: 50 grows to 53 and the 6 stays.
    for (int answer = 0; answer < 3; ++answer) move.Right();
    EXPECT_EQ(Vec2(move.max_polymerization, move.max_dispersed), Vec2(6, 53));

    move.offset = move.offsetBG = 12;
    move.Wrong();
    EXPECT_EQ(Vec2(move.max_polymerization, move.max_dispersed), Vec2(5, 53));
    EXPECT_EQ(move.offsetBG, 0);

    move.model = MoveManager::Model::Convergence;
    move.Wrong();
    EXPECT_EQ(move.max_dispersed, 50);
    EXPECT_EQ(move.rt1, 1);
}

TEST_F(VergenceTrainer, ByHandThenResetTakesTheOffsetAsTheLimit) {
    Begin(50, 50);
    move.BtnSanKaiDown();
    // Holding the button this long brings the offset to 30, which the reset takes as the limit in
    // place of 50.
    RunSeconds(1.5f);
    EXPECT_THAT(move.OutPutString02(), testing::StartsWith("当前:手动模式,散开,正在分开 "));
    move.BtnSanKaiUp();
    move.ButtonReset();
    EXPECT_NEAR(move.max_polymerization, 30, 0.01f);

    move.pause = true;
    RunSeconds(1);
    EXPECT_EQ(move.offset, 0);
    EXPECT_EQ(move.OutPutString02(), "暂停中");
}

TEST(Disparities, CycleFromTheCheckedOne) {
    QZController::checkData.emplace().disPix = 20;
    QZController::treat2d = 2;
    // Seventeen calls run from -20 to -52; the next goes back to -24, not to the first value.
    for (int count = 0; count <= 16; ++count) EXPECT_EQ(QZController::GenerateSteroOffset(), -20 - 2 * count);
    EXPECT_EQ(QZController::GenerateSteroOffset(), -24);
}

}  // namespace
}  // namespace orvanta
