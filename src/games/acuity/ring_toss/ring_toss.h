#pragma once

#include "games/kit/timed_game.h"
#include "question.h"

namespace orvanta::ring_toss {

/// Asks for sums and differences, and throws a ring on the stick with the right answer.
class RingToss : public kit::TimedGame {
public:
    /// The highest number on a stick.
    int level = 18;
    Ref<Text> questionText;
    /// Each has its label as child 0, and as child 1 the point where a ring rests.
    std::vector<Node> sticks;
    /// The launcher, which follows the pointer sideways.
    Node moveRing;
    Template ring;

    void Answer(int stick);
    const Question& question() const { return question_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void RefreshGame();
    Routine Throw(Node stick);
    Routine LockAnswers(bool thenRefresh);

    Question question_;
    bool locked_ = false;
};

}  // namespace orvanta::ring_toss
