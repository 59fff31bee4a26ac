#pragma once

#include "engine/physics/physics_3d.h"

namespace orvanta::brick_breaker {

/// The names, which are also the tags, of the main ball and of the extra ones.
inline constexpr char kMainBall[] = "boll", kExtraBall[] = "boll2";

/// Sets off upwards and gathers speed.
class Ball : public Component, public ContactListener {
    void OnStarted() override;
    void OnFixedStep() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// Makes a ball called `name`, which is one of the two above.
Node MakeBall(const char* name, Node parent, Vec2 position);

}  // namespace orvanta::brick_breaker
