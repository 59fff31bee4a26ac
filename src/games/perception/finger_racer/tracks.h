#pragma once

#include "course.h"
#include "games/kit/level_file.h"

namespace orvanta::finger_racer {

/// The ten tracks, in the order in which they are driven.
extern const kit::LevelFile<Course> kTracks;

}  // namespace orvanta::finger_racer
