#pragma once

#include "games/kit/spawner.h"

namespace orvanta::Games_tss_005 {

/// Lets balloons go, one after another, with a push to the right.
class CreatQipao : public kit::Spawner {
public:
    float SpeedMin = 0.5f, SpeedMax = 1;

    CreatQipao();

protected:
    void Push(Node target, Vec2 direction) const;

private:
    virtual void Launch(Node target) { Push(target, {1, 0}); }
};

/// Lets bubbles rise instead, half of them mirrored.
class Tss_003_CreatQipao : public CreatQipao {
public:
    Tss_003_CreatQipao();

private:
    void Launch(Node bubble) override;
};

/// Lets one target go whenever it is shown.
class CreatModel_A : public kit::Spawner {
public:
    CreatModel_A();

    void CreatObj(float delay);

private:
    void OnEnabled() override { CreatObj(0.1f); }
};

}  // namespace orvanta::Games_tss_005
