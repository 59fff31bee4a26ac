#include "games/kit/rope.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orvanta::kit {
namespace {

/// Passes over the links in each small step: enough that a hanging rope stretches by under a hundredth.
constexpr int kLinkPasses = 2;
/// No point moves faster, so that a sudden jerk of an anchor cannot fling a rope apart.
constexpr float kTopSpeed = 40;
/// The least weight of a push, so that a segment held at one end is not flung by the other.
constexpr float kLeastShare = 0.5f;
/// Share of the sideways speed that a point lying on the floor keeps each second.
constexpr float kFloorGrip = 8;

/// The parameters, along each segment from 0 to 1, of the points where two segments come nearest.
std::pair<float, float> Nearest(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float kTiny = 1e-12f;
    if (a <= kTiny && e <= kTiny) return {0.f, 0.f};
    if (a <= kTiny) return {0.f, std::clamp(f / e, 0.f, 1.f)};
    const float c = glm::dot(d1, r);
    if (e <= kTiny) return {std::clamp(-c / a, 0.f, 1.f), 0.f};
    const float b = glm::dot(d1, d2), denom = a * e - b * b;
    float s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
    float t = (b * s + f) / e;
    if (t < 0) {
        t = 0, s = std::clamp(-c / a, 0.f, 1.f);
    } else if (t > 1) {
        t = 1, s = std::clamp((b - c) / a, 0.f, 1.f);
    }
    return {s, t};
}

struct Box {
    Vec3 low, high;
};

}  // namespace

int Ropes::Add(Vec3 from, Vec3 to, float length, int segments) {
    Rope rope;
    segments = std::max(segments, 1);
    // Laid as it will hang: a parabola down the pull of gravity, whose sag gives about the rope's length.
    const float span = glm::distance(from, to);
    const float sag = length > span ? std::sqrt(3 * span * (length - span) / 8) : 0;
    const Vec3 down = Normalized(settings_.gravity);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        rope.points.push_back(glm::mix(from, to, t) + down * (4 * sag * t * (1 - t)));
    }
    rope.velocities.assign(rope.points.size(), Vec3{0});
    rope.from = rope.lastFrom = from;
    rope.to = rope.lastTo = to;
    rope.link = length / static_cast<float>(segments);
    ropes_.push_back(std::move(rope));
    return count() - 1;
}

void Ropes::MoveAnchors(int rope, Vec3 from, Vec3 to) {
    ropes_[rope].from = from;
    ropes_[rope].to = to;
}

void Ropes::SetLength(int rope, float length) {
    ropes_[rope].link = length / static_cast<float>(ropes_[rope].points.size() - 1);
}

void Ropes::Clear() {
    ropes_.clear();
    contacts_.clear();
}

float Ropes::Gap(Piece a, Piece b) const {
    const auto& p = ropes_[a.rope].points;
    const auto& q = ropes_[b.rope].points;
    const auto [s, t] = Nearest(p[a.segment], p[a.segment + 1], q[b.segment], q[b.segment + 1]);
    return glm::distance(glm::mix(p[a.segment], p[a.segment + 1], s), glm::mix(q[b.segment], q[b.segment + 1], t)) -
           2 * settings_.radius;
}

bool Ropes::Reported(const Contact& pair) const {
    if (pair.a.rope != pair.b.rope) return true;
    // Along one rope, only segments so far apart that the rope between them could not make them touch.
    const int between = pair.b.segment - pair.a.segment - 1;
    return between >= kNearAlongRope &&
           static_cast<float>(between) * ropes_[pair.a.rope].link > 2 * settings_.radius + kPartGap;
}

std::vector<Ropes::Contact> Ropes::Candidates(float reach) const {
    struct Entry {
        Piece part;
        Box box;
    };
    std::vector<Entry> entries;
    for (int r = 0; r < count(); ++r) {
        const auto& points = ropes_[r].points;
        for (int s = 0; s + 1 < static_cast<int>(points.size()); ++s)
            entries.push_back(
                {{r, s}, {glm::min(points[s], points[s + 1]) - reach, glm::max(points[s], points[s + 1]) + reach}});
    }
    std::ranges::sort(entries, {}, [](const Entry& e) { return e.box.low.x; });
    std::vector<Contact> pairs;
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size() && entries[j].box.low.x <= entries[i].box.high.x; ++j) {
            const Box &a = entries[i].box, &b = entries[j].box;
            if (a.low.y > b.high.y || b.low.y > a.high.y || a.low.z > b.high.z || b.low.z > a.high.z) continue;
            Contact pair{std::min(entries[i].part, entries[j].part), std::max(entries[i].part, entries[j].part)};
            if (Reported(pair)) pairs.push_back(pair);
        }
    std::ranges::sort(pairs);
    return pairs;
}

void Ropes::Push(const Contact& pair) {
    auto& p = ropes_[pair.a.rope].points;
    auto& q = ropes_[pair.b.rope].points;
    const int i = pair.a.segment, j = pair.b.segment;
    const auto [s, t] = Nearest(p[i], p[i + 1], q[j], q[j + 1]);
    Vec3 apart = glm::mix(p[i], p[i + 1], s) - glm::mix(q[j], q[j + 1], t);
    const float distance = glm::length(apart), wanted = 2 * settings_.radius;
    if (distance >= wanted) return;
    if (distance > 1e-6f) {
        apart /= distance;
    } else {
        // Lying exactly on one another: apart across both, or else towards the viewer.
        const Vec3 across = glm::cross(p[i + 1] - p[i], q[j + 1] - q[j]);
        apart = glm::length(across) > 1e-9f ? glm::normalize(across) : Vec3{0, 0, -1};
    }
    // The end points of each rope stay with their anchors.
    auto weight = [](const std::vector<Vec3>& points, int index) {
        return index == 0 || index + 1 == static_cast<int>(points.size()) ? 0.f : 1.f;
    };
    const float w[] = {weight(p, i), weight(p, i + 1), weight(q, j), weight(q, j + 1)};
    const float share[] = {1 - s, s, 1 - t, t};
    float sum = 0;
    for (int k = 0; k < 4; ++k) sum += w[k] * share[k] * share[k];
    if (sum <= 0) return;
    // Where only a far end of a segment can move, the push is shared out but never grows beyond the overlap.
    const float lambda = (wanted - distance) / std::max(sum, kLeastShare);
    p[i] += apart * (lambda * w[0] * share[0]);
    p[i + 1] += apart * (lambda * w[1] * share[1]);
    q[j] -= apart * (lambda * w[2] * share[2]);
    q[j + 1] -= apart * (lambda * w[3] * share[3]);
}

std::vector<Ropes::Event> Ropes::Step(float seconds) {
    const int substeps = std::max(settings_.substeps, 1);
    const float h = seconds / static_cast<float>(substeps);
    // Every segment that can come within touching reach during the step.
    float fastest = 0;
    for (const Rope& rope : ropes_) {
        for (const Vec3& v : rope.velocities) fastest = std::max(fastest, glm::length(v));
        fastest = std::max({fastest, glm::distance(rope.from, rope.lastFrom) / std::max(seconds, 1e-6f),
                            glm::distance(rope.to, rope.lastTo) / std::max(seconds, 1e-6f)});
    }
    const float reach = settings_.radius + kPartGap + (fastest + glm::length(settings_.gravity) * seconds) * seconds;
    const std::vector<Contact> candidates = Candidates(reach);

    std::vector<std::vector<Vec3>> before(ropes_.size());
    for (int k = 1; k <= substeps; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(substeps);
        const float keep = std::exp(-settings_.damping * h);
        for (size_t r = 0; r < ropes_.size(); ++r) {
            Rope& rope = ropes_[r];
            before[r] = rope.points;
            for (size_t i = 1; i + 1 < rope.points.size(); ++i) {
                rope.velocities[i] = (rope.velocities[i] + settings_.gravity * h) * keep;
                rope.points[i] += rope.velocities[i] * h;
            }
            rope.points.front() = glm::mix(rope.lastFrom, rope.from, along);
            rope.points.back() = glm::mix(rope.lastTo, rope.to, along);
        }
        for (int pass = 0; pass < kLinkPasses; ++pass)
            for (Rope& rope : ropes_) {
                const size_t last = rope.points.size() - 1;
                for (size_t i = 0; i < last; ++i) {
                    Vec3& a = rope.points[i];
                    Vec3& b = rope.points[i + 1];
                    const Vec3 d = b - a;
                    const float distance = glm::length(d);
                    if (distance < 1e-9f) continue;
                    const float wa = i == 0 ? 0.f : 1.f, wb = i + 1 == last ? 0.f : 1.f;
                    if (wa + wb == 0) continue;
                    const Vec3 fix = d * ((distance - rope.link) / distance / (wa + wb));
                    a += fix * wa;
                    b -= fix * wb;
                }
            }
        for (const Contact& pair : candidates)
            if (pair.a.rope != pair.b.rope && ropes_[pair.a.rope].solid && ropes_[pair.b.rope].solid) Push(pair);
        const float lowest = settings_.floor + settings_.radius;
        for (size_t r = 0; r < ropes_.size(); ++r) {
            Rope& rope = ropes_[r];
            for (size_t i = 1; i + 1 < rope.points.size(); ++i) {
                Vec3& point = rope.points[i];
                const bool onFloor = point.y < lowest;
                if (onFloor) point.y = lowest;
                Vec3 v = (point - before[r][i]) / h;
                if (onFloor) v.x *= std::exp(-kFloorGrip * h), v.z *= std::exp(-kFloorGrip * h);
                const float speed = glm::length(v);
                rope.velocities[i] = speed > kTopSpeed ? v * (kTopSpeed / speed) : v;
            }
        }
    }
    for (Rope& rope : ropes_) {
        rope.lastFrom = rope.from;
        rope.lastTo = rope.to;
        rope.velocities.front() = rope.velocities.back() = Vec3{0};
    }

    // Contacts in force now: a pair touches once it comes within the touching gap, and keeps touching until it is
    // further apart than the parting gap. A pair whose boxes lie further apart than that does neither.
    std::vector<Contact> now;
    for (const Contact& pair : Candidates(settings_.radius + kPartGap)) {
        const float gap = Gap(pair.a, pair.b);
        const bool was = std::ranges::binary_search(contacts_, pair);
        if (gap < (was ? kPartGap : kTouchGap)) now.push_back(pair);
    }
    std::vector<Contact> ended, began;
    std::ranges::set_difference(contacts_, now, std::back_inserter(ended));
    std::ranges::set_difference(now, contacts_, std::back_inserter(began));
    std::vector<Event> events;
    for (const Contact& c : ended) events.push_back({c, false});
    for (const Contact& c : began) events.push_back({c, true});
    contacts_ = std::move(now);
    return events;
}

Mesh Tube(std::span<const Vec3> points, float radius, int sides) {
    Mesh mesh;
    if (points.size() < 2) return mesh;
    const int rings = static_cast<int>(points.size());
    // A frame carried along the line, so that the tube does not twist where the line turns.
    Vec3 tangent = glm::normalize(points[1] - points[0] + Vec3{1e-9f, 0, 0});
    Vec3 side = std::abs(tangent.y) < 0.9f ? glm::normalize(glm::cross(tangent, Vec3{0, 1, 0}))
                                           : glm::normalize(glm::cross(tangent, Vec3{1, 0, 0}));
    for (int r = 0; r < rings; ++r) {
        const Vec3 ahead = points[std::min(r + 1, rings - 1)] - points[std::max(r - 1, 0)];
        if (glm::length(ahead) > 1e-9f) {
            const Vec3 next = glm::normalize(ahead);
            side = glm::cross(next, glm::cross(side, next));
            side = glm::length(side) > 1e-9f ? glm::normalize(side) : side;
            tangent = next;
        }
        const Vec3 up = glm::cross(side, tangent);
        const float v = static_cast<float>(r) / static_cast<float>(rings - 1);
        for (int k = 0; k <= sides; ++k) {
            const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
            const Vec3 normal = side * std::cos(angle) + up * std::sin(angle);
            mesh.points.push_back({points[r] + normal * radius, normal, {static_cast<float>(k) / sides, v}});
        }
    }
    const auto at = [sides](int ring, int k) { return static_cast<uint32_t>(ring * (sides + 1) + k); };
    for (int r = 0; r + 1 < rings; ++r)
        for (int k = 0; k < sides; ++k) {
            mesh.indices.insert(mesh.indices.end(), {at(r, k), at(r, k + 1), at(r + 1, k)});
            mesh.indices.insert(mesh.indices.end(), {at(r, k + 1), at(r + 1, k + 1), at(r + 1, k)});
        }
    // Round caps, as a fan at each end.
    for (const bool last : {false, true}) {
        const int ring = last ? rings - 1 : 0;
        const Vec3 out = glm::normalize(last ? points[rings - 1] - points[rings - 2] : points[0] - points[1]);
        const auto centre = static_cast<uint32_t>(mesh.points.size());
        mesh.points.push_back({points[ring] + out * radius * 0.6f, out, {0.5f, last ? 1.f : 0.f}});
        for (int k = 0; k < sides; ++k) {
            if (last) {
                mesh.indices.insert(mesh.indices.end(), {centre, at(ring, k), at(ring, k + 1)});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, at(ring, k + 1), at(ring, k)});
            }
        }
    }
    return mesh;
}

}  // namespace orvanta::kit
