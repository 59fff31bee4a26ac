#pragma once

#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "games/kit/score.h"

namespace orvanta::kit {

/// The controller of a simultaneous-vision game whose answers drive the contrast trainer.
class SimultaneousGame : public Component {
public:
    Ref<Canvas> canvas;

    int score() const { return score_.points(); }

protected:
    /// Applies the stage, shows the frame with time, score and contrast, and lets the contrast decay while no answer
    /// comes.
    void BeginSimultaneous();
    /// The score never falls below 0.
    void ScoreAdd(int points);

private:
    void OnLateFrame() override { QZController::SetOffsetString0(); }

    Score score_{Score::Floor::Zero};
};

/// A sprite for one eye, or for both.
SpriteRenderer& EyeSprite(Node node, Asset<Sprite> sprite, SteroSide side, int order = 0);

/// A setting for the coloured ground: faint and for both eyes, so that it helps them to fuse and hides nothing. Leave
/// its sky transparent.
void FaintBackdrop(Node parent, Asset<Sprite> sprite);

/// A picture that swells with a sound and is gone after a second.
void ShowBurst(Vec2 at, Asset<Sprite> sprite, SteroSide side, const Asset<AudioClip>& sound);

}  // namespace orvanta::kit
