#pragma once

#include "board.h"
#include "cell.h"
#include "games/kit/play.h"

namespace orvanta::make_ten {

/// Hides pairs of neighbours that make ten in a board of digits, and times the child who finds them.
class NumberPairingGameManager : public Component {
public:
    Ref<Canvas> canvas;
    /// Holds the cells, row by row.
    Node plate;
    Ref<Text> pairNumText;

    /// A click on the cell at that place of the board.
    void OnCellClick(int cell);

    /// The cells' digits, 0 where cleared.
    const std::vector<int>& digits() const { return digits_; }
    int selected() const { return selection_.selected(); }
    /// The cells take clicks.
    bool playing() const { return start_; }
    int pairsLeft() const { return pairNum_; }
    int level() const { return currentLevel_; }
    /// The cell at that place of the board.
    Node cell(int index) const { return cells_.at(index)->node(); }
    int cells() const { return static_cast<int>(cells_.size()); }

private:
    void OnStarted() override;

    void InitLevel();
    void MakeCells(const LevelData& record, const Board& board);
    void SetPairNum(int pairs);
    NumberItem& Cell(int index) const { return *cells_.at(index); }
    void EndLevel(bool won);
    Routine ShowResultPanel(bool won);

    std::vector<LevelData> levels_;
    std::vector<int> digits_;
    std::vector<Ref<NumberItem>> cells_;
    Selection selection_;
    int currentLevel_ = 0, pairNum_ = 0;
    bool start_ = false;
    kit::Play play_;
};

}  // namespace orvanta::make_ten
