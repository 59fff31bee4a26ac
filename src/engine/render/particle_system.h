#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace orvanta {

/// Sparks, confetti, snow: small pictures that face the viewer, fly, and end. They move in the world, in game time,
/// and their sizes and speeds are multiplied by the object's scale when they start.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own value from such a range.
    struct Range {
        float low, high;
    };

    /// Empty: a round dot.
    Asset<Sprite> sprite;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color{}};

    /// Made together, in the frame of `Play`.
    int burst = 20;
    /// Made per second after `Play`, for `duration` seconds; with `loop`, until `Stop`.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Plays whenever the object is shown.
    bool playOnShow = true;
    /// Destroys the object when the last particle has ended.
    bool destroyWhenDone = false;

    /// The box around the object in which particles start.
    Vec3 area{0};
    /// Degrees from the object's +x axis, in its x-y plane, and out of that plane.
    Range heading{0, 360}, tilt{0, 0};
    Range speed{1, 3};
    Range lifetime{0.5f, 1};
    Range size{0.15f, 0.3f};
    /// Degrees per second.
    Range spin{0, 0};
    Vec3 gravity{0};
    /// The share of its speed that a particle loses per second.
    float drag = 0;
    /// At the end of a particle's life, as shares of what it started with.
    float endSize = 1, endAlpha = 0;

    void Play();
    /// Makes no more; those that fly go on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Spawn(int count);
    bool playing() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Emit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, spin, lifetime;
        float age = 0;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void SpawnDue(float seconds);
    float Draw(Range range) { return random_.Range(range.low, range.high); }

    std::vector<Particle> particles_;
    /// Its own, so that an effect never changes how a game goes.
    RandomSource random_;
    bool emitting_ = false;
    bool played_ = false;
    bool burstDue_ = false;
    float age_ = 0;
    /// Particles that are due and not yet made.
    float due_ = 0;
};

}  // namespace orvanta
