#include "score_board.h"

namespace orvanta::bubble_shooter {

void ScoreBoard::ShowBest() {
    const int best = KeepBest();
    highText->text = Tr("{}分", best);
    play->Show(kit::Slot::Best, ToText(best), "最高分:");
}

void ScoreBoard::AddScore(int points) {
    const Node popUp = scoreText->node().At(0, 0).Show();
    scoreText->text = Tr("+{}分", points);
    Tween::KillAll(popUp);
    Tween(popUp).MoveY(100, 0.5f).With(Ease::OutCubic).OnComplete([popUp] { popUp.Hide(); });

    score_.Add(points);
    ShowBest();
}

void ScoreBoard::Close() {
    // The frame's game-over card shows the score: the board's own panel stays hidden, so that no copy lies beneath it.
    gameOverScoreText->text = Tr("{}分", score_.points());
    gameOverHighText->text = Tr("{}分", KeepBest());
    score_ = kit::Score();
}

}  // namespace orvanta::bubble_shooter
