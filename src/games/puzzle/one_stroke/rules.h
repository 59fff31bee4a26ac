#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orvanta::one_stroke {

/// Seconds of a game, and points for each figure drawn.
inline constexpr int kGameSeconds = 240, kLevelPoints = 10;
/// Figures of the package, and the package's names by its number from 1.
inline constexpr int kLevelsPerPackage = 50;
inline const std::vector<std::string> kPackageNames = {"Aries", "Taurns", "Gemini", "Cancer", "Leo", "Virgo"};
/// Hints that a hint level of package p grants, at p - 1; the hints that a new game starts with.
inline constexpr int kHintGain[] = {3, 5, 7, 19, 21, 25, 25, 25, 25, 25};
inline constexpr int kStartHints = 10;
/// How far from a node's middle the pointer still touches its dots: the dot's radius and the pointer's, in world
/// units; and how near the marker a new stroke must start once one pass is drawn.
inline constexpr float kDotRadius = 0.12f, kPointerRadius = 0.1f, kMarkerReach = 0.3f;

/// The world position of node n of the 10 by 10 layout: column n mod 10 (the tenth of a row at the left), row
/// (n - 1) / 10 from the top.
Vec2 NodePosition(int node);
/// Whether the level of the package grants hints: 16, 28, 36 and 42 of packages 1 to 10.
bool IsHintLevel(int package, int level);

/// One edge of a figure, drawn `passes()` times; a one-way edge only from `from` to `to`.
struct Way {
    int from = 0, to = 0;
    /// Its step in the solution, counted from 1, for an edge drawn once.
    int solutionPosition = 0;
    /// The pass count; below 2 is once.
    int pathTag = 1;
    /// Above 1: one-way.
    int direction = 1;
    /// For an edge drawn more than once: its steps, as "3_s" (from `from` to `to`) or "5_o" (back), joined by ",".
    std::string solutions;

    int passes() const { return pathTag < 2 ? 1 : pathTag; }
    bool oneWay() const { return direction > 1; }
    bool operator==(const Way&) const = default;
};

/// A stroke through nodes; `oneWay[i]` marks the pass from `nodes[i]` to `nodes[i + 1]` as one-way.
struct Stroke {
    std::vector<int> nodes;
    std::vector<bool> oneWay;
};

/// The figure that a stroke draws, one record a pair of nodes in the order first met: a pass over a pair met before
/// raises its count and adds to its steps; a one-way mark on any pass makes it one-way.
std::vector<Way> WaysOf(const Stroke& stroke);
/// The stroke that the records' steps describe.
Stroke SolutionOf(const std::vector<Way>& ways);
/// A stroke that draws every edge as often as its count, each one-way edge its own way, found by search; none when
/// the figure cannot be drawn in one stroke.
std::optional<std::vector<int>> Solve(const std::vector<Way>& ways);

/// The nodes that hint request n (from 1) numbers, by step: steps 3n - 2 to 3n, each the node where the stroke is at
/// that step (the start is step 1).
std::map<int, int> HintSteps(const std::vector<Way>& ways, int request);

/// The colours of a figure.
struct Theme {
    Color dotColor, drawingLineColor, lineColor;
};
inline constexpr Color kOpenGrey{0.886f, 0.886f, 0.886f, 1}, kOpenRed{1, 0, 0, 0.6f};

/// The figure as the child draws it. Points are world positions; the pointer touches the dots within reach.
class Drawing {
public:
    /// A dot: one end (0 `from`, 1 `to`) of an edge.
    struct Dot {
        int way = 0, end = 0;
        bool operator==(const Dot&) const = default;
    };
    /// The current-node marker.
    struct Marker {
        Vec2 position{0};
        bool enabled = false, previous = false;
    };

    Drawing(std::vector<Way> ways, Color lineColor);

    /// A press: draws to a target under the pointer, or else anchors a stroke at the node there, when it may start
    /// there. Returns the edge drawn.
    std::optional<int> Press(Vec2 pointer);
    /// The pointer moves while held: draws to a target that it reaches.
    std::optional<int> Hold(Vec2 pointer);
    void Release() { anchored_ = false; }
    /// Takes the last pass back, and offers the targets of the node that the marker goes back to.
    void Undo(Vec2 pointer);

    const std::vector<Way>& ways() const { return ways_; }
    int connectTime(int way) const { return connectTime_[way]; }
    bool connected(int way) const { return connected_[way]; }
    Color colour(int way) const { return colour_[way]; }
    bool complete() const;
    bool started() const { return started_; }
    bool anchored() const { return anchored_; }
    Vec2 anchor() const { return anchor_; }
    const std::vector<Dot>& targets() const { return targets_; }
    const std::vector<int>& passes() const { return passes_; }
    const Marker& marker() const { return marker_; }
    Vec2 PositionOf(Dot dot) const;

private:
    std::vector<Dot> HitsAt(Vec2 point) const;
    bool MayStartAt(Vec2 point) const;
    void Anchor(Vec2 point, Vec2 pointer);
    std::optional<int> DrawTo(Vec2 pointer);
    void Pass(Dot dot);
    void Back(int way);
    void PlaceMarker(bool enabled, Vec2 position);

    std::vector<Way> ways_;
    Color lineColor_;
    std::vector<int> connectTime_;
    std::vector<bool> connected_;
    std::vector<Color> colour_;
    std::vector<Dot> targets_;
    std::vector<int> passes_;
    Marker marker_;
    Vec2 anchor_{0};
    bool started_ = false, anchored_ = false;
};

}  // namespace orvanta::one_stroke
