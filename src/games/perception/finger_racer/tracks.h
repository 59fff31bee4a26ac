#pragma once

#include <optional>
#include <string>

#include "course.h"
#include "engine/render/bitmap.h"
#include "games/kit/level_file.h"

namespace orvanta::finger_racer {

/// A row of the level file: the road's width, its checkpoints, whether it loops, and the points of its middle line, all
/// on its picture.
Course ReadCourse(kit::LevelRow& row);
/// The ten tracks, in the order in which they are driven.
extern const kit::LevelFile<Course> kTracks;

/// The picture that draws the road of the track of that index, from 0: "track_01" and on. A file holds no more tracks
/// than the bundle has pictures for.
std::string TrackPicture(int index);

/// Why the car cannot be driven along a track on its picture, or nothing: the middle of the road, from the start to
/// the finish, lies on the picture's road, or the car would stand on the grass at the start or have to leave the road
/// for a checkpoint.
std::optional<std::string> OffItsPicture(const Course& course, const Bitmap& picture);

}  // namespace orvanta::finger_racer
