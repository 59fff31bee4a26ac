#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::kit {
class LevelRow;
}

namespace orvanta::untangle_lines {

/// How far a point may be dragged from the middle of the board, in canvas units.
inline constexpr Vec2 kBoardHalf{600, 400};

/// A point of a level: where it starts, and the points that it is joined to.
struct PointData {
    /// Its anchored position on the board; z is 0.
    Vec3 pointPos{0};
    /// By their numbers, which are their places in the level's list. A pair may be listed by both of its points.
    std::vector<int> bridgeIndexes;
};

/// One move of a recorded solution: a point dragged to an anchored position.
struct SolutionMove {
    int point = 0;
    Vec2 to{0};
};

struct LevelData018 {
    /// The moves allowed.
    int stepNumber = 0;
    std::vector<PointData> pointDatas;
    /// Moves that leave no line crossed, no more than `stepNumber` of them: the proof that the level can be won.
    std::vector<SolutionMove> solution;

    /// Where every point stands once the recorded solution has been played.
    std::vector<Vec3> SolvedLayout() const;
};

/// A level of the file: "moves | x y neighbours; ... | point x y; ...", neighbours as "1,3".
LevelData018 ReadLevel(kit::LevelRow& row);

/// Two points by their numbers. As a line's ends, the first is the point that lists the other first; as a key, the
/// smaller number comes first (`KeyOf`).
using PointPair = std::pair<int, int>;
inline PointPair KeyOf(PointPair line) { return std::minmax(line.first, line.second); }

/// One line for each pair that a point lists, in the order that the level builds them: by the first point that lists
/// the pair, then by its list.
std::vector<PointPair> LinesOf(const LevelData018& level);

/// Whether two segments cross: strictly, each one's ends on opposite sides of the other. Segments that share an end,
/// touch, lie on one line, are parallel or do not lie in one plane never cross.
bool TryGetIntersectPoint(Vec3 p1, Vec3 p2, Vec3 q1, Vec3 q2);

/// How tangled a layout is.
struct Crossings {
    /// For each line, how many others cross it.
    std::vector<int> ofLine;
    /// For each point at the end of a line: 1 for each of its lines crossed once, 2 for each crossed more often.
    std::map<int, int> weightOfPoint;
    /// The sum of `ofLine`: each crossing counts once for each of its two lines.
    int count = 0;

    static Crossings Of(std::span<const Vec3> points, std::span<const PointPair> lines);
};

/// The look of a line or a point by its crossings or weight: 0 none, 1 one, 2 two or more.
inline int LookOf(int crossingsOrWeight) { return std::min(crossingsOrWeight, 2); }

/// Why a level cannot be played as a level, or nothing: its stars start with no line crossed, so that there is
/// nothing to untangle, or its recorded solution leaves a line crossed, so that nothing shows that it can be won.
std::optional<std::string> Unplayable(const LevelData018& level);

/// Keeps an anchored position on the board.
Vec2 ClampToBoard(Vec2 anchored);

/// The moves of one level: it is won by the move that leaves no crossing, and lost by the last move allowed when that
/// leaves one.
struct StepCount {
    enum class Outcome { Playing, Won, Lost };

    int stepsLeft = 0;

    /// After a move that leaves that many crossings.
    Outcome Move(int crossings) {
        --stepsLeft;
        if (crossings == 0) return Outcome::Won;
        return stepsLeft <= 0 ? Outcome::Lost : Outcome::Playing;
    }
};

}  // namespace orvanta::untangle_lines
