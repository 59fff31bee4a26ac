#pragma once

#include "engine/scene/event.h"

namespace orvanta::kit {

/// Makes copies of random templates at random points of a box and at random sizes: in timed waves or when asked, no
/// more than a limit at once, and, where asked, reusing the copies that have gone.
class Spawner : public Component {
public:
    std::vector<Template> templates;
    /// Its position and scale span the box, in the world.
    Node box;
    /// The parent of the copies; empty for the top of the scene.
    Node into;
    /// Of a copy's own scale.
    float scaleMin = 0.5f, scaleMax = 1;
    /// How long a copy lasts, in seconds; 0 until it is released.
    float lifetime = 0;
    /// With waves, the first goes out on the first frame, and each next one after a pause drawn between the two.
    bool waves = true;
    float pauseMin = 0.5f, pauseMax = 2;
    int perWave = 1;
    /// Of the copies out at once; 0 for no limit. A wave that finds them all out waits until one goes.
    int most = 0;
    /// A copy that goes is hidden and kept for the next spawn of its template, instead of destroyed.
    bool reuse = false;
    /// Each copy, new or reused, once it is placed and shown.
    Event<Node> onSpawned;

    /// One copy, `lowerBy` below a random point of the box. Empty when there are no templates or all are out.
    Node Spawn(float lowerBy = 0);
    /// Takes one of its copies back before its time. Throws for any other object.
    void Release(Node copy);
    /// The copies out now.
    int out() const;

private:
    struct Copy {
        Node node;
        size_t kind;
        Vec3 scale;
        /// Counts its spawns, so that the timer of an earlier one leaves it alone.
        int spawns = 0;
        bool out = false;
    };

    void OnFrame() override;
    Copy& Take(size_t kind);

    std::vector<Copy> copies_;
    float pause_ = 0;
};

}  // namespace orvanta::kit
