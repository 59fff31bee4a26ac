/*
 * Simulates particles in world space, so those already out do not follow the node when it moves.
 * `Play` only sets flags and counters; the late frame then ages, moves and removes the old
 * particles before it spawns new ones. `Emit` changes nothing and draws each particle as a sprite
 * that faces the camera.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr size_t kMaxParticles = 2000;

const Sprite& Dot() {
    static const auto dot = [] {
        constexpr int kRadius = 16;
        Bitmap bitmap(Int2{2 * kRadius});
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // Alpha climbs from 0 at the rim to 1 two pixels further in, for a soft edge.
                const float inside = kRadius - glm::distance(Vec2(x, y) + 0.5f, Vec2(kRadius));
                bitmap.Set(x, y, Pixel::From(colors::kWhite.WithAlpha(inside / 2)));
            }
        }
        return Sprite::Of(std::make_shared<Texture>(std::move(bitmap)));
    }();
    return *dot;
}

}  // namespace

// Seeding by the node's id gives the same id the same sequence of draws.
void ParticleSystem::OnCreated() { random_ = RandomSource(node().id()); }

void ParticleSystem::OnEnabled() {
    if (playOnShow) Play();
}

void ParticleSystem::OnDisabled() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    emitting_ = played_ = true;
    // The burst waits for the late frame: by then its maker has set it up and put the object in its place.
    burstDue_ = true;
    age_ = due_ = 0;
}

void ParticleSystem::Spawn(int count) {
    // Speed and size follow the height scale alone, while `area` goes through the node's whole
    // transform.
    const float scale = std::abs(node().worldScale().y);
    // Particles beyond the limit are dropped, not postponed.
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        const Vec3 share{random_.Value(), random_.Value(), random_.Value()};
        // Heading 90 with tilt 0 flies along the node's y axis; tilt 90 flies along its z axis
        // whatever the heading.
        const Vec2 flat = Heading(Draw(heading)), rise = Heading(Draw(tilt));
        particles_.push_back({.position = node().ToWorld((share - 0.5f) * area),
                              .velocity = node().rotation() * Vec3(flat * rise.x, rise.y) * (Draw(speed) * scale),
                              .color = colors.empty() ? Color{} : random_.Pick(colors),
                              .size = Draw(size) * scale,
                              .spin = Draw(spin),
                              .lifetime = Draw(lifetime)});
    }
}

void ParticleSystem::SpawnDue(float seconds) {
    if (std::exchange(burstDue_, false)) Spawn(burst);
    due_ += rate * seconds;
    // The fraction carries over: at rate 10, frames of 0.25 s give 2.5, so 2 spawn, and then 0.5 +
    // 2.5, so 3.
    const int count = FloorToInt(due_);
    due_ -= count;
    Spawn(count);
    age_ += seconds;
    // Without a rate, only the burst comes out, even with `loop` set.
    if (rate <= 0 || (!loop && age_ >= duration)) Stop();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // The clamp lets a long frame stop a particle but not throw it back: drag 5 over 0.3 s
        // would give a factor of -0.5.
        particle.velocity = (particle.velocity + gravity * seconds) * Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    // Removing first frees places under the limit for this frame's newcomers.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) SpawnDue(seconds);
    // `played_` spares a node that is still waiting for its first `Play`.
    if (destroyWhenDone && played_ && !playing()) node().Destroy();
}

void ParticleSystem::Emit(DrawList& list) {
    const Sprite& shown = sprite ? *sprite : Dot();
    // The longer side becomes 1, so a sprite of 32 by 16 gets the shape (1, 0.5).
    const Vec2 shape = shown.rect.size / std::max(shown.rect.size.x, shown.rect.size.y);
    const glm::mat3& view = list.viewAxes;
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 turn = Heading(particle.spin * particle.age);
        const Mat4 toWorld{Vec4(view * Vec3(turn, 0), 0), Vec4(view * Vec3(-turn.y, turn.x, 0), 0), Vec4(view[2], 0),
                           Vec4(particle.position, 1)};
        // A particle stays bright for most of its life.
        const Color color = particle.color.WithAlpha(particle.color.a * Lerp(1.f, endAlpha, life * life));
        list.AddSprite(toWorld, Rect::Around({0, 0}, shape * particle.size * Lerp(1.f, endSize, life)), shown, color,
                       material.get());
    }
}

}  // namespace orvanta
