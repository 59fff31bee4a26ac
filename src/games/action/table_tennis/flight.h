#pragma once

#include <optional>

#include "engine/base/math.h"

namespace orvanta::table_tennis {

/// Where a ball in flight will cross a plane of constant z: it falls, and bounces off the table's top while it is
/// over the table. Plain steps of `kStep`, as the physics takes them; none when it never gets there.
struct Flight {
    static constexpr float kStep = 0.02f, kMaxSeconds = 3;

    float gravity = 0;
    /// The height of the ball's middle as it touches the table, and the table's ends and sides.
    float bounceAt = 0, tableNear = 0, tableFar = 0, halfWidth = 0;
    float bounciness = 0;

    std::optional<Vec3> Crossing(Vec3 at, Vec3 velocity, float planeZ) const {
        if ((planeZ - at.z) * velocity.z <= 0) return std::nullopt;
        for (float t = 0; t < kMaxSeconds; t += kStep) {
            if ((planeZ - at.z) * velocity.z <= 0) return at;
            velocity.y -= gravity * kStep;
            at += velocity * kStep;
            const bool overTable = at.z > tableNear && at.z < tableFar && std::abs(at.x) < halfWidth;
            if (overTable && at.y < bounceAt && velocity.y < 0) {
                at.y = bounceAt;
                velocity.y = -velocity.y * bounciness;
            }
        }
        return std::nullopt;
    }
};

}  // namespace orvanta::table_tennis
