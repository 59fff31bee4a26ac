#pragma once

#include "games/kit/game.h"

namespace orvanta::Games_tss_005 {

/// A balloon that rises and shrinks away, while pushes of its kind move it about.
class BallAction : public Component {
public:
    enum class MoveType { StopMove, MoveUp, MoveDown, MoveLeft, MoveRight, MoveUpAndDown, MoveLeftAndRight };

    std::vector<Asset<Sprite>> colorBall;
    MoveType status = MoveType::StopMove;

private:
    void OnEnabled() override;
    void OnStarted() override;

    Routine PushOnce(Vec2 impulse);
    Routine Sway(Vec2 there, Vec2 back);
};

}  // namespace orvanta::Games_tss_005
