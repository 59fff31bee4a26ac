/*
 * Reads, checks, writes, picks and compares the figures of the copying game. `ReadMapsData` parses
 * the text and lets `Problem` fill a `MapsData` while checking it; the first fault comes back as
 * text and the half-filled data is dropped. `LoadFigures` sits on top: the game's own file raises
 * its fault as an exception, while a fault in the edited file is logged and yields an empty set.
 * Lines keep the direction in which they were read and are normalised when they are compared or
 * looked for twice.
 */
#include "figures.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "games/kit/level_file.h"

namespace orvanta::line_copy {

// The scan runs on after a hit, so a later figure replaces an earlier one of the same number. The
// pointer leads into `mapDatas` and holds until that vector grows or goes away.
const MapData* MapsData::Find(int level) const {
    const MapData* found = nullptr;
    for (const MapData& map : mapDatas)
        if (map.Level == level) found = &map;
    return found;
}

Segment Normalised(int one, int other) { return {std::min(one, other), std::max(one, other)}; }

// A line and its reverse fall together here: 1-0 and 0-1 give one segment. `Problem` finds
// repeated lines by that loss in size.
std::set<Segment> SegmentsOf(const MapData& map) {
    std::set<Segment> segments;
    for (const LineData& line : map.lineDatas) segments.insert(Normalised(line.startPointerId, line.endPointerId));
    return segments;
}

// Compares sorted lists and not sets, so a doubled line counts: 0-1 with 1-0 differs from a single
// 0-1.
bool SameFigure(const std::vector<Segment>& copy, const std::vector<Segment>& figure) {
    const auto normalised = [](const std::vector<Segment>& lines) {
        std::vector<Segment> sorted;
        for (const auto& [one, other] : lines) sorted.push_back(Normalised(one, other));
        std::ranges::sort(sorted);
        return sorted;
    };
    return normalised(copy) == normalised(figure);
}

int PickFigure(int count, int last, RandomSource& random) {
    // With one figure and `last` at 0 the loop below would never end. For no figures the answer is
    // 0 as well, which is then no valid index.
    if (count < 2) return 0;
    int index = last;
    while (index == last) index = random.Range(0, count);
    return index;
}

bool Neighbours(int one, int other) {
    // Works on columns and rows, as numbers alone mislead: 4 and 5 follow each other, but 4 ends
    // the first row and 5 begins the second, so `dx` is 4.
    const int dx = std::abs(one % kSide - other % kSide), dy = std::abs(one / kSide - other / kSide);
    return one != other && dx <= 1 && dy <= 1;
}

namespace {

std::string Problem(const Json& root, MapsData& maps) {
    if (!root["mapDatas"].isList()) return "\"mapDatas\" is no list";
    for (const Json& map : root["mapDatas"].items()) {
        MapData& figure = maps.mapDatas.emplace_back();
        if (!map["Level"].TryInt()) return "a figure has no \"Level\"";
        figure.Level = map["Level"].Int();
        const std::string name = "figure " + std::to_string(figure.Level);
        for (const Json& line : map["lineDatas"].items()) {
            const auto start = line["startPointerId"].TryInt(), end = line["endPointerId"].TryInt();
            // The range must be checked before `Neighbours`, which knows no edge of the grid: it
            // would accept 20 and 25, one column and adjoining rows, though the last dot is 24.
            if (!start || !end || *start < 0 || *end < 0 || *start >= kDots || *end >= kDots)
                return name + " has a line without two dots of the grid";
            if (!Neighbours(*start, *end)) return name + " joins dots that are not neighbours";
            figure.lineDatas.push_back({*start, *end});
        }
        if (figure.lineDatas.empty()) return name + " has no line";
        if (SegmentsOf(figure).size() != figure.lineDatas.size()) return name + " has a line twice";
    }
    std::set<int> numbers;
    for (const MapData& map : maps.mapDatas) numbers.insert(map.Level);
    // With n figures, finding each number from 0 to n - 1 also rules out duplicates: the three
    // numbers 0, 0 and 1 fail because 2 is missing. An empty list passes.
    for (int level = 0; level < static_cast<int>(maps.mapDatas.size()); ++level)
        if (!numbers.contains(level))
            return "the figures are not numbered 0 to " + std::to_string(maps.mapDatas.size() - 1);
    return {};
}

}  // namespace

ReadMaps ReadMapsData(std::string_view json) {
    const Json root = Json::Parse(json);
    if (!root.isObject()) return {std::nullopt, "not a JSON object"};
    MapsData maps;
    std::string problem = Problem(root, maps);
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
    return {std::move(maps), {}};
}

std::string WriteMapsData(const MapsData& maps) {
    Json figures = Json::Array();
    for (const MapData& map : maps.mapDatas) {
        Json lines = Json::Array();
        for (const LineData& line : map.lineDatas)
            lines.Append(Json::Object({{"startPointerId", line.startPointerId}, {"endPointerId", line.endPointerId}}));
        figures.Append(Json::Object({{"Level", map.Level}, {"lineDatas", std::move(lines)}}));
    }
    return Json::Object({{"mapDatas", std::move(figures)}}).Dump(4);
}

std::filesystem::path EditedFile() { return DataFolder() / "JsonTest.json"; }

namespace {

/// The game's own file, which must hold a figure, and four times the figures shipped at most.
constexpr int kMostFigures = 100;
// The reader turns the problem text into a `kit::LevelError` that names the file.
const kit::WholeLevelFile<std::vector<MapData>> kFigures("line_copy", "levels/figures",
                                                         [](std::string_view file, std::string_view text) {
                                                             ReadMaps read = ReadMapsData(text);
                                                             if (!read.maps)
                                                                 throw kit::LevelError(
                                                                     fmt::format("{}: {}", file, read.problem));
                                                             return std::move(read.maps->mapDatas);
                                                         },
                                                         {.most = kMostFigures});

}  // namespace

MapsData LoadFigures(bool edited) {
    if (!edited) return {kFigures.Load()};
    ReadMaps read = ReadMapsData(ReadFile(EditedFile()).value_or(""));
    // An edited file that does not read leaves the game without a figure, as the editor can mend it.
    if (!read.maps) Log::Error(EditedFile().string() + ": " + read.problem);
    return read.maps.value_or(MapsData{});
}

}  // namespace orvanta::line_copy
