#pragma once

#include "games/kit/fusion_trials.h"
#include "games/kit/score.h"
#include "games/kit/verdict_sign.h"

namespace orvanta::feed_the_puppy {

/// The trainer carries the puppy to a limit. One food lies there and the other half way; the patient picks the first.
class WeiXiaoGou : public Component {
public:
    Ref<Canvas> canvas;
    Node Up, Down, Dog;
    Ref<Text> textTips;
    Ref<kit::VerdictSign> verdict;

    void OnClick(Node food);
    void OnBtnSimleClick();

private:
    void OnStarted() override;
    void OnFrame() override;
    /// Sets up a trial.
    void Init();

    Ref<MoveManager> move_;
    kit::TrialKinds kinds_;
    Node rightFood_;
    kit::Score score_;
};

}  // namespace orvanta::feed_the_puppy
