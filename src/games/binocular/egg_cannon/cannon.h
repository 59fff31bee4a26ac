#pragma once

#include "egg_cannon.h"
#include "engine/physics/contact.h"

namespace orvanta::tss_001 {

/// The barrel, which the pointer or the gamepad aims and fires.
class Tss_001_PaoAction : public Component {
public:
    Ref<Tss_001_MainControl> game;
    Node shootPoint;
    Template shell;

private:
    void OnFrame() override;

    void AimAtPointer() const;
    void AimByGamepad();
    void Fire() const;

    /// The gamepad's aim, in degrees from straight up.
    float deg_ = -45;
};

/// A shell flies on through the eggs that it breaks. One that breaks none is a wrong answer.
class Tss_001_BulletAction : public Component, public ContactListener {
public:
    Ref<Tss_001_MainControl> game;
    float speed = 5;

private:
    void OnStarted() override;
    void OnTriggerEnter(const Contact& contact) override;
    void DesGo() const;

    bool isBreakEgg_ = false;
};

}  // namespace orvanta::tss_001
