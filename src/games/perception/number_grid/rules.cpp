/*
 * Reads level texts and keeps the state of one dealt grid. GetEntityFromJson lets Problem fill and
 * check a level, and hands it out only if no rule is broken. Board::Deal relies on those checks
 * when it picks a grid and draws its blanks. After that, SetCeilNums records digits and IsScuuess
 * compares the blanks with the stored numbers.
 */
#include "rules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace orvanta::number_grid {
namespace {

std::optional<int> Field(const Json& json, std::string_view key, std::string& problem) {
    // Text is turned away before TryInt is asked, so a quoted number does not pass as a number. If
    // several fields fail, the last one read is the one reported.
    const std::optional<int> value = json[key].isText() ? std::nullopt : json[key].TryInt();
    if (!value) problem = "\"" + std::string(key) + "\" is no whole number";
    return value;
}

// Returns what is wrong, or an empty string for a good level. It fills level as it goes, so after
// a problem the level may be half read and must not be used.
std::string Problem(std::string_view json, ShuDuData& level) {
    const Json root = Json::Parse(json);
    if (!root.isObject()) return "not a JSON object";
    std::string problem;
    const auto nums = Field(root, "nums", problem), time = Field(root, "time", problem),
               ceilNums = Field(root, "ceilNums", problem);
    if (!problem.empty()) return problem;
    level.nums = *nums;
    level.time = *time;
    level.ceilNums = *ceilNums;
    if (!root["list"].isList() || root["list"].items().empty()) return "\"list\" holds no grid";
    // One of them is picked at each load; a few times those shipped are plenty.
    constexpr size_t kMostGrids = 16;
    if (root["list"].items().size() > kMostGrids) return fmt::format("\"list\" holds more than {} grids", kMostGrids);
    for (const Json& grid : root["list"].items()) {
        auto& rows = level.list.emplace_back();
        for (const Json& row : grid.items()) {
            auto& numbers = rows.emplace_back();
            for (const Json& number : row.items()) {
                if (!number.TryInt() || number.isText()) return "a grid holds something other than numbers";
                numbers.push_back(number.Int());
            }
            // Each row must be as long as the grid has rows, which makes the grid square.
            if (numbers.size() != grid.items().size()) return "a grid is not square";
        }
        // The first grid is compared with itself and sets the size for the rest, so one side holds
        // for whichever grid is dealt.
        if (rows.empty() || rows.size() != level.list.front().size()) return "the grids differ in size";
    }
    // A grid of boxes that fits the board, and a clock that a child can wait for and that leaves the time to read
    // the grid and fill a cell.
    constexpr int kMostSide = 9, kLeastSeconds = 10, kMostSeconds = 600;
    if (level.side() < 2 || level.side() > kMostSide) return "a grid is 2 to 9 cells across";
    if (level.time < kLeastSeconds || level.time > kMostSeconds)
        return fmt::format("\"time\" must lie between {} and {} seconds", kLeastSeconds, kMostSeconds);
    const int cells = level.side() * level.side();
    if (level.nums < 0 || level.ceilNums < 0 || level.ceilNums > cells)
        return "\"ceilNums\" must lie between 0 and the cells of a grid";
    // More blanks than cells to draw from would keep GenerateUniqueRandomNumbers looping for ever.
    if (level.nums > level.ceilNums) return "\"nums\" exceeds \"ceilNums\"";
    // The pad offers the digits of the grid's side, and a level is won once its blanks hold their own numbers; so
    // every cell holds one of those digits, and some cell is blank.
    if (level.nums < 1) return "\"nums\" must blank a cell at least";
    for (const auto& grid : level.list)
        for (const auto& row : grid)
            for (const int number : row)
                if (number < 1 || number > level.side()) return "a cell holds a digit from 1 to the side of its grid";
    return {};
}

}  // namespace

std::optional<ShuDuData> GetEntityFromJson(std::string_view json) {
    ShuDuData level;
    const std::string problem = Problem(json, level);
    if (problem.empty()) return level;
    Log::Error("提取错误: " + problem);
    return std::nullopt;
}

// Draws from 0 up to but not including maxValue and draws again on a repeat. The count must not
// exceed maxValue, or the loop never ends; the values come in the order drawn, not sorted.
std::vector<int> GenerateUniqueRandomNumbers(int count, int maxValue, RandomSource& random) {
    std::vector<int> drawn;
    std::set<int> seen;
    while (std::ssize(drawn) < count) {
        const int value = random.Range(0, maxValue);
        if (seen.insert(value).second) drawn.push_back(value);
    }
    return drawn;
}

Board Board::Deal(const ShuDuData& level, RandomSource& random) {
    Board board;
    const auto& grid = level.list[random.Index(level.list)];
    board.side_ = std::ssize(grid);
    // Lays the rows end to end, so a cell's index is row * side + column: [[1, 2], [2, 1]] becomes
    // 1, 2, 2, 1 and cell 2 starts the second row.
    for (const auto& row : grid) board.numbers_.insert(board.numbers_.end(), row.begin(), row.end());
    // Zero means nothing entered, as a level's numbers start at 1.
    board.entered_.assign(board.numbers_.size(), 0);
    board.blankAt_.assign(board.numbers_.size(), false);
    for (const int cell : GenerateUniqueRandomNumbers(level.nums, level.ceilNums, random)) board.blankAt_[cell] = true;
    // Going through the cells in order gives blanks_ in reading order, whatever order they were
    // drawn in.
    for (int cell = 0; cell < board.cells(); ++cell)
        if (board.blankAt_[cell]) board.blanks_.push_back(cell);
    return board;
}

bool Board::SetCeilNums(int cell, int digit) {
    // A printed cell keeps its number, and a blank may be written over any number of times.
    if (blank(cell)) entered_[cell] = digit;
    return IsScuuess();
}

bool Board::IsScuuess() const {
    // all_of is true for an empty list, so without the first test a board with no blanks would
    // count as won.
    return !blanks_.empty() && std::ranges::all_of(blanks_, [this](int cell) { return isCorrect(cell); });
}

}  // namespace orvanta::number_grid
