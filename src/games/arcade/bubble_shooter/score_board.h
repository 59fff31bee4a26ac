#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "games/kit/score.h"

namespace orvanta::bubble_shooter {

/// Keeps the score and the best score, and shows them.
class ScoreBoard : public Component {
public:
    Ref<Text> scoreText, highText;
    Node gameOverPanel;
    Ref<Text> gameOverScoreText, gameOverHighText;
    /// The game's, which shows the best score in the frame.
    kit::Play* play = nullptr;

    void ShowBest();
    void AddScore(int points);
    /// Writes what the game came to on its own panel, which the frame's card leaves hidden; the next one counts from 0.
    void Close();

private:
    int KeepBest() const { return kit::Play::KeepBest("PPLHighestScore", score_.points()); }

    kit::Score score_;
};

}  // namespace orvanta::bubble_shooter
