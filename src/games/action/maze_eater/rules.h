#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "games/kit/level_file.h"

namespace orvanta::maze_eater {

// The maze's plain rules: its tiles and waypoints, the eater's probes and stick, the ghosts' choices, the levels.

/// A maze is 13 rows of 15 square tiles; the middle tile of the ghosts' house lies at the world's origin.
inline constexpr int kRows = 13, kCols = 15, kLevels = 10;
/// World units of one tile. Corridors are one tile wide, so their walls stand 1.75 from the middle: wider than the
/// side reach of the probes (1 and 0.4), and more than the 1.5 left of a probe's reach of 2 after the last step of 0.5
/// before a wall, so that the eater reaches the middle of every corner and dead end.
inline constexpr float kTile = 3.5f;
/// Steps of the eater and the side of its grid.
inline constexpr float kStep = 0.5f;
/// The distance from the eater beyond which the ambushing, flanking and corner ghosts change their target.
inline constexpr float kNearDistance = 15;

/// The held-direction codes, as the game stores them.
enum MoveCode { kMoveNone = 0, kMoveUp = 1, kMoveDown = 2, kMoveLeft = 3, kMoveRight = 4 };

constexpr Vec2 DirectionOf(int code) {
    switch (code) {
        case kMoveUp: return {0, 1};
        case kMoveDown: return {0, -1};
        case kMoveLeft: return {-1, 0};
        case kMoveRight: return {1, 0};
        default: return {0, 0};
    }
}

/// The two probe offsets of a direction: twice (direction × rate1 + side × rate), the rate being rate3 for vertical
/// moves and rate2 for horizontal ones.
inline std::array<Vec2, 2> ProbeOffsets(Vec2 direction, float rate1 = 1, float rate2 = 0.5f, float rate3 = 0.2f) {
    const Vec2 side{-direction.y, direction.x};
    const float rate = direction.y != 0 ? rate3 : rate2;
    return {(direction * rate1 + side * rate) * 2.f, (direction * rate1 - side * rate) * 2.f};
}

/// What a stick held at a knob offset asks for: the primary direction, and the one to try while it is blocked.
struct StickChoice {
    int primary, secondary;
};

/// The angle is taken against the size of x, so that a knob straight up (x = 0) means up.
inline StickChoice StickDirections(Vec2 knob) {
    constexpr float kQuarter = 0.7853982f;
    const float angle = std::atan(knob.y / std::abs(knob.x));
    if (angle > kQuarter || angle < -kQuarter)
        return {angle > kQuarter ? kMoveUp : kMoveDown, knob.x > 0 ? kMoveRight : kMoveLeft};
    return {knob.x > 0 ? kMoveRight : kMoveLeft, angle > 0 ? kMoveUp : kMoveDown};
}

/// Straight toward a point by at most `step`, never past it.
inline Vec2 StepToward(Vec2 from, Vec2 to, float step) {
    const Vec2 way = to - from;
    const float length = glm::length(way);
    return length <= step ? to : from + way / length * step;
}

/// The index of the option nearest to the target, skipping `skip`; the first of equals wins; -1 for none.
inline int Nearest(const std::vector<Vec2>& options, Vec2 target, int skip = -1) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (i == skip) continue;
        const float distance = glm::distance(options[static_cast<size_t>(i)], target);
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

/// The index of the option farthest from `from` (strictly farther replaces, from distance 0); -1 for none.
inline int Farthest(const std::vector<Vec2>& options, Vec2 from) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const float distance = glm::distance(options[static_cast<size_t>(i)], from);
        if (distance > bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

/// The flanking ghost's target: its leader mirrored through the reference point.
constexpr Vec2 Mirror(Vec2 leader, Vec2 reference) { return reference * 2.f - leader; }

/// A ghost's speed at a level: a tenth of the scene's speed per level.
constexpr float LevelSpeed(float speed, int level) { return speed * static_cast<float>(level) * 0.1f; }

/// A level number as it is stored: two characters, padded with "0".
inline std::string StoredLevel(int level) { return (level < 10 ? "0" : "") + std::to_string(level); }

/// What winning a level leads to.
struct NextLevel {
    int level;
    /// What is stored as the level to play: "1" after the tenth.
    std::string stored;
    bool allWon;
};

inline NextLevel AfterWinning(int level) {
    const int next = level + 1;
    if (next > kLevels) return {1, "1", true};
    return {next, StoredLevel(next), false};
}

/// The eater's invincibility: a super dot adds 5 s to what is left; the last 2.5 s flash red and white every 0.5 s.
struct Invincibility {
    static constexpr float kAdded = 5, kFlashFrom = 2.5f, kFlashEvery = 0.5f;
    float left = 0, sinceFlash = 0;

    void Add() { left += kAdded; }
    /// A frame of `seconds`; true when the flash turns over.
    bool Tick(float seconds) {
        left -= seconds;
        if (left > kFlashFrom) return false;
        sinceFlash += seconds;
        if (sinceFlash < kFlashEvery) return false;
        sinceFlash = 0;
        return true;
    }
    bool over() const { return left <= 0; }
};

/// A maze's tiles, by row from the top and column from the left.
struct Maze {
    std::vector<std::string> rows;

    char at(Int2 tile) const { return rows[static_cast<size_t>(tile.y)][static_cast<size_t>(tile.x)]; }
    bool open(Int2 tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < kCols && tile.y < kRows && at(tile) != 'X';
    }
    /// The middle of a tile in the world.
    static Vec2 Center(Int2 tile) { return {(tile.x - kCols / 2) * kTile, (kRows / 2 - tile.y) * kTile}; }
    /// The tile that holds a world point.
    static Int2 TileAt(Vec2 point) {
        return {static_cast<int>(std::floor(point.x / kTile + 0.5f)) + kCols / 2,
                kRows / 2 - static_cast<int>(std::floor(point.y / kTile + 0.5f))};
    }
    std::vector<Int2> Tiles(char kind) const;
    Int2 start() const { return Tiles('P').at(0); }

    /// The ghosts' graph: a waypoint on every open tile that is not a straight corridor, linked to the next waypoint
    /// along each open side.
    struct Graph {
        std::vector<Int2> points;
        std::vector<std::vector<int>> links;
        int IndexOf(Int2 tile) const;
    };
    Graph Waypoints() const;
};

/// Why a maze of 13 rows cannot be played, or nothing: it must be closed by walls with one start, have its house in
/// the middle with a way out that the ghosts' graph starts from and that leads to the eater, give the eater dots that
/// it can all reach, and not start the eater where the ghosts stand.
std::optional<std::string> UnplayableMaze(const Maze& maze);

/// One row of the maze file: the maze's number and its tiles.
struct MazeRow {
    int maze;
    std::string tiles;
};
MazeRow ReadMazeRow(kit::LevelRow& row);
/// The mazes of the file, checked: ten of 13 rows, each of them playable.
std::vector<Maze> LoadMazes();

}  // namespace orvanta::maze_eater
