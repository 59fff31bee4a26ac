#pragma once

#include "engine/scene/component.h"
#include "games/kit/interval.h"

namespace orvanta::frog_crossing {

/// The river ends this far to either side.
inline constexpr float kEdge = 9.6f;

/// A leaf that drifts until it reaches the edge.
class LotusInfo : public Component {
public:
    /// Units a second towards negative x.
    float speed = 0;

    void SetSeedAndOffset(float seed, float offset);
    bool Carries(Vec2 place) const;

private:
    void OnFrame() override;
};

/// Sends leaves across the river from its own side.
class CreateLotusLeafs : public Component {
public:
    /// Seconds between two leaves.
    float lotusTime = 6;

    /// Fills the lane as if it had been running for long.
    void FillLane();

private:
    void OnFrame() override;
    float speed() const;
    void MakeLeaf(float age) const;

    kit::Interval nextLeaf_;
};

}  // namespace orvanta::frog_crossing
