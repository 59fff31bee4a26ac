#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "shuffle.h"

namespace orvanta::cup_shuffle {

/// Shows the ball under a cup, covers it, swaps the cup that holds it with the others, and takes one guess.
class FindBallGameManager2 : public Component {
public:
    /// Anchored heights in the row: the ball's, a cup's over it, a cup's that shows it, and a tapped cup's.
    static constexpr float kBallY = 31, kCoverY = 48, kShowY = 90, kLiftY = 130;

    Ref<Canvas> canvas01;
    /// In the order of their places in the row at the start.
    std::vector<Node> cupObjs;
    Node ballObj;
    Ref<Text> scoreText, levelText;

    void OnCupClick(int cup);

    int ballIndex() const { return ballIndex_; }
    bool ballCanClick() const { return ballCanClick_; }

private:
    void OnStarted() override;

    Routine GameStart(float delaySeconds);
    Routine ShowResult(bool right);
    void SetScore(int score);

    Cups places_{{}};
    Pace pace_;
    int ballIndex_ = 0;
    bool ballCanClick_ = false;
    kit::Play play_;
};

}  // namespace orvanta::cup_shuffle
