/*
 * Chooses what lights and fogs the meshes now: the last live light, but the first live fog.
 */
#include "engine/render/light.h"

#include "engine/render/live_list.h"

namespace orvanta {

DirectionalLight::Lighting DirectionalLight::Current() {
    const auto& lights = LiveList<DirectionalLight>();
    if (lights.empty())
        return {Normalized(Vec3{-0.35f, 0.75f, -0.55f}), colors::kWhite * kDefaultIntensity, kDefaultAmbient};
    const DirectionalLight& light = *lights.back();
    // Light travels along `forward`, so the way towards it is the opposite.
    return {-light.node().forward(), light.color * light.intensity, light.ambient};
}

const Fog* Fog::Current() { return FirstLive<Fog>(); }

}  // namespace orvanta
