#pragma once

#include <array>

#include "catch_rules.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::FengKuangXuanZhuan {

using colour_wheel::CatchRules;

/// Coloured balls fall one at a time onto a wheel of coloured segments; a tap on a segment turns it to the top.
/// A ball caught by its own colour scores 2, any other takes 1, and each catch makes the next ball fall faster.
/// The run ends after 180 s or when the score would fall below 0.
class GameController : public Component {
public:
    static constexpr int kGameTime = 180;
    /// Canvas units to a world unit: the camera shows 10 units over 1080.
    static constexpr float kUnit = 108;

    Ref<Canvas> canvas;
    /// Ball templates, one per colour, named as their segment plus "Ball"; and the previews at the same index.
    std::array<Template, colour_wheel::kSegments> Balls;
    std::array<Node, colour_wheel::kSegments> NextBalls;
    /// Where the balls are made.
    Node balls;
    /// The wheel: its children "Segment<i>" point at 90 + 90 i degrees.
    Node wheel;
    /// Where balls are made, and the height of the wheel's top, where they land; in the canvas.
    Vec2 SpawnPoint;
    float landY = 0;
    Ref<AudioSource> bg;

    int GetScore() const { return rules_.score; }
    float speed() const { return rules_.speed; }
    bool isOver() const { return isOver_; }
    Node ball() const { return ball_; }
    /// The segment now at the top.
    int Facing() const;
    /// A tap on the wheel at `screenPoint` turns the segment there to the top.
    void ClickAt(Vec2 screenPoint);
    void CliCkRotate(float z) { armRotate_ = z; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void InitBalls();
    void UpdateNextBall(int index);
    void Land();
    /// Ends the run: its time ran out, or a wrong catch would take the score below 0.
    void GameOver(kit::Outcome outcome);

    CatchRules rules_;
    kit::Play play_;
    float armRotate_ = 0;
    Node ball_;
    float ballSpeed_ = 0;
    bool isOver_ = false;
};

}  // namespace orvanta::FengKuangXuanZhuan
