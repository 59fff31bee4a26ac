#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "player.h"
#include "track.h"

namespace orvanta::lane_runner {

/// The pictures of the track's things, each built at the origin of its node.
/// `groundBefore`: how far the road and the meadow reach back from its start, as they must before a run's first piece,
/// which the camera sees behind the runner.
void BuildSegment(Node node, const Segment& segment, const SegmentKind& kind, float groundBefore = 0);
void BuildObstacle(Node node, const Obstacle& obstacle);
void BuildPickup(Node node, const Pickup& pickup);
/// A cloud of the sky.
void BuildCloud(Node node, int variant);
/// The character's figure, facing along the track, with its accessories, of which only the worn one shows.
Animator& BuildCharacter(Node node, const CharacterInfo& character, int accessory);
/// Shows accessory `used` of the figure and hides the others; -1 hides them all.
void SetupAccessory(Node figure, int used);

/// The icon of a power-up.
const char* IconOf(PowerUp type);

}  // namespace orvanta::lane_runner
