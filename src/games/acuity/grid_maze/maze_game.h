#pragma once

#include "games/kit/arrows.h"
#include "games/kit/countdown.h"
#include "games/kit/game.h"
#include "maze.h"

namespace orvanta::grid_maze {

/// Deals a maze of the chosen difficulty and walks the marker through it against the clock.
class MazeGameManager : public Component {
public:
    Ref<Canvas> gameCanvas;
    Ref<kit::Countdown> countdown;
    Node board, marker, mazeBgPanel, selectPanel, buttonPanel;

    /// Difficulty 1 to 3.
    void GameStart(int difficulty);
    void ShowSelectPanel(bool isShow);
    /// Back to the start; steps and time stay.
    void ResetPlayer();
    void TryMove(kit::Direction direction);

    const Maze& maze() const { return maze_.value(); }

private:
    void OnStarted() override;
    void OnFrame() override;
    void FitView();
    void VisualizeMaze();
    void MoveTo(Int2 cell);
    void SetSteps(int steps);
    void GameOver(bool isWin);

    std::optional<Maze> maze_;
    Int2 position_ = Maze::kStart;
    int DiffNum = 1;
    int steps_ = 0;
};

}  // namespace orvanta::grid_maze
