#pragma once

#include "games/kit/score.h"
#include "games/kit/stimulation.h"

namespace orvanta::balloons {

/// One balloon. It takes a colour by chance, and drifts a little up or down on its way.
class BallAction : public Component {
    void OnEnabled() override;
    Routine Drift();
};

/// Lets balloons in from the left.
class Spawner : public Component {
public:
    Template balloon;
    Rect limitBox;

private:
    void OnFrame() override;

    float cooldown_ = 0;
};

/// The aiming mark, the shots and the score.
class Shooting : public Component {
public:
    Node mark;

private:
    void OnStarted() override;
    void OnFrame() override;
    void SteerByGamepad();
    void Shoot();

    kit::Score score_;
};

}  // namespace orvanta::balloons
