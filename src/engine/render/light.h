#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Parallel light along its object's +z, and the light from all around. The last live one in tree order lights the
/// meshes, so a game's own wins over the application's. Without any, they are lit from above and to the left.
class DirectionalLight : public Component {
public:
    static constexpr float kDefaultIntensity = 0.55f;
    static constexpr Color kDefaultAmbient{0.55f, 0.55f, 0.58f};

    /// What a face receives: `ambient`, plus `direct` in proportion as it faces `towardsLight`.
    struct Lighting {
        Vec3 towardsLight;
        Color direct;
        Color ambient;

        Color On(Vec3 normal) const {
            return (ambient + direct * std::max(glm::dot(normal, towardsLight), 0.f)).WithAlpha(1);
        }
    };
    static Lighting Current();

    Color color;
    float intensity = kDefaultIntensity;
    Color ambient = kDefaultAmbient;
};

/// While it is live, meshes fade into a colour with their distance ahead of the camera.
class Fog : public Component {
public:
    /// Null when there is none.
    static const Fog* Current();

    /// Its alpha is the strength of the fog at `end` and beyond.
    Color color;
    float start = 0;
    float end = 100;
};

}  // namespace orvanta
