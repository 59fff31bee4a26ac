#pragma once

#include "games/kit/game.h"

namespace orvanta::Games_tss_005 {

/// Makes copies of random templates, at random sizes and at random points of a box.
class Spawner : public Component {
public:
    std::vector<Template> templates;
    /// Its position and scale span the box.
    Node LimitBox;
    float ScaleMin = 0.5f, ScaleMax = 1;

protected:
    /// Empty when there are no templates.
    Node Spawn(Node parent, float lifetime, float lowerBy = 0) const;
};

/// Lets balloons go, one after another, with a push to the right.
class CreatQipao : public Spawner {
public:
    float DelayMin = 0.5f, DelayMax = 2;
    float SpeedMin = 0.5f, SpeedMax = 1;

protected:
    void Push(Node target, Vec2 direction) const;

private:
    void OnFrame() override;
    virtual void Launch();

    float cooldown_ = 0;
};

/// Lets bubbles rise instead, half of them mirrored.
class Tss_003_CreatQipao : public CreatQipao {
public:
    Tss_003_CreatQipao();

private:
    void Launch() override;
};

/// Lets one target go whenever it is shown.
class CreatModel_A : public Spawner {
public:
    void CreatObj(float delay, float lifetime);

private:
    void OnEnabled() override { CreatObj(0.1f, 10); }
};

}  // namespace orvanta::Games_tss_005
