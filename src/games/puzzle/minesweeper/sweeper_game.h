#pragma once

#include "games/kit/cell_layout.h"
#include "games/kit/game.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"
#include "games/kit/result_window.h"
#include "games/kit/single_instance.h"
#include "minefield.h"

namespace orvanta::minesweeper {

/// Minesweeper on 30 by 20 cells: a tap opens a cell, the secondary button or a long press sets a flag, and every
/// safe cell opened is a point. A mine ends the game, and so does the last safe cell.
class Saolei_GameManager : public kit::SingletonBase<Saolei_GameManager> {
public:
    /// After a loss, the mines stand uncovered on their own for this long before the game-over card opens.
    static constexpr float kMinesShownSeconds = 2.5f;

    Ref<Canvas> canvas;
    /// Holds the cells, laid out by `layout`.
    Node board;
    kit::CellLayout layout;
    /// A cover over the board with the button that hides it; the board is dealt already.
    Node startPlay;
    Ref<kit::HowToPlayWindow> illustrateWin;
    Ref<kit::ResultWindow> floatWin;
    Ref<AudioSource> audioBg;

    const Minefield& field() const { return field_; }
    /// The object of a cell.
    Node CellNode(Int2 cell) const { return cells_.at(cell.x * Minefield::kRows + cell.y); }
    bool isGameOver() const { return field_.state() != Minefield::State::Playing; }

    /// What the buttons and a long press do.
    void PressPrimary(Int2 cell);
    void PressSecondary(Int2 cell);

private:
    void OnStarted() override;

    void Press(Int2 cell, bool primary);
    void ShowCells();
    /// The pulse of a covered cell around a number that lacks flags.
    void PlaySingleScaleAnimation(Node cell);
    void GameOver(bool isWin);

    Minefield field_ = Minefield::Of({"."});
    /// Column by column from the left, each from the bottom, as the cells are made.
    std::vector<Node> cells_;
    kit::Play play_;
};

/// The sprite that a cell shows.
std::string SpriteOf(const Cell& cell);

}  // namespace orvanta::minesweeper
