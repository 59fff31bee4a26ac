#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "racer.h"

namespace orvanta::finger_racer {
namespace {

/// How far ahead along the road the finger leads the car, and how long each stretch takes.
constexpr float kLead = 90, kStretchSeconds = 0.25f;

/// Leads the car along the middle of the road, a short stretch at a time, as a careful child would: it finds where
/// along the road the car stands, between the checkpoint that it passed last and the next, and draws the finger from
/// the car to a point a little further on.
std::optional<kit::BotMove> NextMove() {
    const auto* track = World::Find<UIManger>();
    if (!track || !track->gameStart || !track->saiche) return std::nullopt;
    const Course::Line& line = track->line();
    const std::vector<float> checkpoints = track->course.CheckpointDistances(line);
    const int passed = track->course.checkpoints - static_cast<int>(track->saiche->dots.size());
    const float from = passed == 0 ? 0 : checkpoints[passed - 1] - kLead;
    const float to = checkpoints[std::min(passed, track->course.checkpoints - 1)] + kLead;
    const Vec2 car{track->target.localPosition()};
    float along = from, nearest = 1e9f;
    for (size_t i = line.IndexAt(from); i < line.at.size() && line.along[i] <= to; ++i)
        if (const float distance = glm::distance(line.at[i], car); distance < nearest) {
            nearest = distance;
            along = line.along[i];
        }
    const Node road = track->target.parent();
    kit::BotMove move = kit::BotMove::Drag(LocalToScreen(road, car), LocalToScreen(road, line.PointAt(along + kLead)));
    move.seconds = kStretchSeconds;
    return move;
}

const kit::RegisterBot kBot("finger_racer", NextMove);

}  // namespace
}  // namespace orvanta::finger_racer
