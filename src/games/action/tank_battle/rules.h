#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::tank_battle {

enum class TankStatus { Idle = 0, LeftMove = 1, RightMove = 2, UpMove = 3, DownMove = 4 };
enum class TankCheckWallDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
enum class BulletDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

/// The turn about z, in degrees, of a tank that moves so; none when it stands.
inline std::optional<float> FacingOf(TankStatus status) {
    switch (status) {
        case TankStatus::LeftMove: return 180.f;
        case TankStatus::RightMove: return 0.f;
        case TankStatus::UpMove: return 90.f;
        case TankStatus::DownMove: return 270.f;
        case TankStatus::Idle: break;
    }
    return std::nullopt;
}

/// A unit step in the level's plane.
inline Vec2 StepOf(TankStatus status) {
    switch (status) {
        case TankStatus::LeftMove: return {-1, 0};
        case TankStatus::RightMove: return {1, 0};
        case TankStatus::UpMove: return {0, 1};
        case TankStatus::DownMove: return {0, -1};
        case TankStatus::Idle: break;
    }
    return {0, 0};
}

/// The wall direction that running into a wall while moving so remembers.
inline TankCheckWallDirection WallDirectionOf(TankStatus status) {
    return static_cast<TankCheckWallDirection>(static_cast<int>(status));
}

/// A bullet flies the way its tank's gun points; an angle that is no quarter turn keeps the direction it had.
inline BulletDirection DirectionFromAngle(float degrees, BulletDirection current) {
    if (degrees == 0) return BulletDirection::Right;
    if (degrees == 90) return BulletDirection::Up;
    if (degrees == 180) return BulletDirection::Left;
    if (degrees == 270) return BulletDirection::Down;
    return current;
}

inline Vec2 StepOf(BulletDirection direction) {
    switch (direction) {
        case BulletDirection::Left: return {-1, 0};
        case BulletDirection::Right: return {1, 0};
        case BulletDirection::Up: return {0, 1};
        case BulletDirection::Down: return {0, -1};
    }
    return {0, 0};
}

/// The drag pad steers by the larger part of the knob's offset; an equal one steers sideways.
inline TankStatus SteerOf(Vec2 offset) {
    if (offset.x == 0 && offset.y == 0) return TankStatus::Idle;
    if (std::abs(offset.y) > std::abs(offset.x)) return offset.y > 0 ? TankStatus::UpMove : TankStatus::DownMove;
    return offset.x > 0 ? TankStatus::RightMove : TankStatus::LeftMove;
}

/// An upright box in the level's plane.
struct Box {
    Vec2 centre, half;
    bool Overlaps(const Box& other) const {
        return std::abs(centre.x - other.centre.x) < half.x + other.half.x &&
               std::abs(centre.y - other.centre.y) < half.y + other.half.y;
    }
};

/// Moves `box` by `step`, along one axis, up to the first obstacle in the way. Returns whether one held it back.
/// A box that rests against an obstacle, within rounding, may slide along it; one that is inside it may leave.
inline bool MoveBox(Box& box, Vec2 step, const std::vector<Box>& obstacles) {
    constexpr float kTouch = 1e-3f;
    const int axis = step.x != 0 ? 0 : 1, across = 1 - axis;
    float travel = step[axis];
    bool held = false;
    for (const Box& obstacle : obstacles) {
        if (std::abs(box.centre[across] - obstacle.centre[across]) >= box.half[across] + obstacle.half[across] - kTouch)
            continue;
        const float apart = obstacle.centre[axis] - box.centre[axis];
        const float gap = std::abs(apart) - box.half[axis] - obstacle.half[axis];
        if (gap < -kTouch || apart * travel <= 0) continue;
        const float room = std::max(gap, 0.f);
        if (std::abs(travel) >= room) {
            travel = std::copysign(room, travel);
            held = true;
        }
    }
    box.centre[axis] += travel;
    return held;
}

/// A level's map: rows of cells from the top, 'W' a wall, 'P' the player's tank, 'E' a computer tank, '.' open.
struct Map {
    static constexpr float kCell = 1.2f;
    /// A tank's collider, 1.04 across.
    static constexpr float kTankHalf = 0.52f;

    std::vector<std::string> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int height() const { return static_cast<int>(rows.size()); }
    char At(int column, int row) const {
        return column < 0 || row < 0 || column >= width() || row >= height() ? 'W' : rows[row][column];
    }
    bool Open(int column, int row) const { return At(column, row) != 'W'; }
    /// The middle of a cell in the level's plane, the map's middle at the origin.
    Vec2 Centre(int column, int row) const {
        return {(column - (width() - 1) / 2.f) * kCell, ((height() - 1) / 2.f - row) * kCell};
    }
    /// The cell under a point.
    std::pair<int, int> CellOf(Vec2 at) const {
        return {static_cast<int>(std::floor(at.x / kCell + width() / 2.f)),
                static_cast<int>(std::floor(height() / 2.f - at.y / kCell))};
    }
    std::vector<std::pair<int, int>> CellsOf(char mark) const {
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < height(); ++row)
            for (int column = 0; column < width(); ++column)
                if (At(column, row) == mark) cells.push_back({column, row});
        return cells;
    }
    std::vector<Box> Walls() const {
        std::vector<Box> walls;
        for (const auto& [column, row] : CellsOf('W')) walls.push_back({Centre(column, row), Vec2{kCell / 2}});
        return walls;
    }
    /// Cells reachable from the player's, through open cells.
    std::vector<std::pair<int, int>> Reachable() const;
};

inline std::vector<std::pair<int, int>> Map::Reachable() const {
    std::vector<std::pair<int, int>> seen = CellsOf('P');
    for (size_t next = 0; next < seen.size(); ++next) {
        const auto [column, row] = seen[next];
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const std::pair cell{column + dc, row + dr};
            if (Open(cell.first, cell.second) && std::ranges::find(seen, cell) == seen.end()) seen.push_back(cell);
        }
    }
    return seen;
}

/// The points of a game: one for each computer tank destroyed, over all levels; the best total is kept.
struct Tally {
    int score = 0;
    /// The level, from 0, and how many there are.
    int level = 0, levels = 1;
    void LevelWon() { level = (level + 1) % levels; }
};

}  // namespace orvanta::tank_battle
