#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta::colour_lines {

/// The two dot cells of a pair. Cells are counted row by row from the top left, from 0.
struct DotPair {
    int first, second;
};

/// A level as the level file gives it: the mission that holds it, its grid and its pairs. A pair's place in the list is
/// its number, from 0.
struct Level {
    int mission = 1, rows = 5, columns = 5;
    std::vector<DotPair> pairs;
};

/// The grid of one level and the paths drawn on it, as a plain value: a drag starts on a dot, steps to neighbouring
/// cells and joins its partner. Paths never share a cell; drawing into another path erases it, drawing back over the
/// own path cuts it back, and letting go before the partner erases what was drawn.
class Grid {
public:
    struct Cell {
        bool used = false;
        /// False for a dot cell.
        bool isEmpty = true;
        /// On a dot, the partner's index; on a path cell, that of the cell it was entered from.
        int target = -1;
        /// The path that owns the cell; a dot always names its own pair.
        int line = -1;
        /// The pair of a dot cell.
        int pair = -1;
    };
    struct Line {
        std::vector<int> path;
        bool joined = false;
    };
    /// What a press or a step did.
    enum class Step { Nothing, Started, Extended, CutBack, Refused, Joined, Won };

    Grid(int rows, int columns, const std::vector<DotPair>& pairs);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int size() const { return rows_ * columns_; }
    const Cell& cell(int index) const { return cells_.at(index); }
    const std::vector<Line>& lines() const { return lines_; }
    /// Every accepted step, and every press on a dot or a path.
    int movements() const { return movements_; }
    bool drawing() const { return drawing_; }
    /// The path being drawn, or -1.
    int currentLine() const { return currentLine_; }
    /// Every pair joined.
    bool won() const;
    /// The cells beside a cell, up, down, left and right, inside the grid: right, left, above, below.
    std::vector<int> Adjacents(int index) const;

    /// A press on a cell: on a dot of a pair that is not drawn it starts a path; on a joined path it erases that path.
    Step Press(int index);
    /// The pointer has moved onto a cell. A cell that is not beside the last one taken is passed over.
    Step MoveTo(int index);
    /// The finger is lifted: a path that is not joined is erased.
    void Release();
    /// Every path erased and the count back at 0.
    void Refresh();

private:
    void Take(int index, int line);
    void CutBack(int line, int index);
    void Clear(int line);
    void Reset(int index);
    void Forget();

    int rows_, columns_;
    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    int movements_ = 0;
    bool drawing_ = false;
    int currentLine_ = -1, previous_ = -1;
};

/// Paths that join every pair of a level without sharing a cell, found by search, or nothing when there are none.
/// The search gives up after `budget` steps.
std::optional<std::vector<std::vector<int>>> Solve(const Level& level, long budget = 2'000'000);

/// Why a level that reads cannot be shown to be won, or nothing: the other dots wall a pair's dots off from each
/// other, or a search of `budget` steps finds no paths that join all pairs together. A search that runs out refuses
/// the level too, and the budget keeps a level file quick to load.
std::optional<std::string> UnwinnableBecause(const Level& level, long budget = 200'000);

/// How a level would be rated, from its time, its movements and its grid size; nothing in play asks for it.
enum class Stars { Zero, One, Two, Three };
Stars StarsFor(int time, int movements, int gridSize);

/// The run through the missions, one per difficulty 1 to 4, and their levels: which level is played, the unlocked
/// levels, the score and the shown level number. It lives as long as the game, whatever screen is up.
class Run {
public:
    static constexpr int kSeconds = 180, kLastDifficulty = 4, kLastLevel = 18;
    /// What a level change does.
    enum class Change { Built, Refused, GameOver };

    /// The number of levels of each mission, from mission 1.
    explicit Run(std::vector<int> missionLevels);

    /// The shown level number, which keeps counting across missions.
    int levelText() const { return levelText_; }
    /// The difficulty, which is also the mission entered next and the points of a win.
    int difficulty() const { return difficulty_; }
    /// The level that the next mission entered starts with.
    int levelsIndex() const { return levelsIndex_; }
    int score() const { return score_; }
    /// The mission in play and its level, from 1; the level is 0 before one is chosen.
    int mission() const { return mission_; }
    int level() const { return level_; }
    int levelCount() const { return missionLevels_.at(mission_ - 1); }
    bool unlocked(int mission, int level) const { return unlocked_.at(mission - 1).at(level - 1); }
    /// The level just built is the mission's last: it is never played, and the run goes back to the start screen.
    bool endOfMission() const { return level_ == levelCount(); }

    /// The start screen leads to the mission of the difficulty and its level `levelsIndex`.
    void EnterMission();
    /// Every pair joined: the next level opens, the score grows by the difficulty, and near the mission's end the
    /// difficulty rises.
    void Won();
    /// The level number grows; after the last difficulty's level 18 the run ends.
    Change NextLevel();
    Change PreviousLevel();

private:
    std::vector<int> missionLevels_;
    std::vector<std::vector<bool>> unlocked_;
    int levelText_ = 1, difficulty_ = 1, levelsIndex_ = 1, score_ = 0;
    int mission_ = 1, level_ = 0;
};

}  // namespace orvanta::colour_lines
