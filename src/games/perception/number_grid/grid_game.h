#pragma once

#include <optional>

#include "games/kit/game.h"
#include "games/kit/interval.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::number_grid {

/// Shows a grid of numbers with blank cells. A blank cell picked, then a digit of the digit panel, writes the digit
/// into it in blue; when every blank cell holds its own number the level is won. Each level has its own time.
class MainAction : public Component {
public:
    static constexpr int kLevels = 8;

    Ref<Canvas> canvas;
    /// Holds the grid shown ("Game").
    Node game;
    /// The digit panel, and its buttons "Digit1" onwards.
    Node chooseImg;
    Node winOverImg, nextImg;
    Ref<Text> overText, scoreText, gametimeText;
    Ref<Button> nextBtn;

    const std::optional<Board>& board() const { return board_; }
    const Progress& progress() const { return progress_; }
    int gametime() const { return gametime_; }
    /// The cell's object, in reading order.
    Node Cell(int cell) const { return game.ChildAt(0).ChildAt(cell); }
    std::optional<int> currentCeil() const { return currentCeil_; }

    void ClickCeil(int cell);
    /// A digit of the digit panel.
    void ChooseNums(int digit);
    /// Plays the level just won again, for its points back; at any other time it does nothing.
    void RePlayLevel();
    void NextLevel();

private:
    void OnStarted() override;
    void OnFrame() override;

    void LoadLevel();
    void ShowGrid();
    void ClickUpCeil();
    void WinLevel();
    void ShowScore();
    void ShowTime();

    Progress progress_;
    /// Each level's grids, from its file.
    std::vector<ShuDuData> levels_;
    std::optional<Board> board_;
    std::optional<int> currentCeil_;
    int gametime_ = 60;
    kit::Interval second_;
    kit::Play play_;
};

}  // namespace orvanta::number_grid
