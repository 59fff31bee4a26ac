/*
 * Moves one signed offset out from the middle and back, and copies it to the stereo objects in
 * each enabled, unpaused frame. InitQueue lays out a cycle as a queue of states, StepAutomatic
 * moves the offset for the current one, and NextState takes the next; StepManual stands in while
 * isAuto is off. Answers and completed returns change the two limits, and UseDynamicSpeed derives
 * the speeds from the limits as they are when it is called. Init has to come first, as it fills
 * the limits, the steps and the rounds.
 */
#include "treatment/move_manager.h"

#include "core/deployment.h"
#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "engine/base/strings.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/monitors/fusion_monitor.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

constexpr float kManualSpeed = 20;
constexpr float kNarrowestLimit = 5;
constexpr int kRightAnswersToWiden = 3, kReturnsToWiden = 5;
constexpr float kPrismDioptresPerDegree = 1.75f;

// Long moves run faster than short ones: a limit of 100 px takes 4.4 s at about 22.7 px/s, one of
// 500 px takes 10 s at 50 px/s. A limit of 0 gives speed 0, which the returns in StepAutomatic
// test for.
float SpeedFor(float limit) { return limit / (limit / 500 * 7 + 3); }

void Narrow(float& limit, float step) { limit = std::max(limit - step, kNarrowestLimit); }

/// Counts, and widens the limit when the count is full.
void CountTowardsWidening(int& count, int added, int needed, float& limit, float step) {
    count += added;
    // The test is for equality, so the count must approach needed in steps of one; callers add 1
    // or 0. With a limit of 40 and a step of 2, the third of three right answers gives 42 and the
    // count starts again at 0.
    if (count != needed) return;
    count = 0;
    limit += step;
}

}  // namespace

void MoveManager::Init() {
    if (!QZController::checkData) return;
    // Kept apart from the limits, which answers change, so that RestartCycle can go back to the
    // checked values.
    checkedDivergence_ = QZController::checkData->polymerization;
    checkedConvergence_ = QZController::checkData->dispersed;
    fusionOpticDispersion = GameParam::fusionOpticDispersion;
    fusionVisualSet = GameParam::fusionVisualSet;
    bl_SanKai = GameParam::bl_SanKai;
    bl_JiHe = GameParam::bl_JiHe;

    state = State::Idle;
    model = Model::BySign;
    speed = kManualSpeed;
    scale = scale_init = 1;
    offset = offsetBG = stopTimeCount = 0;
    maxRT0 = maxRT1 = kRightAnswersToWiden;
    isAuto = enableDynamicSpeed = true;
    isMoving = isHandingSanKai_ = isHandingJiHe_ = enableKeyBoard = pause = false;
    OnState7.Clear();
    // InitMaxValue needs scale_init from above, InitQueue needs the rounds, and UseDynamicSpeed
    // needs the finished limits.
    InitMaxValue();
    InitQueue();
    UseDynamicSpeed();
}

void MoveManager::Reset() {
    stopTime = 0;
    OnStateEnd5.Clear();
    OnStateEnd6.Clear();
    OnState7.Clear();
    monitor_.Destroy();
}

void MoveManager::StartQueue() {
    InitQueue();
    if (stateQueue.empty()) return;
    state = stateQueue.front();
    stateQueue.pop_front();
}

void MoveManager::RestartCycle() {
    // With stopTime at 0 a hold lasts a single frame.
    offset = offsetBG = stopTime = 0;
    scale = 1;
    isAuto = isContinue = true;
    model = Model::BySign;
    StartQueue();
    InitMaxValue();
}

void MoveManager::InitQueue() {
    using enum State;
    stateQueue.clear();
    for (int round = 0; round < bl_SanKai; ++round)
        stateQueue.insert(stateQueue.end(), {Diverging, DivergenceHold, DivergenceReturn, DivergenceHold});
    for (int round = 0; round < bl_JiHe; ++round)
        stateQueue.insert(stateQueue.end(), {Converging, ConvergenceHold, ConvergenceReturn, ConvergenceHold});
    // CycleEnd is added even when there are no rounds, so StartQueue finds at least this state.
    // One round of each side makes nine states: out, hold, return, hold for divergence, the same
    // for convergence, then CycleEnd.
    stateQueue.push_back(CycleEnd);
}

void MoveManager::InitMaxValue() {
    rt0 = rt1 = wrongCount = 0;
    max_polymerization = checkedDivergence_ * scale_init;
    max_dispersed = checkedConvergence_ * scale_init;
}

void MoveManager::UseDynamicSpeed() {
    speed_polymerization = SpeedFor(max_polymerization);
    speed_dispersed = SpeedFor(max_dispersed);
}

void MoveManager::SetMaxValueCurrent() {
    smile_sankai = smile_jihe = 0;
    const bool diverging = state == State::Diverging || state == State::DivergenceReturn;
    if (diverging || state == State::Converging || state == State::ConvergenceReturn) {
        // Convergence has negative offsets, while both limits are positive.
        const float reached = std::abs(offset);
        // An offset nearer the middle than one step leaves the limit and the speeds alone. In a
        // hold, at CycleEnd or when idle no limit changes either, but dynamic speeds are still
        // computed anew.
        if (reached < (diverging ? GameParam::fusionOpticDispersion : GameParam::fusionVisualSet)) return;
        float& limit = diverging ? max_polymerization : max_dispersed;
        limit = reached <= limit ? reached : limit / scale;
    }
    if (enableDynamicSpeed) UseDynamicSpeed();
}

void MoveManager::ResizeByUI() {
    // Works in place, so a second call would convert values that are already converted. Init loads
    // all four in pixels again.
    for (float* pixels : {&max_dispersed, &max_polymerization, &fusionVisualSet, &fusionOpticDispersion})
        *pixels = TreatManager::MathDistance_PixToPos(*pixels);
}

void MoveManager::Right() {
    // The bool counts as 1 or 0, so one answer advances one side at most. With Model::BySign the
    // sign of the offset picks the side, and an answer at offset 0 counts for neither.
    CountTowardsWidening(rt0, AnswersForDivergence(), maxRT0, max_polymerization, fusionOpticDispersion);
    CountTowardsWidening(rt1, AnswersForConvergence(), maxRT1, max_dispersed, fusionVisualSet);
}

void MoveManager::Wrong() {
    if (AnswersForDivergence()) {
        rt0 = 0;
        // The background drops to the middle; the next step of Diverging raises it to the offset
        // again.
        offsetBG = 0;
        Narrow(max_polymerization, fusionOpticDispersion);
    } else if (AnswersForConvergence()) {
        rt1 = model == Model::Convergence ? 1 : 0;
        Narrow(max_dispersed, fusionVisualSet);
    }
}

void MoveManager::RightSankai() { CountTowardsWidening(rt0, 1, maxRT0, max_polymerization, fusionOpticDispersion); }
void MoveManager::RightJiHe() { CountTowardsWidening(rt1, 1, maxRT1, max_dispersed, fusionVisualSet); }

void MoveManager::SmileSanKai() {
    CountTowardsWidening(smile_sankai, 1, kReturnsToWiden, max_polymerization, fusionOpticDispersion);
}

void MoveManager::SmileJiHe() { CountTowardsWidening(smile_jihe, 1, kReturnsToWiden, max_dispersed, fusionVisualSet); }

void MoveManager::BtnSanKaiDown() {
    isAuto = false;
    isHandingSanKai_ = true;
}

void MoveManager::BtnJiHeDown() {
    isAuto = false;
    isHandingJiHe_ = true;
}

void MoveManager::ButtonAuto() {
    offset = offsetBG = 0;
    // The queue is kept, so after this divergence the run goes on with the states still waiting in
    // it.
    state = State::Diverging;
    isAuto = true;
}

void MoveManager::ButtonReset() {
    isAuto = true;
    // Has to come before the offset is cleared, since the new limit is taken from it.
    SetMaxValueCurrent();
    offset = offsetBG = 0;
}

std::string MoveManager::OutPutString02() const {
    if (pause) return Tr("暂停中");
    std::string label = Tr(isAuto ? "当前:自动模式" : "当前:手动模式");
    const auto add = [&label](bool applies, const char* word) {
        if (applies) label += (TipsController::IsEnglish() ? ", " : ",") + Tr(word);
    };
    // At offset 0 automatic mode names divergence, and manual mode names no side.
    add(isAuto || offset != 0, offset >= 0 ? "散开" : "集合");
    if (isAuto) {
        add(state == State::DivergenceReturn || state == State::ConvergenceReturn, "正在靠近");
        add(state == State::Diverging || state == State::Converging, "正在分开");
    } else if (offset != 0) {
        // The same button leads away from the middle or back to it, depending on the side the
        // offset is on.
        add(isHandingSanKai_, offset > 0 ? "正在分开" : "正在靠近");
        add(isHandingJiHe_, offset > 0 ? "正在靠近" : "正在分开");
    }
    return label + " " + ToText(offset_deg * kPrismDioptresPerDegree, 2) + "△";
}

void MoveManager::LoadDebuggerPanel() {
    if (!monitor_) monitor_ = QZController::UI->node().Child("FusionMonitor", FusionMonitorTemplate);
    monitor_.Show();
}

void MoveManager::OnFrame() {
    if (!IsEnable) return;
    // Comes before the pause test, so that the monitor can be opened in a paused game too.
    WatchMonitorKeys();
    if (pause) return;
    // Keys are read before the step, so a press moves the offset in the same frame. The degrees
    // are worked out after it, to match the new offset.
    if (enableKeyBoard) ReadArrowKeys();
    isAuto ? StepAutomatic() : StepManual();
    offset_deg = TreatManager::PixToDegInFusion(offset);
    MoveObjects();
}

void MoveManager::WatchMonitorKeys() {
    const std::string& keys = Deployment::monitorKeys;
    if (!Input().AnyKeyDown() || keys.empty()) return;
    const int digit = keys[monitorKeysTyped_] - '0';
    const bool expected = digit >= 0 && digit <= 9 && Input().KeyDown(Key{static_cast<int>(Key::Digit0) + digit});
    // A wrong key starts the sequence over and is not itself taken as a first key. With the keys
    // "12", typing 1, 1, 2 fails: the second 1 resets the count, and the 2 then meets an expected
    // 1.
    monitorKeysTyped_ = expected ? monitorKeysTyped_ + 1 : 0;
    if (monitorKeysTyped_ < keys.size()) return;
    monitorKeysTyped_ = 0;
    LoadDebuggerPanel();
}

void MoveManager::ReadArrowKeys() {
    if (Input().KeyDown(Key::Up)) BtnSanKaiDown();
    if (Input().KeyUp(Key::Up)) BtnSanKaiUp();
    if (Input().KeyDown(Key::Down)) BtnJiHeDown();
    if (Input().KeyUp(Key::Down)) BtnJiHeUp();
}

void MoveManager::StepAutomatic() {
    // A side whose limit is 0 has speed 0: its return must end all the same, or the other side would never be trained.
    const float divergenceSpeed = enableDynamicSpeed ? speed_polymerization : speed;
    const float convergenceSpeed = enableDynamicSpeed ? speed_dispersed : speed;
    isMoving = true;
    switch (state) {
        case State::Diverging:
            offset += divergenceSpeed * Time::delta();
            // Never lowered here, so the background stays at the widest divergence while the
            // offset returns.
            offsetBG = std::max(offsetBG, offset);
            // The scale shifts the turning point without touching the limit: a limit of 40 with
            // scale 0.5 turns at 20.
            if (offset >= max_polymerization * scale) NextState();
            break;
        case State::Converging:
            offset -= convergenceSpeed * Time::delta();
            if (offset <= -max_dispersed * scale) NextState();
            break;
        case State::DivergenceReturn:
            offset -= divergenceSpeed * Time::delta();
            if (offset < 0 || divergenceSpeed == 0) EndReturn(OnStateEnd5, &MoveManager::SmileSanKai);
            break;
        case State::ConvergenceReturn:
            offset += convergenceSpeed * Time::delta();
            if (offset > 0 || convergenceSpeed == 0) EndReturn(OnStateEnd6, &MoveManager::SmileJiHe);
            break;
        case State::DivergenceHold:
        case State::ConvergenceHold:
            isMoving = false;
            stopTimeCount += Time::delta();
            if (stopTimeCount >= stopTime) NextState();
            break;
        case State::CycleEnd:
            isMoving = false;
            // Listeners run before the refill, so a change they make to the rounds or to
            // isContinue counts for the very next cycle.
            OnState7();
            if (isContinue) InitQueue();
            if (!stateQueue.empty()) NextState();
            break;
        case State::Idle: isMoving = false; break;
    }
}

// Neither limit applies here. The state and the queue stand still, so ButtonReset resumes the
// state that was left.
void MoveManager::StepManual() {
    if (isHandingSanKai_) {
        offset += speed * Time::delta();
        offsetBG = std::max(offsetBG, offset);
    }
    if (isHandingJiHe_) offset -= speed * Time::delta();
    isMoving = isHandingSanKai_ || isHandingJiHe_;
}

void MoveManager::EndReturn(Event<>& ended, void (MoveManager::*smile)()) {
    // The last step can go past the middle, so the offset is set to exactly 0 before listeners
    // run. They still find the return as the state, since NextState comes last.
    offset = 0;
    ended();
    (this->*smile)();
    NextState();
}

void MoveManager::NextState() {
    stopTimeCount = 0;
    state = stateQueue.empty() ? State::CycleEnd : stateQueue.front();
    if (!stateQueue.empty()) stateQueue.pop_front();
}

void MoveManager::MoveObjects() const {
    // An offset set elsewhere on a background lasts only until the next run of this loop. A normal
    // object keeps its own by having UseMoveManager off.
    for (const auto& object : SteroController::Container2D) {
        if (object->steroObjectType == SteroObjectType::Normal && object->UseMoveManager) object->offset = offset;
        if (object->steroObjectType == SteroObjectType::Background) object->offset = offsetBG;
    }
}

}  // namespace orvanta
