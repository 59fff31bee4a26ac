#pragma once

#include "games/kit/countdown.h"
#include "games/kit/game.h"

/// What the visual-stimulation games share: they draw with a camera of their own, over gratings.
namespace orvanta::kit {

/// What such a camera shows at least, to either side of the origin and above and below it, in world units.
inline constexpr Vec2 kOwnCameraHalfView{9.6f, 5.4f};

/// Makes a camera that shows at least 19.2 x 10.8 world units around the origin, and plays the music on it.
Camera& AddOwnCamera(Node root, Asset<AudioClip> tune);
/// A canvas in the plane z = 0 of such a camera; 100 of its units make one of the world.
Node OwnCanvas(Node root, Camera& camera, int order = 100);
/// Puts the stereo rig aside, shows the frame with a score of 0 and lets training time count.
void BeginStimulation();

}  // namespace orvanta::kit
