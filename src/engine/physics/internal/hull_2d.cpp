/*
 * Tests flat shapes for touch, containment and ray hits by treating each as a set of convex
 * pieces. `Cut` makes the pieces in the shape's own frame, and `Place` carries a copy of them into
 * the world and derives bounds and thickness. The tests read what `Place` left, so a new shape
 * counts only after the next one. Touching goes through Box2D's distance query, rays through
 * short-lived Box2D shapes. Triangles and quadrilaterals run counter-clockwise throughout, because
 * areas and normals depend on it.
 */
#include "engine/physics/internal/hull_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace orvanta::physics {
namespace {

using Piece = Hull2D::Piece;
using Corners = std::array<b2Vec2, 4>;

// Positive when `b` points to the left of `a`, that is, counter-clockwise from it.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Negative for a clockwise outline.
float Area(std::span<const Vec2> outline) {
    // Adds up a fan of triangles around the first corner; a square of side 1 gives (1 + 1) / 2 =
    // 1. Fewer than three points give 0.
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

Piece Box(Vec2 half) { return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}, 4}; }

Piece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

// Half sizes (1, 3) give radius 1 and `end` (0, 2): a box of half size (1, 2) and circles at y = 2
// and y = -2. With equal sides one circle is enough.
std::vector<Piece> Capsule(Vec2 half) {
    const float radius = std::min(half.x, half.y);
    const Vec2 end = half - radius;
    if (end == Vec2{}) return {Circle({}, radius)};
    return {Box(glm::mix(Vec2{radius}, end, glm::greaterThan(end, Vec2{}))), Circle(end, radius), Circle(-end, radius)};
}

// The last point is not joined to the first, and fewer than two points give no line.
std::vector<Piece> Lines(const std::vector<Vec2>& points) {
    std::vector<Piece> lines;
    for (size_t i = 1; i < points.size(); ++i) lines.push_back({{points[i - 1], points[i]}, 2});
    return lines;
}

/// Clips one ear after another: a convex corner whose triangle holds no other point.
std::vector<Piece> Triangles(std::vector<Vec2> outline) {
    // The ear test below takes a left turn for a convex corner, which holds only
    // counter-clockwise.
    if (Area(outline) < 0) std::ranges::reverse(outline);
    std::vector<Piece> triangles;
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        // Corners of the ear are left out by value, so a repeated point doesn't block it. A point
        // on the border does.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // A corner that turns right can't be an ear. If a whole round finds none, the loop ends
        // with the triangles made so far.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(outline, inside))) {
            ++i;
            continue;
        }
        // A straight or doubled corner has turn 0 and is dropped without a triangle.
        if (turn > 0) triangles.push_back({{a, b, c}, 3});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        // Cutting an ear can turn earlier corners into ears, so the search starts over.
        i = 0;
    }
    return triangles;
}

float Thickness(const Piece& piece) {
    if (piece.count < 3) return 2 * piece.radius;
    const float longest =
        std::max(glm::distance(piece.points[0], piece.points[1]), glm::distance(piece.points[1], piece.points[2]));
    // For a rectangle this is the shorter side: 4 by 1 gives 4 / 4 = 1. A triangle gets half its
    // height above the longer of its first two sides.
    return longest > 0 ? Area(std::span(piece.points).first(piece.count)) / longest : 0;
}

Corners CornersOf(const Piece& piece, Vec2 shift = {}) {
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i].Set(piece.points[i].x + shift.x, piece.points[i].y + shift.y);
    return corners;
}

b2Transform Identity() { return {b2Vec2_zero, b2Rot(0)}; }

float Distance(const Piece& a, Vec2 shift, const Piece& b) {
    // Measured near the origin, where floats are finest.
    const Corners cornersA = CornersOf(a, shift - b.points[0]), cornersB = CornersOf(b, -b.points[0]);
    // With `useRadii` the radii are already taken off the result, which is 0 for an overlap and
    // not negative.
    b2DistanceInput input{.transformA = Identity(), .transformB = Identity(), .useRadii = true};
    input.proxyA.Set(cornersA.data(), a.count, a.radius);
    input.proxyB.Set(cornersB.data(), b.count, b.radius);
    // Must be zeroed, as Box2D would read a count left in it as a simplex to start from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

/// Filled in by hand, because `b2PolygonShape::Set` aborts on a sliver.
b2PolygonShape PolygonOf(const Piece& piece) {
    const Corners corners = CornersOf(piece);
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = corners[i];
        // Points outward only for a counter-clockwise outline: the bottom edge (1, 0) gives (0,
        // -1).
        polygon.m_normals[i] = b2Cross(corners[(i + 1) % piece.count] - corners[i], 1.f);
        polygon.m_normals[i].Normalize();
        // The mean of the corners is the true centroid for triangles and parallelograms, and no
        // other polygons arise here.
        polygon.m_centroid += 1.f / static_cast<float>(piece.count) * corners[i];
    }
    return polygon;
}

}  // namespace

// The shape lives on the stack and is gone after the call, so `use` must not keep a reference. For
// a piece that is too small, `use` isn't called at all.
void Hull2D::Piece::AsShape(const std::function<void(const b2Shape&)>& use) const {
    constexpr float kLeastArea = 1e-5f;
    const Corners corners = CornersOf(*this);
    if (count == 1 && radius > 0) {
        b2CircleShape circle;
        circle.m_p = corners[0];
        circle.m_radius = radius;
        use(circle);
    } else if (count == 2 && glm::distance(points[0], points[1]) > b2_linearSlop) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[0], corners[1]);
        use(edge);
    } else if (Area(std::span(points).first(count)) > kLeastArea) {
        use(PolygonOf(*this));
    }
}

Hull2D::Hull2D(const Shape2D& shape, const Mat4& matrix) : shape_(shape) {
    Cut();
    Place(matrix);
}

bool Hull2D::Reshape(const Collider& collider) {
    const auto adopt = [this](const Shape2D& shape) {
        if (shape == shape_) return false;
        shape_ = shape;
        Cut();
        return true;
    };
    const Shape2D& shape = static_cast<const Collider2D&>(collider);
    const bool sized = shape.kind == Shape2D::Kind::Box || shape.kind == Shape2D::Kind::Capsule;
    // A box or capsule of size zero takes on its node's rectangle. One from (0, 0) to (4, 2) gives
    // size (4, 2) and moves the offset by (2, 1). The result is what gets compared, so a resized
    // node counts as a change.
    if (!sized || shape.size != Vec2{}) return adopt(shape);
    const Rect rect = collider.node().rect();
    return adopt({.kind = shape.kind, .size = rect.size, .offset = shape.offset + rect.center()});
}

void Hull2D::Cut() {
    switch (shape_.kind) {
        case Shape2D::Kind::Box: local_ = {Box(glm::abs(shape_.size) / 2.f)}; break;
        case Shape2D::Kind::Circle: local_ = {Circle({}, std::abs(shape_.radius))}; break;
        case Shape2D::Kind::Capsule: local_ = Capsule(glm::abs(shape_.size) / 2.f); break;
        case Shape2D::Kind::Edge: local_ = Lines(shape_.points); break;
        case Shape2D::Kind::Polygon: local_ = Triangles(shape_.points); break;
    }
}

void Hull2D::Place(const Mat4& matrix) {
    const Vec2 right = matrix[0], up = matrix[1], origin = matrix[3];
    // Circles stay round under uneven scale by following the larger axis: scale (2, 1) turns
    // radius 1 into 2.
    const float scale = std::max(glm::length(right), glm::length(up));
    z_ = matrix[3].z;
    // Without pieces the bounds stay empty and overlap nothing.
    bounds_ = {};
    thickness_ = 0;
    // Starts from the uncut frame each time, so repeated placing doesn't add up.
    placed_ = local_;
    for (Piece& piece : placed_) {
        const auto points = std::span(piece.points).first(piece.count);
        piece.radius *= scale;
        for (Vec2& point : points) {
            point += shape_.offset;
            point = origin + right * point.x + up * point.y;
            // Depth is flattened to 0, so hulls on different planes can still overlap; only
            // `Pierce` uses `z_`.
            bounds_.min = glm::min(bounds_.min, Vec3{point - piece.radius, 0});
            bounds_.max = glm::max(bounds_.max, Vec3{point + piece.radius, 0});
        }
        // A mirroring matrix turns the outline clockwise; this turns it back.
        if (Cross(right, up) < 0) std::ranges::reverse(points);
        // The thickest piece counts, so a sliver left by cutting doesn't make the whole hull seem
        // thin.
        thickness_ = std::max(thickness_, Thickness(piece));
    }
}

bool Hull2D::Touches(const Hull& other, Vec3 shift, float gap) const {
    for (const Piece& own : placed_)
        for (const Piece& theirs : static_cast<const Hull2D&>(other).placed_)
            if (Distance(own, shift, theirs) < gap + kTouch) return true;
    return false;
}

bool Hull2D::Contains(Vec2 point) const {
    const auto holds = [point](const Piece& piece) { return Distance(piece, {}, Circle(point, 0)) < kTouch; };
    return bounds_.Overlaps({{point, 0}, {point, 0}}) && std::ranges::any_of(placed_, holds);
}

std::optional<RayHit> Hull2D::Cast(const Ray& ray, float length) const {
    // Box2D measures hits as fractions of the ray, so the ray is cut to what can reach this hull.
    const Vec3 center = (bounds_.min + bounds_.max) / 2.f;
    const float reach = glm::distance(bounds_.min, bounds_.max) / 2 + b2_linearSlop;
    // How far along the ray it passes closest to the centre. With that at 10 and a reach of 2, a
    // ray of 1000 is cut to 12; a hull well behind gives a negative length.
    const float abreast = glm::dot(center - ray.origin, ray.direction);
    length = std::min(length, abreast + reach);
    if (placed_.empty() || ray.direction == Vec3{} || length <= 0) return {};
    // A ray that starts inside hits nothing.
    if (glm::distance(ray.At(abreast), center) > reach || Contains(ray.origin)) return {};

    const Vec3 end = ray.At(length);
    b2RayCastInput input{{ray.origin.x, ray.origin.y}, {end.x, end.y}, 1};
    std::optional<RayHit> hit;
    for (const Piece& piece : placed_) {
        piece.AsShape([&](const b2Shape& shape) {
            b2RayCastOutput output;
            if (!shape.RayCast(&output, input, Identity(), 0)) return;
            // Later pieces can now only hit at this distance or nearer, so the last hit recorded
            // is the nearest.
            input.maxFraction = output.fraction;
            const float distance = output.fraction * length;
            hit = {.point = ray.At(distance), .normal = {output.normal.x, output.normal.y, 0}, .distance = distance};
        });
    }
    return hit;
}

// Meets the plane of the shape face on. From z = 10 straight down to a shape at z = 2 the distance
// is -8 / -1 = 8, and the normal faces back up.
std::optional<RayHit> Hull2D::Pierce(const Ray& ray) const {
    if (ray.direction.z == 0) return {};
    const float distance = (z_ - ray.origin.z) / ray.direction.z;
    if (distance < 0 || !Contains(ray.At(distance))) return {};
    return RayHit{.point = ray.At(distance), .normal = {0, 0, -glm::sign(ray.direction.z)}, .distance = distance};
}

}  // namespace orvanta::physics
