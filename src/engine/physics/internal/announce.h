#pragma once

#include "engine/physics/internal/pairs.h"

namespace orvanta::physics {

enum class Moment { Enter, Stay, Exit };

/// Tells both sides of a pair. An enter or stay is dropped when an earlier handler has switched either collider off.
void Announce(Pair& pair, Moment moment);

}  // namespace orvanta::physics
