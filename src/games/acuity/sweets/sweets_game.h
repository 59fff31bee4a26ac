#pragma once

#include <map>

#include "board.h"
#include "games/kit/drag_to_slot.h"
#include "games/kit/timed_game.h"

namespace orvanta::sweets {

inline constexpr float kCellSize = 100;

/// Shows the board, and turns drags into swaps.
class SweetsGame : public kit::TimedGame {
public:
    /// The board's rectangle, which holds the pieces.
    Node tray;
    /// Of one fall or swap, in seconds.
    float fillTime = 0.1f;

    /// In the tray.
    static Vec2 PositionOf(Int2 cell);

    /// Both act where the pointer is.
    void PressSweet();
    void ReleaseSweet();

    Board& board() { return board_; }
    int playerScore() const { return playerScore_; }

private:
    struct Shown {
        Node node;
        Tween move;
    };

    void OnStarted() override;
    void OnFrame() override;
    void OnTimeUp() override;
    Int2 PointedCell() const;
    Routine AllFill();
    void Show(Sweet sweet, Int2 cell);
    void Move(Sweet sweet, Int2 cell);
    void Clear(Sweet sweet);
    void CountUp();

    Board board_;
    std::map<int, Shown> shown_;
    /// The ids of the dragged piece and of the last other one under the pointer.
    int pressedSweet_ = 0, enteredSweet_ = 0;
    std::optional<kit::Grip> grip_;
    Int2 pressedCell_{0}, enteredCell_{0};
    /// What clears before the first attempt at a swap is worth nothing.
    bool scoring_ = false;
    /// The frame's score runs after it.
    int playerScore_ = 0;
    float sinceCount_ = 0;
    int64_t lastPopFrame_ = 0;
};

}  // namespace orvanta::sweets
