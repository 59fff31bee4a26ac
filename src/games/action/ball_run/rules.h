#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::ball_run {

/// How fast the maze comes and how often: the level rises every 10 s up to 10, and each level scrolls faster and
/// brings pieces sooner.
struct Pace {
    static constexpr int kFirstLevel = 1, kLastLevel = 10;
    static constexpr float kFirstSpeed = 1.2f, kFirstInterval = 4.0f;
    static constexpr float kSpeedStep = 0.2f, kIntervalStep = 0.18f, kShortestInterval = 0.3f;

    /// The scroll speed factor and the seconds between pieces.
    float moveSpeed = kFirstSpeed;
    float cloneInterval = kFirstInterval;
    int currentLevel = kFirstLevel;
    /// Seconds per level.
    float levelJump = 10;
    /// Seconds since the scene was loaded, and the moment from which the present level counts.
    float levelPassedTime = 0, levelStartTime = 0;

    /// One frame's look at the scene's clock; true when the level rose.
    bool Advance(float sinceSceneLoad) {
        levelPassedTime = sinceSceneLoad;
        if (!(levelPassedTime > levelStartTime + levelJump) || currentLevel > kLastLevel - 1) return false;
        ++currentLevel;
        moveSpeed += kSpeedStep;
        cloneInterval = std::max(cloneInterval - kIntervalStep, kShortestInterval);
        levelStartTime += levelJump;
        return true;
    }

    /// What a second of play adds at a level: L log2(L + 1), truncated, in single precision.
    static int PointsPerSecond(int level) {
        const float l = static_cast<float>(level);
        return static_cast<int>(l * std::log2(l + 1.f));
    }
};

/// A critically damped follow of one coordinate towards a target, taking about `smoothTime` to close most of the
/// way, with no speed limit. `velocity` is the follow's state between calls.
inline float Follow(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// Where the ball may go: its middle stays within these, and it rolls at this height.
struct Field {
    static constexpr float kHalfWidth = 4.56f, kNear = -5, kFar = 2.9f, kHeight = 0.5f;
    static constexpr float kBallRadius = 0.5f;
    /// Where pieces are made, and where they are gone.
    static constexpr float kStartZ = 7, kGoneBelow = -10;
    /// The movers' own speed, which the pace's factor multiplies.
    static constexpr float kMoverSpeed = 0.8f;

    static Vec2 Clamp(Vec2 xz) { return {std::clamp(xz.x, -kHalfWidth, kHalfWidth), std::clamp(xz.y, kNear, kFar)}; }
};

/// How far clear of every wall the ball must pass, and how far a piece's walls and enemies lie before and beyond its
/// middle at most: pieces come at least the first level's spacing apart, which leaves a band between any two in which
/// the ball crosses the board clear of both.
inline constexpr float kPieceClearance = 0.1f;
inline constexpr float kFirstSpacing = Pace::kFirstSpeed * Field::kMoverSpeed * Pace::kFirstInterval;
inline constexpr float kPieceHalfLength = 1.3f;
static_assert(2 * kPieceHalfLength + 2 * (Field::kBallRadius + kPieceClearance) < kFirstSpacing);

/// A wall of a maze piece, as a box on the board: its x and z ranges in the piece's space.
struct Wall {
    float x0, x1, z0, z1;

    float DistanceTo(Vec2 p) const {
        const float dx = std::max({x0 - p.x, 0.f, p.x - x1});
        const float dz = std::max({z0 - p.y, 0.f, p.y - z1});
        return std::hypot(dx, dz);
    }
};

/// A maze piece: its walls, and its enemy balls, which only vanish when the ball touches them.
struct Piece {
    std::vector<Wall> walls;
    std::vector<Vec2> enemies;

    /// From the nearest to the farthest edge of its walls, along z.
    float Depth() const;
    /// The same piece, `dz` farther away.
    Piece Shifted(float dz) const;
};

inline float Piece::Depth() const {
    if (walls.empty()) return 0;
    float nearest = walls.front().z0, farthest = walls.front().z1;
    for (const Wall& wall : walls) {
        nearest = std::min(nearest, wall.z0);
        farthest = std::max(farthest, wall.z1);
    }
    return farthest - nearest;
}

inline Piece Piece::Shifted(float dz) const {
    Piece moved = *this;
    for (Wall& wall : moved.walls) wall.z0 += dz, wall.z1 += dz;
    for (Vec2& enemy : moved.enemies) enemy.y += dz;
    return moved;
}

/// Whether the ball, `clearance` clear of every wall, can travel across the pieces from before the nearest to past
/// the farthest while its middle stays within the field's width: a search over a fine grid of the ball's places.
inline bool Passable(const std::vector<Piece>& pieces, float clearance = kPieceClearance) {
    constexpr float kStep = 0.05f;
    float nearest = 0, farthest = 0;
    bool any = false;
    for (const Piece& piece : pieces)
        for (const Wall& wall : piece.walls) {
            nearest = any ? std::min(nearest, wall.z0) : wall.z0;
            farthest = any ? std::max(farthest, wall.z1) : wall.z1;
            any = true;
        }
    if (!any) return true;
    const float reach = Field::kBallRadius + clearance;
    const float zStart = nearest - reach - kStep, zEnd = farthest + reach + kStep;
    const int columns = static_cast<int>(2 * Field::kHalfWidth / kStep) + 1;
    const int rows = static_cast<int>((zEnd - zStart) / kStep) + 1;
    const auto at = [&](int column, int row) {
        return Vec2{-Field::kHalfWidth + column * kStep, zStart + row * kStep};
    };
    const auto free = [&](int column, int row) {
        const Vec2 p = at(column, row);
        for (const Piece& piece : pieces)
            for (const Wall& wall : piece.walls)
                if (wall.DistanceTo(p) < reach) return false;
        return true;
    };
    std::vector<char> seen(static_cast<size_t>(columns * rows), 0);
    std::deque<std::pair<int, int>> open;
    for (int column = 0; column < columns; ++column)
        if (free(column, 0)) {
            seen[column] = 1;
            open.emplace_back(column, 0);
        }
    while (!open.empty()) {
        const auto [column, row] = open.front();
        open.pop_front();
        if (row == rows - 1) return true;
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : kSteps) {
            const int c = column + step[0], r = row + step[1];
            if (c < 0 || c >= columns || r < 0 || r >= rows) continue;
            char& mark = seen[static_cast<size_t>(r * columns + c)];
            if (mark || !free(c, r)) continue;
            mark = 1;
            open.emplace_back(c, r);
        }
    }
    return false;
}

}  // namespace orvanta::ball_run
