#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "games/kit/level_file.h"

namespace orvanta::push_boxes {

/// The kinds of unit on the board.
enum class EUnitType { ROLE = 0, BLOCK = 1, BOX = 2, TARGET = 3 };
/// x runs to the right and y upward; NONE lets go of a held direction.
enum class EDir { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, NONE = 4 };
inline constexpr EDir kDirs[] = {EDir::UP, EDir::DOWN, EDir::LEFT, EDir::RIGHT};
Int2 StepOf(EDir dir);

/// The side of a tile, in the board's units.
inline constexpr float TILE_SIZE = 0.72f;
/// The board area in tiles: tile (8, 8) lies at the board's origin.
inline constexpr int MAP_SIZE = 16;

/// One unit of a level: where a wall, the figure, a box or a target starts.
struct AUnitVO {
    EUnitType type;
    uint16_t x, y;
};

/// A level as its file gives it, and its layout of walls and targets, which the moving units never change.
struct LevelModel {
    int id = 0;
    std::vector<AUnitVO> blocks, roles, boxes, targets;

    /// The layout entry of a tile: a later section wins over an earlier one, so a box's or the figure's start that
    /// is also a target is a target.
    const AUnitVO* GetUnitVO(int x, int y) const;
    /// "3_5" for the tile (3, 5).
    static std::string GetPosFlag(int x, int y);
    bool IsType(int x, int y, EUnitType unitType) const;
    bool IsBlock(int x, int y) const { return IsType(x, y, EUnitType::BLOCK); }
    bool IsTarget(int x, int y) const { return IsType(x, y, EUnitType::TARGET); }
    bool IsBox(int x, int y) const { return IsType(x, y, EUnitType::BOX); }

    /// Enters the sections in the layout, in the order walls, figure, boxes, targets.
    void Index();

    std::map<std::string, AUnitVO> _unitDic;
};

/// A level's row in the file: its map rows from the top, as words. "X" is a wall, "_" floor, "o" a target, "B" a
/// box, "*" a box on a target, "P" the figure, "+" the figure on a target, "-" outside the walls. The map is placed
/// with its middle near tile (8, 8).
LevelModel ReadLevel(kit::LevelRow& row);
/// Positions by pushes that the check of a level tries: many times those that the hardest level shipped needs, and few
/// enough that a file is refused within a moment where none of them solves a level.
inline constexpr size_t kMostPositionsAtLoad = 20000;
/// Why a level that reads cannot be played, or nothing: the walls must shut the figure in, the figure must reach every
/// box and target, each box must start where it can be pushed onto some target, were it the only box, and a search of
/// at most `most` positions by pushes must put every box on a target.
std::optional<std::string> UnplayableBecause(const LevelModel& level, size_t most = kMostPositionsAtLoad);
/// The levels offered, each a row of the file.
inline constexpr int kLevelCount = 32;
extern const kit::LevelFile<LevelModel> kLevels;
/// Level `levelId`, counted from 1.
LevelModel LoadLevel(int levelId);

/// Where the figure and the boxes stand.
struct Placing {
    Int2 figure;
    std::vector<Int2> boxes;
};
Placing StartOf(const LevelModel& level);
bool AllOnTargets(const LevelModel& level, const std::vector<Int2>& boxes);

/// The steps of a shortest solution by pushes, walks included; none where there is none within `most` positions.
std::optional<std::vector<EDir>> Solve(const LevelModel& level, const Placing& from, size_t most = 500000);

}  // namespace orvanta::push_boxes
