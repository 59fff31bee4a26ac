/*
 * Turns a row of points into a flat band of triangles that faces the view. A line passes its own
 * points, a trail its object's place and the marks left behind it, and both end in `EmitBand`.
 * That drops points that give no direction, measures the way, and gathers pieces, bends and ends
 * in one `BandShape` for the draw list. A trail's marks age and grow in its late frame; drawing
 * only reads them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr float kArcStep = 15 * kDegToRad;

/// The triangles of a band: a quad for each straight piece, and fans for the bends and ends.
class BandShape {
public:
    /// A cut across the band. `along` is 0 at the band's start and 1 at its end.
    struct Cut {
        Vec3 center;
        float along;
        float radius;
        Color color;
    };

    void AddPiece(const Cut& from, const Cut& to, Vec3 side) {
        const uint32_t a = Add(from, -side, 0), b = Add(from, side, 1), c = Add(to, side, 1), d = Add(to, -side, 0);
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// Sweeps from the direction `start` towards `quarter`, which is at right angles to it.
    void AddFan(const Cut& cut, Vec3 start, Vec3 quarter, float radians) {
        // Rounded up, so no step exceeds 15 degrees: a bend of 40 takes 3 steps of 13.3. A
        // straight joint takes none and adds no triangle.
        const int steps = CeilToInt(radians / kArcStep);
        const uint32_t center = Add(cut, Vec3{0}, 0.5f);
        Add(cut, start, 1);
        for (int step = 1; step <= steps; ++step) {
            const float angle = radians * step / steps;
            const uint32_t rim = Add(cut, start * std::cos(angle) + quarter * std::sin(angle), 1);
            // `rim - 1` is the rim vertex before, so nothing else may be added between `start` and
            // the last step.
            indices.insert(indices.end(), {center, rim - 1, rim});
        }
    }

    /// Fills the gap on the outer side of a bend.
    void AddBend(const Cut& cut, Vec3 sideBefore, Vec3 sideAfter, Vec3 aheadBefore) {
        // Positive when the band turns away from `sideBefore`, which is then the outer side.
        // Heading right with its side up, a band that turns down has its new side pointing right:
        // sine 1, a fan of 90 degrees from up to right.
        const float sine = glm::dot(sideAfter, aheadBefore);
        const float radians = std::atan2(std::abs(sine), glm::dot(sideBefore, sideAfter));
        AddFan(cut, sine > 0 ? sideBefore : -sideBefore, aheadBefore, radians);
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

private:
    uint32_t Add(const Cut& cut, Vec3 direction, float across) {
        const Vec2 uv{cut.along, across};
        vertices.push_back({cut.center + direction * cut.radius, uv, cut.color, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
};

}  // namespace

void BandRenderer::EmitBand(DrawList& list, std::vector<Vec3> points) const {
    const Vec3 view = list.viewAxes[2];
    const auto sideOf = [view](Vec3 from, Vec3 to) { return Normalized(glm::cross(view, to - from)); };
    // Neighbours that coincide, or lie one behind the other as seen, have no side to widen
    // towards. Two points that remain differ, so the whole length divided by below is not 0.
    points.erase(std::ranges::unique(points, [&](Vec3 a, Vec3 b) { return sideOf(a, b) == Vec3{0}; }).begin(),
                 points.end());
    if (points.size() < 2) return;

    std::vector<float> distances{0};
    for (size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    const auto cutAt = [&](size_t i) {
        const float along = distances[i] / distances.back();
        return BandShape::Cut{points[i], along, Lerp(startWidth, endWidth, along) / 2,
                              Lerp(startColor, endColor, along)};
    };

    BandShape shape;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 side = sideOf(points[i - 1], points[i]), ahead = glm::cross(side, view);
        shape.AddPiece(cutAt(i - 1), cutAt(i), side);
        // From one side backwards around to the other; the last point's fan sweeps ahead instead.
        if (i == 1 && roundEnds) shape.AddFan(cutAt(0), side, -ahead, kPi);
        if (i + 1 < points.size())
            shape.AddBend(cutAt(i), side, sideOf(points[i], points[i + 1]), ahead);
        else if (roundEnds)
            shape.AddFan(cutAt(i), side, ahead, kPi);
    }
    list.AddTriangles(shape.vertices, shape.indices, {nullptr, material.get()});
}

void LineRenderer::Emit(DrawList& list) {
    std::vector<Vec3> world = points;
    if (!worldSpace)
        for (Vec3& point : world) point = node().ToWorld(point);
    // The closing joint gets the two ends, not a bend.
    if (loop && !world.empty()) world.push_back(world.front());
    EmitBand(list, std::move(world));
}

void TrailRenderer::OnLateFrame() {
    for (Mark& mark : marks_) mark.age += Time::delta();
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > seconds; });
    const Vec3 here = node().position();
    // At rest, a lone new mark coincides with the object, and `EmitBand` draws nothing.
    if (emitting && (marks_.empty() || glm::distance(marks_.back().position, here) >= spacing))
        marks_.push_back({here, 0});
}

void TrailRenderer::Emit(DrawList& list) {
    std::vector<Vec3> points;
    if (emitting) points.push_back(node().position());
    // Newest first, so that the band's end lies at the oldest mark.
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
    EmitBand(list, std::move(points));
}

}  // namespace orvanta
