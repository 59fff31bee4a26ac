/*
 * Turns a stroke through numbered nodes into edge records and back, searches for a stroke that
 * covers a figure, and keeps the state of a figure while it is drawn. WaysOf merges repeated pairs
 * of nodes, StepsOf unrolls the records into ordered steps, and SolutionOf and HintSteps read
 * those steps. In Drawing, Anchor lists the ends that can be reached from a node, DrawTo matches
 * the pointer against that list, and Pass records the result. Undo reverses the last Pass through
 * Back and then lists the ends again.
 */
#include "rules.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/base/strings.h"

namespace orvanta::one_stroke {
namespace {

constexpr float kPitch = 0.6666667f;

/// The steps of an edge drawn more than once, as step and whether it goes from its first end.
std::vector<std::pair<int, bool>> ItemsOf(const Way& way) {
    // "1_s,4_o" becomes {1, true} and {4, false}; a number that does not parse counts as step 0.
    std::vector<std::pair<int, bool>> items;
    for (const std::string& item : Split(way.solutions, ",")) {
        const auto parts = Split(item, "_");
        if (parts.empty()) continue;
        items.emplace_back(ParseInt(parts[0]).value_or(0), parts.size() > 1 && Contains(parts[1], "s"));
    }
    return items;
}

/// Every step of the solution: its number, and the nodes that it goes from and to.
std::vector<std::tuple<int, int, int>> StepsOf(const std::vector<Way>& ways) {
    std::vector<std::tuple<int, int, int>> steps;
    for (const Way& way : ways) {
        if (way.pathTag < 2) {
            steps.emplace_back(way.solutionPosition, way.from, way.to);
            continue;
        }
        for (const auto& [step, forth] : ItemsOf(way))
            steps.emplace_back(step, forth ? way.from : way.to, forth ? way.to : way.from);
    }
    // The steps were gathered edge by edge; tuples compare by step first, so sorting restores the
    // drawing order.
    std::ranges::sort(steps);
    return steps;
}

}  // namespace

Vec2 NodePosition(int node) {
    // Node 25 has row 2 and column 5, so it lies at about (0.67, 2.77); node 10 has column 0 and
    // stands left of node 1.
    const int row = (node - 1) / 10, column = node % 10;
    return {static_cast<float>(column) * kPitch - 2.6666667f, 3.7f - (static_cast<float>(row) * kPitch) * 0.7f};
}

bool IsHintLevel(int package, int level) {
    static const std::vector<int> kLevels = {16, 28, 36, 42};
    return package >= 1 && package <= 10 && std::ranges::find(kLevels, level) != kLevels.end();
}

std::vector<Way> WaysOf(const Stroke& stroke) {
    std::vector<Way> ways;
    std::vector<std::vector<std::string>> items;
    for (size_t i = 0; i + 1 < stroke.nodes.size(); ++i) {
        const int a = stroke.nodes[i], b = stroke.nodes[i + 1], step = static_cast<int>(i) + 1;
        const bool oneWay = i < stroke.oneWay.size() && stroke.oneWay[i];
        auto it = std::ranges::find_if(
            ways, [&](const Way& way) { return (way.from == a && way.to == b) || (way.from == b && way.to == a); });
        if (it == ways.end()) {
            ways.push_back({a, b, step, 1, oneWay ? 2 : 1, ""});
            // Kept even for a single pass, because a later pass over the same pair needs the first
            // step in its list.
            items.push_back({std::to_string(step) + "_s"});
            continue;
        }
        Way& way = *it;
        auto& mine = items[it - ways.begin()];
        mine.push_back(std::to_string(step) + (way.from == a ? "_s" : "_o"));
        ++way.pathTag;
        if (oneWay) way.direction = 2;
    }
    // The stroke 1, 2, 3, 1, 2 draws edge 1-2 at steps 1 and 4, so its solutions become "1_s,4_s"
    // and its single position is cleared.
    for (size_t i = 0; i < ways.size(); ++i)
        if (ways[i].pathTag >= 2) {
            ways[i].solutionPosition = 0;
            for (const std::string& item : items[i]) ways[i].solutions += (ways[i].solutions.empty() ? "" : ",") + item;
        }
    return ways;
}

Stroke SolutionOf(const std::vector<Way>& ways) {
    Stroke stroke;
    for (const auto& [step, from, to] : StepsOf(ways)) {
        if (stroke.nodes.empty()) stroke.nodes.push_back(from);
        stroke.nodes.push_back(to);
        // This finds an edge for every step, since the steps were made from these same records.
        const auto way = std::ranges::find_if(
            ways, [&](const Way& w) { return (w.from == from && w.to == to) || (w.from == to && w.to == from); });
        stroke.oneWay.push_back(way->oneWay());
    }
    return stroke;
}

std::optional<std::vector<int>> Solve(const std::vector<Way>& ways) {
    std::vector<int> left, path;
    int total = 0;
    for (const Way& way : ways) {
        left.push_back(way.passes());
        total += way.passes();
    }
    // Depth-first search with backtracking: a path of total + 1 nodes has used up every pass. A
    // failed branch restores its counts, so the next start node finds them all unspent.
    const std::function<bool(int)> walk = [&](int at) {
        if (std::ssize(path) == total + 1) return true;
        for (size_t i = 0; i < ways.size(); ++i) {
            if (left[i] == 0) continue;
            const Way& way = ways[i];
            // Node numbers start at 1, so 0 can stand for an edge that does not leave this node or
            // may not be drawn from here.
            const int next = way.from == at ? way.to : (way.to == at && !way.oneWay() ? way.from : 0);
            if (next == 0) continue;
            --left[i];
            path.push_back(next);
            if (walk(next)) return true;
            path.pop_back();
            ++left[i];
        }
        return false;
    };
    std::vector<int> nodes;
    for (const Way& way : ways)
        for (const int node : {way.from, way.to})
            if (std::ranges::find(nodes, node) == nodes.end()) nodes.push_back(node);
    for (const int start : nodes) {
        path = {start};
        if (walk(start)) return path;
    }
    return std::nullopt;
}

std::map<int, int> HintSteps(const std::vector<Way>& ways, int request) {
    const int first = 3 * request - 2, last = 3 * request;
    std::map<int, int> steps;
    for (const auto& [step, from, to] : StepsOf(ways))
        if (step >= first && step <= last) {
            // Both ends of a step are entered, so request 1 on the stroke 1, 2, 3, 4, 5 gives
            // nodes for steps 1 to 4, and request 2 begins with step 4 again. A request past the
            // last step gives an empty map.
            steps.emplace(step, from);
            steps.emplace(step + 1, to);
        }
    return steps;
}

// The other vectors are sized from ways_, not from the moved parameter, which relies on ways_
// being declared before them.
Drawing::Drawing(std::vector<Way> ways, Color lineColor)
    : ways_(std::move(ways)), lineColor_(lineColor), connectTime_(ways_.size(), 0), connected_(ways_.size(), false) {
    for (const Way& way : ways_) colour_.push_back(way.pathTag < 2 ? kOpenGrey : kOpenRed);
}

Vec2 Drawing::PositionOf(Dot dot) const {
    const Way& way = ways_[dot.way];
    return NodePosition(dot.end == 0 ? way.from : way.to);
}

// A node yields one hit for each edge that meets there. Rows lie about 0.47 apart and the reach is
// 0.22, so the hits of one point all belong to one node.
std::vector<Drawing::Dot> Drawing::HitsAt(Vec2 point) const {
    std::vector<Dot> hits;
    for (int i = 0; i < std::ssize(ways_); ++i)
        for (const int end : {0, 1})
            if (glm::distance(PositionOf({i, end}), point) <= kDotRadius + kPointerRadius) hits.push_back({i, end});
    return hits;
}

bool Drawing::MayStartAt(Vec2 point) const {
    return !started_ || glm::distance(point, marker_.position) <= kMarkerReach;
}

void Drawing::Anchor(Vec2 point, Vec2 pointer) {
    // The zero point means that there is no marker, as after undoing the first pass; no node lies
    // there, so the pointer can take its place.
    if (glm::dot(point, point) < 1e-10f) point = pointer;
    const std::vector<Dot> hits = HitsAt(point);
    // Leaves the earlier anchor and targets as they were.
    if (hits.empty() || !MayStartAt(point)) return;
    targets_.clear();
    anchored_ = true;
    anchor_ = PositionOf(hits.front());
    for (const Dot hit : hits) {
        if (connected_[hit.way]) continue;
        for (const int end : {0, 1}) {
            // The target is the far end of the edge; end 0 of a one-way edge is left out, as
            // reaching it would go against the arrow.
            if (end == hit.end || (end == 0 && ways_[hit.way].oneWay())) continue;
            targets_.push_back({hit.way, end});
        }
    }
}

std::optional<int> Drawing::DrawTo(Vec2 pointer) {
    for (const Dot hit : HitsAt(pointer)) {
        if (std::ranges::find(targets_, hit) == targets_.end()) continue;
        anchored_ = false;
        Pass(hit);
        started_ = true;
        // Must follow Pass, which has moved the marker here; the stroke then goes on from the
        // reached node without a new press.
        Anchor(pointer, pointer);
        return hit.way;
    }
    return std::nullopt;
}

std::optional<int> Drawing::Press(Vec2 pointer) {
    // Targets outlast Release, so a tap on a neighbouring node draws without a drag.
    if (auto drawn = DrawTo(pointer)) return drawn;
    if (MayStartAt(pointer)) Anchor(pointer, pointer);
    return std::nullopt;
}

std::optional<int> Drawing::Hold(Vec2 pointer) {
    if (!anchored_) return std::nullopt;
    return DrawTo(pointer);
}

void Drawing::Pass(Dot dot) {
    const int i = dot.way;
    if (!connected_[i]) {
        // An edge of three passes shows alpha 0.8 and then 1.0, and takes the line colour on its
        // third.
        if (++connectTime_[i] < ways_[i].pathTag) {
            colour_[i].a += 0.2f;
        } else {
            connected_[i] = true;
            colour_[i] = lineColor_;
        }
        passes_.push_back(i);
        PlaceMarker(true, PositionOf(dot));
    }
}

void Drawing::PlaceMarker(bool enabled, Vec2 position) {
    // Saved before it is overwritten, so that Back can restore it.
    marker_.previous = marker_.enabled;
    marker_.position = position;
    marker_.enabled = enabled;
}

void Drawing::Back(int i) {
    connected_[i] = false;
    if (connectTime_[i] > 0) --connectTime_[i];
    if (ways_[i].pathTag < 2)
        colour_[i] = kOpenGrey;
    else
        colour_[i].a -= 0.2f;
    marker_.enabled = marker_.previous;
    // The marker stands at one end of the edge, so the end that differs is where the pass began.
    // Without the break, the second turn could move it back again.
    for (const int end : {0, 1})
        if (PositionOf({i, end}) != marker_.position) {
            marker_.position = PositionOf({i, end});
            break;
        }
}

void Drawing::Undo(Vec2 pointer) {
    if (passes_.empty()) return;
    anchored_ = false;
    const int way = passes_.back();
    passes_.pop_back();
    Back(way);
    // Anchor may return early, and would then leave targets of the node just left.
    targets_.clear();
    if (passes_.empty()) {
        started_ = false;
        PlaceMarker(false, {0, 0});
    }
    Anchor(marker_.position, pointer);
    // The targets stay for the next press, but no stroke is held after an undo.
    anchored_ = false;
}

bool Drawing::complete() const {
    return std::ranges::all_of(connected_, [](bool c) { return c; });
}

}  // namespace orvanta::one_stroke
