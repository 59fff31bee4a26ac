/*
 * Holds the rules of the line-joining puzzle, apart from any scene. Grid follows one drawing at a
 * time: Press starts it on a dot, MoveTo leads it from neighbour to neighbour, and a join or
 * Release ends it. Solve and UnwinnableBecause share one backtracking search that works on the
 * level alone and changes no grid. Run keeps the progress through the missions: EnterMission comes
 * first, then Won for each level won and NextLevel to move on.
 */
#include "lines.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

namespace orvanta::colour_lines {

// Enters each pair both ways round, so that either dot can start the path and names the other as
// its target. For {0, 3}, cell 0 gets target 3 and cell 3 gets target 0. A dot outside the grid
// throws.
Grid::Grid(int rows, int columns, const std::vector<DotPair>& pairs)
    : rows_(rows), columns_(columns), cells_(rows * columns), lines_(pairs.size()) {
    for (int k = 0; k < std::ssize(pairs); ++k)
        for (const auto& [dot, other] :
             {std::pair{pairs[k].first, pairs[k].second}, {pairs[k].second, pairs[k].first}}) {
            Cell& cell = cells_.at(dot);
            cell = {.used = false, .isEmpty = false, .target = other, .line = k, .pair = k};
        }
}

// all_of holds for an empty list, so a grid without pairs has to be ruled out by itself.
bool Grid::won() const { return !lines_.empty() && std::ranges::all_of(lines_, &Line::joined); }

std::vector<int> Grid::Adjacents(int index) const {
    const int row = index / columns_, column = index % columns_;
    std::vector<int> adjacents;
    for (const auto& [r, c] : {std::pair{row, column + 1}, {row, column - 1}, {row - 1, column}, {row + 1, column}})
        if (r >= 0 && r < rows_ && c >= 0 && c < columns_) adjacents.push_back(r * columns_ + c);
    return adjacents;
}

Grid::Step Grid::Press(int index) {
    Cell& cell = cells_.at(index);
    if (cell.isEmpty && !cell.used) return Step::Nothing;
    ++movements_;
    if (cell.used) {
        if (cell.line == -1) return Step::Nothing;
        // A joined path that is touched again is erased.
        if (lines_[cell.line].joined) {
            lines_[cell.line].joined = false;
            // Clearing frees the cell under the finger too. A dot then passes the check below and
            // starts its pair anew, while a plain cell is empty again and ends there.
            Clear(cell.line);
            Forget();
        }
    }
    if (cell.isEmpty || cell.used) return Step::Nothing;
    drawing_ = true;
    if (currentLine_ == -1) currentLine_ = cell.line;
    previous_ = index;
    Take(index, cell.line);
    return Step::Started;
}

Grid::Step Grid::MoveTo(int index) {
    if (currentLine_ == -1 || previous_ == -1 || index == previous_) return Step::Nothing;
    if (std::ranges::count(Adjacents(previous_), index) == 0) return Step::Nothing;
    Cell& cell = cells_.at(index);
    const Cell& from = cells_[previous_];
    if (cell.used) {
        if (cell.line == -1) return Step::Nothing;
        // The own path is cut back, a foreign one is erased whole. After that the cell is free,
        // and the step goes on as if it had been empty.
        if (cell.line == from.line) {
            CutBack(cell.line, index);
            previous_ = index;
            ++movements_;
            return Step::CutBack;
        }
        Clear(cell.line);
    }
    // `target` has been handed on from the start dot, so the one dot that lets the path in is its
    // partner.
    if (!cell.isEmpty && index != from.target) return Step::Refused;
    ++movements_;
    cell.used = true;
    cell.line = from.line;
    if (cell.isEmpty) cell.target = from.target;
    Take(index, from.line);
    if (!cell.isEmpty) {
        // Set before won() is asked, as that looks at the joined flags.
        lines_[from.line].joined = true;
        Forget();
        return won() ? Step::Won : Step::Joined;
    }
    previous_ = index;
    return Step::Extended;
}

void Grid::Release() {
    // A joined path has already been forgotten by MoveTo, so a release after the join erases
    // nothing. The moves stay counted.
    if (currentLine_ != -1 && !lines_[currentLine_].joined) Clear(currentLine_);
    Forget();
}

void Grid::Refresh() {
    movements_ = 0;
    for (int k = 0; k < std::ssize(lines_); ++k)
        if (lines_[k].joined) Clear(k);
    Forget();
}

void Grid::Take(int index, int line) {
    cells_[index].used = true;
    std::vector<int>& path = lines_[line].path;
    // A cell stands in a path once, which lets CutBack take the first match as the place to cut.
    if (std::ranges::count(path, index) == 0) path.push_back(index);
}

void Grid::CutBack(int line, int index) {
    // `index` must lie on the path, as keep + 1 is formed unchecked. Cutting 0 4 5 6 2 at 6 frees
    // cell 2 and keeps 6 as the end.
    std::vector<int>& path = lines_[line].path;
    const auto keep = std::ranges::find(path, index);
    for (auto cell = keep + 1; cell != path.end(); ++cell) Reset(*cell);
    path.erase(keep + 1, path.end());
}

void Grid::Clear(int line) {
    for (int index : lines_[line].path) Reset(index);
    lines_[line].path.clear();
    lines_[line].joined = false;
}

void Grid::Reset(int index) {
    Cell& cell = cells_[index];
    cell.used = false;
    // A dot keeps its target and line for the next drawing; a plain cell must lose both to be free
    // for any pair.
    if (cell.isEmpty) cell.target = cell.line = -1;
}

void Grid::Forget() {
    drawing_ = false;
    // With no previous cell, MoveTo does nothing until the next Press.
    currentLine_ = previous_ = -1;
}

namespace {

/// The first pair whose dots no path can join, as the other dots wall one of them off.
std::optional<int> WalledOffPair(const Level& level) {
    // For each pair, spreads from its first dot over empty cells and lets in no dot but the
    // partner. Paths of other pairs are left out, so a level that passes may still have no
    // solution.
    const Grid grid(level.rows, level.columns, level.pairs);
    for (int k = 0; k < std::ssize(level.pairs); ++k) {
        std::vector<bool> reached(grid.size());
        std::vector<int> open{level.pairs[k].first};
        reached[level.pairs[k].first] = true;
        while (!open.empty() && !reached[level.pairs[k].second]) {
            const int at = open.back();
            open.pop_back();
            for (int next : grid.Adjacents(at)) {
                if (reached[next] || (!grid.cell(next).isEmpty && next != level.pairs[k].second)) continue;
                reached[next] = true;
                open.push_back(next);
            }
        }
        if (!reached[level.pairs[k].second]) return k;
    }
    return std::nullopt;
}

/// The paths of `Solve`; `gaveUp` tells whether the budget ran out before the search had tried every way.
std::optional<std::vector<std::vector<int>>> Search(const Level& level, long budget, bool& gaveUp) {
    const Grid grid(level.rows, level.columns, level.pairs);
    std::vector<int> owner(grid.size(), -1);
    // Dots are owned from the start, so no path runs over another pair's dot.
    for (int k = 0; k < std::ssize(level.pairs); ++k) owner[level.pairs[k].first] = owner[level.pairs[k].second] = k;
    std::vector<std::vector<int>> paths(level.pairs.size());
    const auto distance = [&](int a, int b) {
        return std::abs(a / level.columns - b / level.columns) + std::abs(a % level.columns - b % level.columns);
    };
    // Pair by pair, every simple path from the first dot to the second, nearest steps first; each path found is
    // tried with the pairs after it.
    std::function<bool(int)> solvePair;
    std::function<bool(int, int)> walk = [&](int k, int at) -> bool {
        // Each call uses up one step, so a budget of 4 allows four calls. Once it is spent,
        // further calls fail at once and the search unwinds.
        if (--budget < 0) return false;
        const int goal = level.pairs[k].second;
        std::vector<int> next = grid.Adjacents(at);
        std::ranges::sort(next, {}, [&](int cell) { return distance(cell, goal); });
        for (int cell : next) {
            // Comes before the owner check, which would turn the goal away, as its own pair owns
            // it.
            if (cell == goal) {
                paths[k].push_back(cell);
                if (solvePair(k + 1)) return true;
                paths[k].pop_back();
                continue;
            }
            if (owner[cell] != -1) continue;
            owner[cell] = k;
            paths[k].push_back(cell);
            // On success nothing is undone, so `paths` holds the solution; on failure the cell is
            // given back for other ways.
            if (walk(k, cell)) return true;
            paths[k].pop_back();
            owner[cell] = -1;
        }
        return false;
    };
    solvePair = [&](int k) -> bool {
        if (k == std::ssize(level.pairs)) return true;
        paths[k] = {level.pairs[k].first};
        return walk(k, level.pairs[k].first);
    };
    // Without pairs solvePair(0) would succeed at once, although such a level cannot be won.
    const bool solved = !level.pairs.empty() && solvePair(0);
    gaveUp = budget < 0;
    if (!solved) return std::nullopt;
    return paths;
}

}  // namespace

std::optional<std::vector<std::vector<int>>> Solve(const Level& level, long budget) {
    bool gaveUp = false;
    return Search(level, budget, gaveUp);
}

std::optional<std::string> UnwinnableBecause(const Level& level, long budget) {
    // The quick check goes first and can name the pair, counted from 1; the search behind it may
    // use up its whole budget.
    if (const auto pair = WalledOffPair(level))
        return fmt::format("the other dots wall the dots of pair {} off from each other", *pair + 1);
    bool gaveUp = false;
    if (Search(level, budget, gaveUp)) return std::nullopt;
    if (gaveUp) return fmt::format("no paths that join every pair without crossing are found within {} steps", budget);
    return "no paths join every pair without crossing";
}

Stars StarsFor(int time, int movements, int gridSize) {
    const float spent = static_cast<float>(time + movements), size = static_cast<float>(gridSize);
    if (2.0f * size >= spent) return Stars::Three;
    if (spent < 3.0f * size) return Stars::Two;
    return Stars::One;
}

Run::Run(std::vector<int> missionLevels) : missionLevels_(std::move(missionLevels)) {
    // EnterMission limits the mission to the number of missions, and with none it would become 0
    // and miss the list.
    if (missionLevels_.empty()) throw std::invalid_argument("A run needs at least one mission");
    for (int count : missionLevels_) {
        unlocked_.emplace_back(count, false);
        if (count > 0) unlocked_.back()[0] = true;
    }
}

void Run::EnterMission() {
    mission_ = std::min(difficulty_, static_cast<int>(missionLevels_.size()));
    level_ = levelsIndex_;
}

void Run::Won() {
    // Levels count from 1 and the list from 0, so index level_ is the level after this one.
    if (level_ + 1 <= levelCount()) unlocked_[mission_ - 1][level_] = true;
    score_ += difficulty_;
    ++levelsIndex_;
    // Reached one win before the mission's last level: with 4 levels, the third win takes the
    // index from 3 to 4. The score above was added at the old difficulty.
    if (levelsIndex_ == levelCount()) {
        difficulty_ = std::min(difficulty_ + 1, kLastDifficulty);
        levelsIndex_ = 1;
    }
}

Run::Change Run::NextLevel() {
    // Goes up even when the change is refused, so the shown number can run ahead of the level.
    ++levelText_;
    if (difficulty_ >= kLastDifficulty && level_ >= kLastLevel) return Change::GameOver;
    // The last level of a mission opens without being unlocked. Before EnterMission the level is
    // below 1, and the change is refused.
    if (level_ >= 1 && level_ < levelCount() && (level_ + 1 >= levelCount() || unlocked(mission_, level_ + 1))) {
        ++level_;
        return Change::Built;
    }
    return Change::Refused;
}

Run::Change Run::PreviousLevel() {
    // Going back asks for no unlocked level and leaves the shown number as it is.
    if (level_ > 1 && levelCount() >= level_) {
        --level_;
        return Change::Built;
    }
    return Change::Refused;
}

}  // namespace orvanta::colour_lines
