#pragma once

#include <deque>
#include <string>

#include "engine/scene/event.h"

namespace orvanta {

/// The vergence trainer of fusion, reached as `QZController::Instance->move`. It shifts the eye copies of the stereo
/// objects apart: a positive offset diverges (散开, "SanKai"), a negative one converges (集合, "JiHe").
///
/// Mind the limits' names: `..._polymerization` belongs to divergence and `..._dispersed` to convergence.
class MoveManager : public Component {
public:
    enum class State {
        Idle = 0,
        Diverging = 1,
        Converging = 2,
        DivergenceHold = 3,
        ConvergenceHold = 4,
        DivergenceReturn = 5,
        ConvergenceReturn = 6,
        CycleEnd = 7,
    };
    /// The side that an answer counts for.
    enum class Model { Divergence = 1, Convergence = 2, BySign = 3 };

    static inline bool IsEnable = false;

    State state = State::Idle;
    /// The states still to run.
    std::deque<State> stateQueue;
    Model model = Model::BySign;
    bool isAuto = true;
    bool pause = false;
    /// A new cycle follows each finished one.
    bool isContinue = false;
    /// The offset has changed in this frame.
    bool isMoving = false;
    /// The up and down arrow keys act as the two buttons.
    bool enableKeyBoard = false;
    /// Automatic moves use the speed of their side.
    bool enableDynamicSpeed = true;

    /// Pixels. Backgrounds get `offsetBG`, the largest divergence reached.
    float offset = 0, offsetBG = 0;
    float offset_deg = 0;
    /// Pixels per second.
    float speed = 20, speed_polymerization = 0, speed_dispersed = 0;
    /// The limits, and the steps by which they widen and narrow, in pixels.
    float max_polymerization = 0, max_dispersed = 0;
    float fusionOpticDispersion = 0, fusionVisualSet = 0;
    /// The offset turns at a limit times `scale`; `InitMaxValue` multiplies the limits by `scale_init`.
    float scale = 1, scale_init = 1;
    /// Seconds that a hold lasts, and has lasted.
    float stopTime = 0, stopTimeCount = 0;
    /// Rounds of each side in a cycle.
    int bl_SanKai = 0, bl_JiHe = 0;
    /// Right answers in a row in divergence (0) and convergence (1), and how many widen the limit.
    int rt0 = 0, rt1 = 0, maxRT0 = 3, maxRT1 = 3;
    /// Completed returns since the last widening.
    int smile_sankai = 0, smile_jihe = 0;
    /// Games count it; the monitor shows it.
    int wrongCount = 0;

    /// The end of a return from divergence, of one from convergence, and (every frame) of the cycle.
    Event<> OnStateEnd5, OnStateEnd6, OnState7;

    /// Starts from `QZController::checkData`; does nothing without any.
    void Init();
    /// Puts back what a game may have changed and `Init` leaves alone.
    void Reset();
    void InitQueue();
    /// Refills the queue and enters its first state.
    void StartQueue();
    /// Starts the endless automatic cycle from the middle, with the limits of the last check.
    void RestartCycle();
    void InitMaxValue();
    /// Sets each side's speed so that a move to its limit takes 3 s and 0.014 s more per pixel.
    void UseDynamicSpeed();
    /// Narrows the limit of the side in motion to the present offset.
    void SetMaxValueCurrent();
    /// Converts the limits and their steps from pixels to canvas units.
    void ResizeByUI();

    void Right();
    void Wrong();
    void RightSankai();
    void RightJiHe();
    /// A completed return; every fifth widens the limit.
    void SmileSanKai();
    void SmileJiHe();

    /// Holding either button moves the offset by hand, until `ButtonAuto` or `ButtonReset`.
    void BtnSanKaiDown();
    void BtnJiHeDown();
    void BtnSanKaiUp() { isHandingSanKai_ = false; }
    void BtnJiHeUp() { isHandingJiHe_ = false; }
    void ButtonAuto();
    void ButtonReset();

    /// The frame's fusion label.
    std::string OutPutString02() const;
    std::string OutPutString01() const { return OutPutString02(); }
    /// Shows the monitor panel, as typing the deployment's monitor keys does.
    void LoadDebuggerPanel();

private:
    void OnFrame() override;

    void WatchMonitorKeys();
    void ReadArrowKeys();
    void StepAutomatic();
    void StepManual();
    void NextState();
    void EndReturn(Event<>& ended, void (MoveManager::*smile)());
    bool AnswersForDivergence() const { return model == Model::BySign ? offset > 0 : model == Model::Divergence; }
    bool AnswersForConvergence() const { return model == Model::BySign ? offset < 0 : model == Model::Convergence; }
    void MoveObjects() const;

    bool isHandingSanKai_ = false, isHandingJiHe_ = false;
    float checkedDivergence_ = 0, checkedConvergence_ = 0;
    size_t monitorKeysTyped_ = 0;
    Node monitor_;
};

}  // namespace orvanta
