#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace orvanta::kit {

/// The sound of a right or a wrong answer.
void PlayVerdict(bool right);

/// The sizes of a verdict mark: its white rim, the coloured disc in that, and the tick or cross on the disc.
struct MarkSizes {
    float rim, disc, mark;
};
/// A tick on a green disc, or a cross on a red one, in a white rim; returns the rim.
Node VerdictMark(Node parent, std::string name, bool right, MarkSizes sizes);

// What floats up is drawn over the game for both eyes, in every stage, and goes by itself.

/// The sound of a right or a wrong answer, and a tick or a cross that floats up from an object, or from beside it where
/// it would pass over a control there. For a sign that stays in one place, see `VerdictSign`.
void ShowVerdict(Node at, bool right);
/// A short text, such as "+10", that floats up from an object.
void ShowPoints(Node at, const std::string& text);

/// The object swells and settles again.
void Pulse(Node node);
/// The object wags, as if to say no.
void Wag(Node node);
/// The object jolts sideways and back, from where it stands. `jolt` holds it: one asked for while it runs is passed
/// over, so that quick taps do not walk the object away.
void Jolt(Node node, Tween& jolt);

}  // namespace orvanta::kit
