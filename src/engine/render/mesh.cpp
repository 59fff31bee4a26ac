#include "engine/render/mesh.h"

namespace orvanta {
namespace {

constexpr int kSides = 24, kSmallSides = 12;
constexpr int kQuarterSteps = 6, kSmallQuarterSteps = 3;
constexpr float kRadius = 0.5f;

/// A square of side 1, at `distance` from the origin along its normal.
void AddFace(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<uint32_t>(mesh.points.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        mesh.points.push_back({normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

std::shared_ptr<const Mesh> Square(Vec3 normal, Vec3 up) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, normal, up, 0);
    return mesh;
}

/// A point of a round body's outline: x is the distance from its axis.
struct Ring {
    Vec2 place;
    Vec2 normal;
};

/// Turns an outline, given from the bottom up, about the y axis.
std::shared_ptr<const Mesh> Turned(const std::vector<Ring>& outline, int sides = kSides) {
    auto mesh = std::make_shared<Mesh>();
    for (size_t row = 0; row < outline.size(); ++row) {
        const Ring& ring = outline[row];
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / static_cast<float>(sides);
            // The seam lies at the back.
            const Vec2 out = Heading(90 + 360 * u);
            const auto turn = [out](Vec2 flat) { return Vec3{flat.x * out.x, flat.y, flat.x * out.y}; };
            const float v =
                (ring.place.y - outline.front().place.y) / (outline.back().place.y - outline.front().place.y);
            mesh->points.push_back({turn(ring.place), turn(ring.normal), {u, v}});

            if (row == 0 || side == 0 || ring.place == outline[row - 1].place) continue;
            const auto here = static_cast<uint32_t>(mesh->points.size() - 1), below = here - sides - 1;
            // Next to the axis, a ring is a single point, and one of the two triangles of each step has no area.
            if (ring.place.x > 0) mesh->indices.insert(mesh->indices.end(), {below - 1, here - 1, here});
            if (outline[row - 1].place.x > 0) mesh->indices.insert(mesh->indices.end(), {below - 1, here, below});
        }
    }
    return mesh;
}

/// Two half spheres, whose centres lie `gap` apart.
std::vector<Ring> RoundOutline(float gap, int quarterSteps = kQuarterSteps) {
    std::vector<Ring> outline;
    for (const int half : {-1, 1}) {
        for (int step = 0; step <= quarterSteps; ++step) {
            const Vec2 normal =
                Heading(90.f * static_cast<float>(step) / static_cast<float>(quarterSteps) - (half < 0 ? 90 : 0));
            outline.push_back({normal * kRadius + Vec2{0, half * gap / 2}, normal});
        }
    }
    return outline;
}

/// A body with a flat bottom and a straight side.
std::vector<Ring> StraightOutline(float topRadius) {
    const Vec2 down{0, -1}, up{0, 1}, side = Normalized(Vec2{1, kRadius - topRadius});
    const Vec2 foot{kRadius, -0.5f}, rim{topRadius, 0.5f};
    return {{{0, -0.5f}, down}, {foot, down}, {foot, side}, {rim, side}, {rim, up}, {{0, 0.5f}, up}};
}

}  // namespace

namespace primitives {

std::shared_ptr<const Mesh> Cube() {
    static const auto cube = [] {
        auto mesh = std::make_shared<Mesh>();
        for (const float sign : {-1.f, 1.f}) {
            AddFace(*mesh, {sign, 0, 0}, {0, 1, 0}, 0.5f);
            AddFace(*mesh, {0, sign, 0}, {0, 0, 1}, 0.5f);
            AddFace(*mesh, {0, 0, sign}, {0, 1, 0}, 0.5f);
        }
        return mesh;
    }();
    return cube;
}

std::shared_ptr<const Mesh> Sphere() {
    static const auto mesh = Turned(RoundOutline(0));
    return mesh;
}

std::shared_ptr<const Mesh> SmallSphere() {
    static const auto mesh = Turned(RoundOutline(0, kSmallQuarterSteps), kSmallSides);
    return mesh;
}

std::shared_ptr<const Mesh> Capsule() {
    static const auto mesh = Turned(RoundOutline(1));
    return mesh;
}

std::shared_ptr<const Mesh> Cylinder() {
    static const auto mesh = Turned(StraightOutline(kRadius));
    return mesh;
}

std::shared_ptr<const Mesh> ThinCylinder() {
    static const auto mesh = Turned(StraightOutline(kRadius), kSmallSides);
    return mesh;
}

std::shared_ptr<const Mesh> Cone() {
    static const auto mesh = Turned(StraightOutline(0));
    return mesh;
}

std::shared_ptr<const Mesh> CoarseCone() {
    static const auto mesh = Turned(StraightOutline(0), kSmallSides);
    return mesh;
}

std::shared_ptr<const Mesh> Quad() {
    static const auto mesh = Square({0, 0, -1}, {0, 1, 0});
    return mesh;
}

std::shared_ptr<const Mesh> Plane() {
    static const auto mesh = Square({0, 1, 0}, {0, 0, 1});
    return mesh;
}

std::shared_ptr<const Mesh> RoundedBox(Vec3 size, float radius) {
    // Each face is a grid over the box's face, whose points are pulled onto the rounded surface: the flat middle stays,
    // and the strips by the edges bend by equal steps of angle, half of each edge on either side.
    constexpr int kBendSteps = 2;
    const Vec3 half = size / 2.f;
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - radius;
    const auto stops = [&](float innerHalf) {
        std::vector<float> along;
        for (int step = kBendSteps; step > 0; --step)
            along.push_back(-innerHalf - radius * std::tan(glm::radians(45.f * step / kBendSteps)));
        along.push_back(-innerHalf);
        for (int i = static_cast<int>(along.size()) - 1; i >= 0; --i) along.push_back(-along[i]);
        return along;
    };
    auto mesh = std::make_shared<Mesh>();
    for (const float sign : {-1.f, 1.f})
        for (const auto& [normal, up] :
             {std::pair{Vec3{sign, 0, 0}, Vec3{0, 1, 0}}, std::pair{Vec3{0, sign, 0}, Vec3{0, 0, 1}},
              std::pair{Vec3{0, 0, sign}, Vec3{0, 1, 0}}}) {
            const Vec3 right = glm::cross(normal, up);
            const std::vector<float> across = stops(glm::dot(glm::abs(right), inner));
            const std::vector<float> upward = stops(glm::dot(glm::abs(up), inner));
            const auto columns = static_cast<uint32_t>(upward.size()),
                       first = static_cast<uint32_t>(mesh->points.size());
            for (size_t a = 0; a < across.size(); ++a)
                for (size_t b = 0; b < upward.size(); ++b) {
                    const Vec3 onBox = normal * glm::dot(glm::abs(normal), half) + right * across[a] + up * upward[b];
                    const Vec3 core = glm::clamp(onBox, -inner, inner);
                    const Vec3 out = onBox == core ? normal : Normalized(onBox - core);
                    const Vec2 uv{a / (across.size() - 1.f), b / (upward.size() - 1.f)};
                    mesh->points.push_back({core + out * radius, out, uv});
                    if (a == 0 || b == 0) continue;
                    const auto here = first + static_cast<uint32_t>(a * columns + b), left = here - columns;
                    mesh->indices.insert(mesh->indices.end(), {left - 1, left, here, left - 1, here, here - 1});
                }
        }
    return mesh;
}

}  // namespace primitives
}  // namespace orvanta
