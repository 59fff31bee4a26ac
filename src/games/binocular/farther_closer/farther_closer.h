#pragma once

#include "core/panels/invalid_click.h"
#include "games/kit/fusion_trials.h"
#include "games/kit/score.h"
#include "games/kit/verdict_sign.h"

namespace orvanta::farther_closer {

/// The upper picture waits at the trainer's limit; the patient reports when the lower one has passed it.
class HuDie : public Component {
public:
    Ref<Canvas> canvas;
    Ref<SteroUI> upSteroUI, downSteroUI;
    /// The instruction, hidden between trials, and its last word.
    Node instruction;
    Ref<Text> tipsTop;
    Ref<InValidClick> inValidClick;
    Ref<kit::VerdictSign> verdict;

    /// The report.
    void SpaceKey();
    void OnBtnSmileClick();
    void OnPointerClick() const;

private:
    void OnStarted() override;
    void OnFrame() override;

    void RunClock();
    void BindGamepad();
    void StartTrial();
    bool asksFarther() const { return move_->model == MoveManager::Model::Divergence; }

    Ref<MoveManager> move_;
    kit::TrialKinds kinds_;
    bool isStart_ = false;
    kit::Score score_;
};

}  // namespace orvanta::farther_closer
