#pragma once

#include "games/kit/disparity_steps.h"
#include "games/kit/random_point.h"
#include "games/kit/score.h"
#include "games/kit/verdict_sign.h"

namespace orvanta::fruit_picking {

/// Of four fruits in random dots, one lies at the depth of the apple above them and the others float nearer.
class LTS_JianShuiGuoManager : public Component {
public:
    static constexpr int kReference = 1, kFirstCandidate = 2, kLayers = 6;

    Ref<Canvas> gameCanvas;
    Ref<kit::RandomPoint> radomPoint;
    Ref<kit::VerdictSign> verdict;

private:
    void OnStarted() override;
    void OnClick(int layer);
    void Randomize();

    kit::DisparitySteps steps_;
    int correctIndex_ = kFirstCandidate;
    kit::Score score_{kit::Score::Floor::Zero};
};

}  // namespace orvanta::fruit_picking
