#include "level.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "fmt/format.h"

namespace orvanta::push_boxes {
namespace {

/// The tiles that the file and the solver use lie in this square.
constexpr int kReach = 32;

bool Inside(Int2 tile) { return tile.x >= 0 && tile.y >= 0 && tile.x < kReach && tile.y < kReach; }
int IndexOf(Int2 tile) { return tile.y * kReach + tile.x; }

struct Walker {
    const LevelModel& level;

    bool Open(Int2 tile, const std::vector<Int2>& boxes) const {
        return Inside(tile) && !level.IsBlock(tile.x, tile.y) && std::ranges::find(boxes, tile) == boxes.end();
    }

    /// Every tile that the figure reaches without pushing, and by which step it came to each by a shortest walk.
    std::vector<int> Reach(Int2 from, const std::vector<Int2>& boxes) const {
        std::vector<int> cameBy(kReach * kReach, -1);
        std::deque<Int2> open{from};
        cameBy[IndexOf(from)] = static_cast<int>(EDir::NONE);
        while (!open.empty()) {
            const Int2 tile = open.front();
            open.pop_front();
            for (EDir dir : kDirs) {
                const Int2 next = tile + StepOf(dir);
                if (!Open(next, boxes) || cameBy[IndexOf(next)] >= 0) continue;
                cameBy[IndexOf(next)] = static_cast<int>(dir);
                open.push_back(next);
            }
        }
        return cameBy;
    }

    std::vector<EDir> Walk(Int2 from, Int2 to, const std::vector<Int2>& boxes) const {
        const std::vector<int> cameBy = Reach(from, boxes);
        std::vector<EDir> steps;
        for (Int2 at = to; at != from;) {
            const EDir dir = static_cast<EDir>(cameBy[IndexOf(at)]);
            steps.push_back(dir);
            at -= StepOf(dir);
        }
        std::ranges::reverse(steps);
        return steps;
    }
};

/// A position by pushes: the boxes in order of their tiles, and the first tile that the figure can reach.
std::string KeyOf(std::vector<Int2> boxes, int figureRegion) {
    std::ranges::sort(boxes, [](Int2 a, Int2 b) { return IndexOf(a) < IndexOf(b); });
    std::string key;
    for (Int2 box : boxes) key += fmt::format("{},", IndexOf(box));
    return key + std::to_string(figureRegion);
}

/// The tiles from which a box can be pushed onto some target, were it the only box: back from the targets by pulls,
/// a box goes onto a tile from the one behind it, pushed by the figure behind that.
std::vector<bool> LiveTiles(const LevelModel& level, const std::vector<bool>& floor) {
    const auto onFloor = [&](Int2 tile) { return Inside(tile) && floor[IndexOf(tile)]; };
    std::vector<bool> live(kReach * kReach);
    std::vector<Int2> open;
    for (const AUnitVO& target : level.targets) {
        live[IndexOf({target.x, target.y})] = true;
        open.push_back({target.x, target.y});
    }
    while (!open.empty()) {
        const Int2 to = open.back();
        open.pop_back();
        for (EDir dir : kDirs) {
            const Int2 from = to - StepOf(dir);
            if (!onFloor(from) || !onFloor(from - StepOf(dir)) || live[IndexOf(from)]) continue;
            live[IndexOf(from)] = true;
            open.push_back(from);
        }
    }
    return live;
}

/// Whether pushes put every box on a target, as far as `most` positions by pushes tell: nothing where the search ran
/// out before it could tell. The search takes the positions whose boxes lie nearest to targets first, and never pushes
/// a box onto a tile from which it can reach no target; it looks for a way, not the shortest one, so that a level's
/// check stays quick.
std::optional<bool> SolvableWithin(const LevelModel& level, const Placing& from, const std::vector<bool>& live,
                                   size_t most) {
    std::vector<bool> wall(kReach * kReach), target(kReach * kReach);
    for (const AUnitVO& unit : level.blocks) wall[IndexOf({unit.x, unit.y})] = true;
    for (const AUnitVO& unit : level.targets) target[IndexOf({unit.x, unit.y})] = true;
    // By tile, the steps across and up to the nearest target.
    std::vector<int> toTarget(kReach * kReach, kReach * kReach);
    for (int tile = 0; tile < kReach * kReach; ++tile)
        for (const AUnitVO& unit : level.targets)
            toTarget[tile] =
                std::min(toTarget[tile], std::abs(tile % kReach - unit.x) + std::abs(tile / kReach - unit.y));

    struct Position {
        std::vector<int> boxes;  // tiles, ascending
        int figure;
        int distance;
    };
    const auto distanceOf = [&](const std::vector<int>& boxes) {
        int sum = 0;
        for (int box : boxes) sum += toTarget[box];
        return sum;
    };
    const auto later = [](const Position& a, const Position& b) { return a.distance > b.distance; };
    std::vector<Position> open;
    std::vector<int> boxes;
    for (Int2 box : from.boxes) boxes.push_back(IndexOf(box));
    std::ranges::sort(boxes);
    open.push_back({boxes, IndexOf(from.figure), distanceOf(boxes)});
    std::unordered_set<std::string> seen;
    std::vector<int> reached(kReach * kReach, -1), queue;
    std::vector<bool> box(kReach * kReach);
    constexpr int kSteps[] = {kReach, -kReach, -1, 1};
    for (int stamp = 0; !open.empty() && seen.size() < most; ++stamp) {
        std::ranges::pop_heap(open, later);
        const Position now = std::move(open.back());
        open.pop_back();
        if (std::ranges::all_of(now.boxes, [&](int tile) { return target[tile]; })) return true;
        for (int tile : now.boxes) box[tile] = true;
        // Four boxes or walls in a square hold each other still: where a box among them is off its target, it stays.
        const auto frozen = [&](int tile) {
            for (int corner : {tile, tile - 1, tile - kReach, tile - kReach - 1}) {
                const int square[] = {corner, corner + 1, corner + kReach, corner + kReach + 1};
                if (std::ranges::all_of(square, [&](int at) { return wall[at] || box[at]; }) &&
                    std::ranges::any_of(square, [&](int at) { return box[at] && !target[at]; }))
                    return true;
            }
            return false;
        };
        if (std::ranges::any_of(now.boxes, frozen)) {
            for (int tile : now.boxes) box[tile] = false;
            continue;
        }
        // The figure's room, and its first tile, which names the room in the position's key.
        queue.assign(1, now.figure);
        reached[now.figure] = stamp;
        int room = now.figure;
        for (size_t at = 0; at < queue.size(); ++at)
            for (int step : kSteps) {
                const int next = queue[at] + step;
                if (wall[next] || box[next] || reached[next] == stamp) continue;
                reached[next] = stamp;
                room = std::min(room, next);
                queue.push_back(next);
            }
        std::string key(reinterpret_cast<const char*>(now.boxes.data()), now.boxes.size() * sizeof(int));
        key += std::to_string(room);
        if (seen.insert(std::move(key)).second)
            for (size_t b = 0; b < now.boxes.size(); ++b)
                for (int step : kSteps) {
                    const int at = now.boxes[b], behind = at - step, to = at + step;
                    if (reached[behind] != stamp || wall[to] || box[to] || !live[to]) continue;
                    Position next{now.boxes, at, 0};
                    next.boxes[b] = to;
                    std::ranges::sort(next.boxes);
                    next.distance = distanceOf(next.boxes);
                    open.push_back(std::move(next));
                    std::ranges::push_heap(open, later);
                }
        for (int tile : now.boxes) box[tile] = false;
    }
    if (open.empty()) return false;
    return std::nullopt;
}

}  // namespace

Int2 StepOf(EDir dir) {
    switch (dir) {
        case EDir::UP: return {0, 1};
        case EDir::DOWN: return {0, -1};
        case EDir::LEFT: return {-1, 0};
        case EDir::RIGHT: return {1, 0};
        case EDir::NONE: break;
    }
    return {0, 0};
}

std::string LevelModel::GetPosFlag(int x, int y) { return fmt::format("{}_{}", x, y); }

const AUnitVO* LevelModel::GetUnitVO(int x, int y) const {
    const auto found = _unitDic.find(GetPosFlag(x, y));
    return found == _unitDic.end() ? nullptr : &found->second;
}

bool LevelModel::IsType(int x, int y, EUnitType unitType) const {
    const AUnitVO* unit = GetUnitVO(x, y);
    return unit && unit->type == unitType;
}

void LevelModel::Index() {
    _unitDic.clear();
    for (const auto* section : {&blocks, &roles, &boxes, &targets})
        for (const AUnitVO& unit : *section) _unitDic.insert_or_assign(GetPosFlag(unit.x, unit.y), unit);
}

LevelModel ReadLevel(kit::LevelRow& row) {
    std::vector<std::string> lines;
    while (!row.AtEnd()) lines.push_back(row.Word());
    if (lines.size() < 3 || lines.size() > 13) row.Fail("a level has 3 to 13 rows, to stay clear of the frame");
    const int width = static_cast<int>(std::ranges::max(lines, {}, &std::string::size).size());
    if (width > 14) row.Fail("a level is at most 14 tiles wide");
    const int height = static_cast<int>(lines.size());
    // Rows 2 to 14 and columns 1 to 15 are on screen.
    const int left = 8 - width / 2, top = 8 + (height - 1) / 2;
    LevelModel level;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < static_cast<int>(lines[i].size()); ++j) {
            const auto x = static_cast<uint16_t>(left + j), y = static_cast<uint16_t>(top - i);
            const auto add = [&](std::vector<AUnitVO>& section, EUnitType type) { section.push_back({type, x, y}); };
            switch (lines[i][j]) {
                case 'X': add(level.blocks, EUnitType::BLOCK); break;
                case 'P': add(level.roles, EUnitType::ROLE); break;
                case '+': add(level.roles, EUnitType::ROLE), add(level.targets, EUnitType::TARGET); break;
                case 'B': add(level.boxes, EUnitType::BOX); break;
                case '*': add(level.boxes, EUnitType::BOX), add(level.targets, EUnitType::TARGET); break;
                case 'o': add(level.targets, EUnitType::TARGET); break;
                case '_':
                case '-': break;
                default: row.Fail(fmt::format("'{}' is no tile of a level", lines[i][j]));
            }
        }
    if (level.roles.size() != 1) row.Fail("a level has one figure");
    if (level.boxes.empty() || level.boxes.size() != level.targets.size())
        row.Fail("a level has as many targets as boxes, and at least one");
    level.Index();
    if (AllOnTargets(level, StartOf(level).boxes)) row.Fail("a level must not start solved");
    return level;
}

std::optional<std::string> UnplayableBecause(const LevelModel& level, size_t most) {
    // The walls' bounds: a figure that steps past them is not shut in.
    Int2 low{kReach}, high{-1};
    for (const AUnitVO& wall : level.blocks) {
        low = glm::min(low, Int2{wall.x, wall.y});
        high = glm::max(high, Int2{wall.x, wall.y});
    }
    const auto within = [&](Int2 tile) {
        return glm::all(glm::greaterThanEqual(tile, low)) && glm::all(glm::lessThanEqual(tile, high));
    };
    const Placing start = StartOf(level);
    std::vector<bool> floor(kReach * kReach);
    std::vector<Int2> open{start.figure};
    floor[IndexOf(start.figure)] = true;
    while (!open.empty()) {
        const Int2 tile = open.back();
        open.pop_back();
        for (EDir dir : kDirs) {
            const Int2 next = tile + StepOf(dir);
            if (!within(next)) return "the walls do not shut the figure in";
            if (level.IsBlock(next.x, next.y) || floor[IndexOf(next)]) continue;
            floor[IndexOf(next)] = true;
            open.push_back(next);
        }
    }
    const auto onFloor = [&](Int2 tile) { return Inside(tile) && floor[IndexOf(tile)]; };
    for (const Int2& box : start.boxes)
        if (!onFloor(box)) return "a box lies where the figure cannot reach it";
    for (const AUnitVO& target : level.targets)
        if (!onFloor({target.x, target.y})) return "a target lies where the figure cannot reach it";
    const std::vector<bool> live = LiveTiles(level, floor);
    for (const Int2& box : start.boxes)
        if (!live[IndexOf(box)]) return "a box cannot be pushed onto any target";
    // Boxes that hold each other against a wall, or that block every way another needs: a bounded search finds these
    // and the rest, and a level that it cannot show solvable within the bound is no level.
    const std::optional<bool> solvable = SolvableWithin(level, start, live, most);
    if (!solvable) return fmt::format("no pushes put every box on a target within {} positions", most);
    if (!*solvable) return "no pushes put every box on a target";
    return std::nullopt;
}

namespace {

void CheckLevels(std::string_view file, const std::vector<LevelModel>& levels) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (const auto fault = UnplayableBecause(levels[i])) kit::FailLevel(file, static_cast<ptrdiff_t>(i), *fault);
}

}  // namespace

/// A level for each place of the picker.
const kit::LevelFile<LevelModel> kLevels("push_boxes", "levels/levels", ReadLevel, kit::LevelRows::Exactly(kLevelCount),
                                         CheckLevels);

LevelModel LoadLevel(int levelId) {
    std::vector<LevelModel> levels = kLevels.Load();
    LevelModel level = levels.at(levelId - 1);
    level.id = levelId;
    return level;
}

Placing StartOf(const LevelModel& level) {
    Placing placing{{level.roles.back().x, level.roles.back().y}, {}};
    for (const AUnitVO& box : level.boxes) placing.boxes.push_back({box.x, box.y});
    return placing;
}

bool AllOnTargets(const LevelModel& level, const std::vector<Int2>& boxes) {
    return std::ranges::all_of(boxes, [&](Int2 box) { return level.IsTarget(box.x, box.y); });
}

std::optional<std::vector<EDir>> Solve(const LevelModel& level, const Placing& from, size_t most) {
    const Walker walker{level};
    struct Found {
        std::vector<Int2> boxes;
        Int2 figure;
        int parent;
        /// The push that led here: the box's tile before it, and its way.
        Int2 box;
        EDir dir;
    };
    std::vector<Found> found{{from.boxes, from.figure, -1, {}, EDir::NONE}};
    std::unordered_map<std::string, int> seen;
    const auto regionOf = [&](const std::vector<int>& reach) {
        return static_cast<int>(std::ranges::find_if(reach, [](int came) { return came >= 0; }) - reach.begin());
    };
    seen.emplace(KeyOf(from.boxes, regionOf(walker.Reach(from.figure, from.boxes))), 0);
    for (size_t next = 0; next < found.size() && found.size() < most; ++next) {
        if (AllOnTargets(level, found[next].boxes)) {
            std::vector<int> chain;
            for (int at = static_cast<int>(next); at > 0; at = found[at].parent) chain.push_back(at);
            std::ranges::reverse(chain);
            std::vector<EDir> steps;
            Placing placing = from;
            for (int at : chain) {
                const Found& push = found[at];
                const auto walk = walker.Walk(placing.figure, push.box - StepOf(push.dir), placing.boxes);
                steps.insert(steps.end(), walk.begin(), walk.end());
                steps.push_back(push.dir);
                placing = {push.figure, push.boxes};
            }
            return steps;
        }
        const std::vector<int> reach = walker.Reach(found[next].figure, found[next].boxes);
        for (size_t b = 0; b < found[next].boxes.size(); ++b)
            for (EDir dir : kDirs) {
                const Int2 box = found[next].boxes[b], behind = box - StepOf(dir), to = box + StepOf(dir);
                if (!Inside(behind) || reach[IndexOf(behind)] < 0 || !walker.Open(to, found[next].boxes)) continue;
                std::vector<Int2> boxes = found[next].boxes;
                boxes[b] = to;
                const std::string key = KeyOf(boxes, regionOf(walker.Reach(box, boxes)));
                if (!seen.emplace(key, static_cast<int>(found.size())).second) continue;
                found.push_back({std::move(boxes), box, static_cast<int>(next), box, dir});
            }
    }
    return std::nullopt;
}

}  // namespace orvanta::push_boxes
