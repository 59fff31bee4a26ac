#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace orvanta::kit {

/// How ropes hang and move.
struct RopeSettings {
    /// Of every segment.
    float radius = 0.06f;
    Vec3 gravity{0, -9.81f, 0};
    /// Small steps within one step. With them a point moves at most a fraction of a segment's thickness at a
    /// time, so no rope slips through another.
    int substeps = 10;
    /// Share of the speed lost in each second, which brings a swinging rope to rest.
    float damping = 2.5f;
    /// Nothing sinks below this height: a board on which the ropes lie.
    float floor = -1e9f;
};

/// Ropes of linked round segments that hang between two anchors, which the game moves. Ropes are pushed apart where
/// they meet and never pass through one another, however they are pulled and twisted; each step tells which segments
/// began and which stopped touching. A plain value: the game steps it and draws its points. Positions are in world
/// units, time in seconds.
class Ropes {
public:
    using Settings = RopeSettings;

    /// A segment of a rope: the link between its points `segment` and `segment` + 1.
    struct Piece {
        int rope = 0, segment = 0;
        auto operator<=>(const Piece&) const = default;
    };
    /// Two segments that touch, the lesser first.
    struct Contact {
        Piece a, b;
        auto operator<=>(const Contact&) const = default;
    };
    struct Event {
        Contact contact;
        bool begins = false;
    };

    /// Segments touch once they come this near, and stop touching only once they are this far apart, so that a
    /// rope resting on another reports one contact and not a flicker of them.
    static constexpr float kTouchGap = 0.004f, kPartGap = 0.03f;
    /// Segments of one rope are reported only where more than this many lie between them, and more rope than
    /// their thickness: nearer ones touch wherever the rope bends. One rope does not push itself.
    static constexpr int kNearAlongRope = 2;

    explicit Ropes(Settings settings = Settings{}) : settings_(settings) {}

    /// A rope of `segments` links from `from` to `to`, first laid as it would hang; returns its number.
    int Add(Vec3 from, Vec3 to, float length, int segments);
    /// The anchors that the rope's ends follow; they move there in even steps over the next `Step`.
    void MoveAnchors(int rope, Vec3 from, Vec3 to);
    /// A rope that is not solid passes through the others, as one lifted clear of them would; its touches are still
    /// reported. Ropes start solid.
    void SetSolid(int rope, bool solid) { ropes_[rope].solid = solid; }
    /// Lets rope out or takes it in, as a winch in an anchor would.
    void SetLength(int rope, float length);
    /// Removes every rope and forgets their contacts, without reporting an end of any.
    void Clear();
    /// Advances the ropes. Returns the contacts that ended in that step, then those that began, each in order.
    std::vector<Event> Step(float seconds);

    int count() const { return static_cast<int>(ropes_.size()); }
    const std::vector<Vec3>& points(int rope) const { return ropes_[rope].points; }
    float length(int rope) const { return ropes_[rope].link * static_cast<float>(ropes_[rope].points.size() - 1); }
    /// The contacts in force, in order.
    const std::vector<Contact>& contacts() const { return contacts_; }
    const Settings& settings() const { return settings_; }
    /// The nearest that the two segments come, less the two radii: 0 when they just touch.
    float Gap(Piece a, Piece b) const;

private:
    struct Rope {
        std::vector<Vec3> points, velocities;
        Vec3 from, to, lastFrom, lastTo;
        float link = 0;
        bool solid = true;
    };

    /// Pairs of segments that may touch within a step, found once per step.
    std::vector<Contact> Candidates(float reach) const;
    void Push(const Contact& pair);
    bool Reported(const Contact& pair) const;

    Settings settings_;
    std::vector<Rope> ropes_;
    std::vector<Contact> contacts_;
};

/// A tube around a line of points, `sides` faces round, for drawing a rope; its ends are closed.
Mesh Tube(std::span<const Vec3> points, float radius, int sides = 8);

}  // namespace orvanta::kit
