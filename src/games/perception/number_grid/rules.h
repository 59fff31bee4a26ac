#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::number_grid {

/// One level text: how many cells are blank, its seconds, the cells from which the blanks are drawn, and its
/// complete grids, one of which is picked each time the level is loaded.
struct ShuDuData {
    int nums = 0, time = 0, ceilNums = 0;
    /// Grids of rows.
    std::vector<std::vector<std::vector<int>>> list;

    /// The side of its grids, which are square.
    int side() const { return static_cast<int>(list.front().size()); }
};

/// Reads a level text; on a text that is no level, logs "提取错误: " with the reason and gives nothing. A level with
/// more blanks than the cells that they are drawn from is refused too.
std::optional<ShuDuData> GetEntityFromJson(std::string_view json);

/// `count` different whole numbers from [0, maxValue), in the order drawn.
std::vector<int> GenerateUniqueRandomNumbers(int count, int maxValue, RandomSource& random);

/// The grid of a loaded level: every cell's number, and what the patient has entered in the blank ones.
class Board {
public:
    /// Picks one of the level's grids and draws its blanks.
    static Board Deal(const ShuDuData& level, RandomSource& random);

    int side() const { return side_; }
    int cells() const { return std::ssize(numbers_); }
    int num(int cell) const { return numbers_[cell]; }
    bool blank(int cell) const { return blankAt_[cell]; }
    /// The digit entered in a blank cell, 0 while none is.
    int entered(int cell) const { return entered_[cell]; }
    bool isCorrect(int cell) const { return !blank(cell) || entered_[cell] == numbers_[cell]; }
    const std::vector<int>& blanks() const { return blanks_; }

    /// Writes a digit into a blank cell, over what it held; says whether every blank cell now holds its own number
    /// (`IsScuuess`). Only the stored number counts, even where another digit would also fit.
    bool SetCeilNums(int cell, int digit);
    bool IsScuuess() const;

private:
    int side_ = 0;
    std::vector<int> numbers_, entered_, blanks_;
    std::vector<bool> blankAt_;
};

/// The level being played and the score, from one load to the next.
class Progress {
public:
    static constexpr int kPointsPerLevel = 10, kFinalLevel = 9;

    int level() const { return level_; }
    int score() const { return score_; }
    /// The final picture shows once the eighth level is won.
    bool finished() const { return level_ == kFinalLevel; }
    /// Between a win and the next load, the level won can be played again.
    bool canReplay() const { return wonAndWaiting_; }

    void WinLevel() {
        score_ += kPointsPerLevel;
        ++level_;
        wonAndWaiting_ = true;
    }
    /// Takes the win back; anywhere but between a win and the next load it does nothing and says so.
    bool RePlayLevel() {
        if (!wonAndWaiting_) return false;
        --level_;
        score_ -= kPointsPerLevel;
        wonAndWaiting_ = false;
        return true;
    }
    void Loaded() { wonAndWaiting_ = false; }

private:
    int level_ = 1, score_ = 0;
    bool wonAndWaiting_ = false;
};

}  // namespace orvanta::number_grid
