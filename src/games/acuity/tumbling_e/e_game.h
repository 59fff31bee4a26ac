#pragma once

#include <optional>

#include "games/kit/arrows.h"
#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::tumbling_e {

/// The E's scale: it shrinks at every third right answer in a row, and grows at a miss.
class Staircase {
public:
    Staircase(float smallest, float largest) : smallest_(smallest), largest_(largest) {}

    void Right() { Step(three_ + 1); }
    void Wrong() { Step(1); }
    void NewLevel() { Step(0); }
    float scale() const { return scale_; }

private:
    void Step(int three);

    float smallest_, largest_;
    float scale_ = 1;
    int three_ = 1;  ///< one more than the right answers in a row
};

/// What both games share: the answers, the score, the E's size and the rounds.
class EGame : public Component {
public:
    Ref<Canvas> canvas;
    Node e;
    /// The picture behind the E, which goes where it goes.
    Node carrier;

    /// An arrow on the screen was pressed.
    void Press(kit::Direction direction) { pressed_ = direction; }
    virtual void OnClickBtnNext();

    kit::Direction arrow() const { return arrow_; }

protected:
    /// `timeUp` tells how a round ends whose time runs out.
    EGame(Staircase staircase, Outcome timeUp) : staircase_(staircase), timeUp_(timeUp) {}

    void OnStarted() override;
    void OnFrame() override;
    virtual void OnAnswer(kit::Direction answer, bool right) = 0;
    virtual std::string TimeText(float seconds) const = 0;

    void RotateE();
    /// Shows the E and lets the round's clock and the training clock run, or the reverse.
    void SetPlaying(bool playing);

    Staircase staircase_;
    int level_ = 1;

private:
    std::optional<kit::Direction> TakeAnswer();
    void Judge(kit::Direction answer);
    void GameOver(Outcome outcome);

    Outcome timeUp_;
    kit::Direction arrow_ = kit::Direction::Up;
    std::optional<kit::Direction> pressed_;
    float gameTimer_ = 180;
    bool playing_ = false;
    kit::Score score_{kit::Score::Floor::Zero};
};

/// The E drifts from waypoint to waypoint, and changes its colour and direction at each of them and at every answer.
class WanderingE : public EGame {
public:
    /// Its rounds score what they can in their time.
    WanderingE() : EGame({0.01f, 3}, Outcome::Ended) {}

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnAnswer(kit::Direction answer, bool right) override;
    std::string TimeText(float seconds) const override { return ToText(seconds, 0); }
    void RDColor();

    std::optional<Vec2> waypoint_;
};

/// The E jumps at every answer, and a number of right ones ends the level.
class JumpingE : public EGame {
public:
    /// A level whose time runs out before its right answers is lost.
    JumpingE() : EGame({0.1f, 1}, Outcome::Lost) {}

    Node levelScreen;
    Ref<Text> nextLevel;

    void OnClickBtnNext() override;

private:
    void OnStarted() override;
    void OnAnswer(kit::Direction answer, bool right) override;
    std::string TimeText(float seconds) const override { return ToText(static_cast<int>(seconds)); }
    void Jump();
    bool CoversAnArrow() const;

    int surenum_ = 10;  ///< right answers that the level still needs
};

}  // namespace orvanta::tumbling_e
