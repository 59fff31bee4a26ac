/*
 * Declares the component that ties the touches, the board's rules and the nodes on screen
 * together. The engine drives it through `OnStarted` and `OnFrame`; the public getters only read
 * its state.
 */
#pragma once

#include <map>

#include "levels.h"
#include "score_board.h"

namespace orvanta::bubble_shooter {

/// Turns touches into shots, and shows the board.
class PPLBubbleManager : public Component {
public:
    // Touches aim and shoot only in Aiming, and the shot moves only in Flying.
    enum class State { Waiting, Aiming, Flying };

    Node bubbleHolder, cannon, compressor;
    /// Shown until the first touch, which does not shoot.
    Node startSign;
    Node restartButton;
    Ref<ScoreBoard> scores;

    /// Lays out another level. The score stays.
    void OnClickRestart();

    State state() const { return state_; }
    const Board& board() const { return board_; }
    BubbleType shooterType() const { return shooterType_; }
    BubbleType nextType() const { return nextType_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void OnClickStart();
    void LoadNextLevel();
    Node GetOneBubbleAtPosition(Vec2 point, BubbleType type);
    void LoadShooterBubble();

    void HandleTouch(const Touch& touch);
    void Aim(Vec2 point);
    void Fly();
    void ShowParking(const Parking& parking);
    void ThrowOff(Cell cell, Vec2 velocity);
    void Lose();

    kit::Play play_;
    std::vector<LevelData> levels_;
    Board board_;
    // The node of each occupied cell; `ShowParking` adds the parked bubble and takes out those
    // thrown off.
    std::map<Cell, Node> bubbles_;
    Node shooter_, next_;
    BubbleType shooterType_ = BubbleType::None, nextType_ = BubbleType::None;
    State state_ = State::Waiting;
    Shot shot_;
    // In degrees, 90 being straight up; kept between shots.
    float shootingAngle_ = 90;
    bool pressOnButton_ = false;
};

}  // namespace orvanta::bubble_shooter
