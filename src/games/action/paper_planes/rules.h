#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::paper_planes {

/// The power-ups, in the order of their names.
enum class DaoJu { AddLiaoJi, AddXueTiao, AddGongSu, WuDi, JiaSu };
inline constexpr std::array<std::string_view, 5> kDaoJuNames{"DaoJuAddLiaoJi", "DaoJuAddXueTiao", "DaoJuAddGongSu",
                                                             "DaoJuWuDi", "DaoJuJiaSu"};

/// A power-up's kind by the name of its object, if it is one.
inline int DaoJuIndex(std::string_view name) {
    const auto found = std::ranges::find(kDaoJuNames, name);
    return found == kDaoJuNames.end() ? -1 : static_cast<int>(found - kDaoJuNames.begin());
}

/// Canvas units in a world unit, in which the planes' and the bullets' speeds are given.
inline constexpr float kUnit = 100;
inline constexpr int kPoints = 10;

/// What a plane has: health, shield, wingmen and the pace of its bursts, as a plain value.
struct PlaneState {
    static constexpr float kFireRate = 0.5f, kFireInterval = 2, kFastestRate = 0.1f, kRateStep = 0.02f;
    static constexpr float kSpeedStep = 0.2f;

    int bars = 5;
    int lifeValue = 5;
    bool isHaveBaoHuZhao = false;
    bool isDie = false;
    float speed = 1;
    /// Seconds between the bullets of a burst, and between bursts.
    float fireRate = kFireRate, fireInterval = kFireInterval;
    /// Wingmen that may join, and those shown.
    int wingmen = 2, wingmenShown = 0;

    /// At every start: full health, no shield, no wingmen, the start speed.
    void Init(float initSpeed) {
        isHaveBaoHuZhao = false;
        speed = initSpeed;
        lifeValue = bars;
        wingmenShown = 0;
        isDie = false;
        fireInterval = std::max(fireRate * 3, fireInterval);
    }

    /// A bullet or a plane: the shield takes it, else a bar goes. Says whether the plane is now out of health.
    bool Damage() {
        if (isHaveBaoHuZhao)
            isHaveBaoHuZhao = false;
        else
            --lifeValue;
        if (lifeValue > 0) return false;
        isDie = true;
        return true;
    }

    void PickUp(DaoJu kind) {
        switch (kind) {
            case DaoJu::AddLiaoJi: wingmenShown = std::min(wingmenShown + 1, wingmen); break;
            case DaoJu::AddXueTiao: lifeValue = std::min(lifeValue + 1, bars); break;
            case DaoJu::AddGongSu:
                if (fireRate > kFastestRate) fireRate -= kRateStep;
                break;
            case DaoJu::WuDi: isHaveBaoHuZhao = true; break;
            case DaoJu::JiaSu: speed += kSpeedStep; break;
        }
    }
};

/// The heading that a knob offset steers to: degrees counter-clockwise from straight up, 0 for no offset.
inline float SteerAngle(Vec2 offset) {
    if (glm::length(offset) < 1e-15f) return 0;
    const float degrees = AngleOf(offset) - 90;
    return degrees <= -180 ? degrees + 360 : degrees;
}

/// Where a plane may fly: its anchored position kept `padding` inside a canvas of `canvas` units.
inline Vec2 ClampToCanvas(Vec2 at, Vec2 canvas, Vec2 size, Vec2 pivot, float padding) {
    const Vec2 low = padding + size * pivot - canvas / 2.f;
    const Vec2 high = canvas / 2.f - size * (1.f - pivot) - padding;
    return glm::clamp(at, low, high);
}

/// A computer plane's next goal: a random point of one of the four edges of `boundary`, another edge than the last.
struct EdgeTarget {
    int lastRandomMove = -1;

    Vec2 Next(Vec2 boundary, RandomSource& random) {
        int d = lastRandomMove;
        while (d == lastRandomMove) d = random.Range(0, 4);
        lastRandomMove = d;
        const Vec2 half = boundary / 2.f;
        switch (d) {
            case 0: return {random.Range(-half.x, half.x), half.y};
            case 1: return {-half.x, random.Range(-half.y, half.y)};
            case 2: return {random.Range(-half.x, half.x), -half.y};
            default: return {half.x, random.Range(-half.y, half.y)};
        }
    }
};

}  // namespace orvanta::paper_planes
