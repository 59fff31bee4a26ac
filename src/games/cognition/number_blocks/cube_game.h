#pragma once

#include <vector>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "lanes.h"

namespace orvanta::number_blocks {

/// A line of four numbered blocks, one in each lane.
class NumberCubeLine : public Component {
public:
    static constexpr int kLooks = 5;
    static void Build(Node line);

    /// Lays out the numbers in blocks of four different looks out of five.
    void InitNumber(const LineNumbers& numbers);
    int GetNumber(int lane) const { return numbers_[lane]; }
    int GetRandomNumber() const { return numbers_[Random().Index(numbers_)]; }
    /// The blocks burst, and a second later the line is gone.
    Routine PlayCleanAni();

private:
    LineNumbers numbers_{};
};

/// Stacks lines of numbers, and asks for the lane of the oldest line that answers a sum.
class NumberCubeGameManager : public Component {
public:
    static constexpr float kLinePitch = 50;

    Ref<Canvas> canvas;
    /// Holds the lines, the newest first and at the top.
    Node cubeGroup;
    Node playerObj;
    Ref<Text> playerText;
    std::array<Node, kLanes> selectButtons;
    Tuning tuning;

    void Pick(int lane);

    /// What the child must answer, or 0 while the board is empty.
    int currentPlayerNumber() const { return currentPlayerNumber_; }
    /// Between a pick and its judgement.
    bool publishAnswer() const { return publishAnswer_; }
    const std::vector<Ref<NumberCubeLine>>& lines() const { return lines_; }
    int currentMaxNumber() const { return currentMaxNumber_; }
    float currentTimeDelay() const { return currentTimeDelay_; }
    bool over() const { return play_.over(); }

private:
    void OnStarted() override;
    void OnFrame() override;

    void InitGame();
    void InitCubeGroup();
    void AddLine();
    void SetPlayer();
    void SetLife(int life);
    /// The score under its own title, without the colon of the others.
    void ShowScore() { play_.Show(kit::Slot::Score, std::to_string(play_.score()), "得分"); }
    Routine StartGameProcess();
    Routine SelectAnswer();
    void GameOver();
    /// Where the lines stand, in the order of the container, counted down from its top.
    float LineY(int fromTop) const { return -kLinePitch * (fromTop + 0.5f); }

    std::vector<Ref<NumberCubeLine>> lines_;
    RoutineHandle process_;
    Vec2 playerHome_{};
    int currentPlayerNumber_ = 0, currentLife_ = 0, currentLine_ = 0, selectIndex_ = 0;
    int currentMaxNumber_ = 10;
    float currentTimeDelay_ = 0;
    bool publishAnswer_ = false;
    kit::Play play_;
};

}  // namespace orvanta::number_blocks
