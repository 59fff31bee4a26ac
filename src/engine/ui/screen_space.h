#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace orvanta {

class Camera;

// Screen points are pixels from the bottom left. Each function finds the camera by itself.

/// The camera through which an object is seen: its canvas's, or off a canvas the main one. Null on an overlay canvas,
/// whose world positions are screen points.
Camera* CameraOf(Node node);

/// Where the line of sight through a screen point meets the object's plane, in the object's own space, whose origin is
/// the pivot.
Vec2 ScreenToLocal(Node node, Vec2 screenPoint);
Vec2 LocalToScreen(Node node, Vec2 localPoint = {});

/// The screen pixels around the object's rectangle, or around another rectangle in its space.
Rect ScreenRect(Node node);
Rect ScreenRect(Node node, const Rect& local);
bool ContainsScreenPoint(Node node, Vec2 screenPoint);
/// Without a size when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);

/// The line of sight through a screen point; the camera is null for an overlay.
Ray SightRay(const Camera* camera, Vec2 screenPoint);
/// Where a ray meets the object's plane, in the object's own space; nothing when it passes by.
std::optional<Vec2> PlanePoint(Node node, const Ray& ray);

}  // namespace orvanta
