/*
 * Edits the point list of the LineRenderer on the same node, which it looks up at each call and of
 * which it keeps no copy.
 */
#include "dot_line.h"

#include "stereo/stereo_controller.h"

namespace orvanta::kit {
namespace {

// `CurrentCamera` must be set before the pointer draws.
Vec3 SurfacePoint(Vec2 screenPoint) { return {SteroController::CurrentCamera->ScreenToPlane(screenPoint), 0}; }

}  // namespace

void DotLine::Begin(Vec2 screenPoint) { line().points = {SurfacePoint(screenPoint)}; }

void DotLine::To(Vec2 screenPoint) {
    const Vec3 point = SurfacePoint(screenPoint);
    auto& points = line().points;
    // Measured from the last point kept, not the last pointer position, so that small moves add
    // up. An empty line takes its first point whatever the step.
    if (points.empty() || step == 0 || glm::distance(point, points.back()) > step) points.push_back(point);
}

void DotLine::Join(std::vector<Vec3> points) { line().points = std::move(points); }

void DotLine::Clear() { line().points.clear(); }

const std::vector<Vec3>& DotLine::points() const { return line().points; }

}  // namespace orvanta::kit
