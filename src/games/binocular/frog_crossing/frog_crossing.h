#pragma once

#include "games/kit/arrows.h"
#include "games/kit/disparity_steps.h"
#include "games/kit/score.h"
#include "leaves.h"

namespace orvanta::frog_crossing {

/// The frog, its lives and its crossings.
class WaterCon : public Component {
public:
    Node frog;

    void Hop(kit::Direction direction);
    int lives() const { return lives_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void NewFrog();
    void Land();
    void Cross();
    void LoseLife();
    void ShowLives() const;

    kit::DisparitySteps steps_;
    /// 0 is the near bank.
    int row_ = 0;
    /// What carries the frog between the banks.
    Ref<LotusInfo> leaf_;
    int lives_ = 10;
    kit::Score score_;
    int crossingsInARow_ = 0;
};

}  // namespace orvanta::frog_crossing
