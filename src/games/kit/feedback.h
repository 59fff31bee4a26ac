#pragma once

#include <string>

#include "engine/scene/node.h"

namespace orvanta::kit {

// What floats up is drawn over the game for both eyes, in every stage, and goes by itself.

/// The sound of a right or a wrong answer, and a tick or a cross that floats up from an object.
void ShowVerdict(Node at, bool right);
/// A short text, such as "+10", that floats up from an object.
void ShowPoints(Node at, const std::string& text);

/// The object swells and settles again.
void Pulse(Node node);
/// The object wags, as if to say no.
void Wag(Node node);

}  // namespace orvanta::kit
