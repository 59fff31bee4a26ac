#pragma once

#include "engine/physics/contact.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "paddle.h"

namespace orvanta::brick_breaker {

inline constexpr float kMiddle = (kLeftWall + kRightWall) / 2;
/// A brick's size, and as many of them side by side as the court holds between its walls.
inline constexpr Vec2 kBrickSize{7, 3};
inline constexpr int kMostBricksARow = static_cast<int>((kRightWall - kLeftWall) / kBrickSize.x);

/// A row of bricks, a digit for each, the hits that it takes, and "." where there is none. The rows of a level lie
/// between the walls and above the paddle's reach.
std::string ReadBricks(kit::LevelRow& row);
/// Why a level's rows cannot be played, or nothing: a level without a brick would be won before the first serve.
std::optional<std::string_view> UnplayableBricks(const std::vector<std::string>& rows);

enum class Reward { Widen = 1, Narrow, TwoBalls, TwoMoreBalls };

/// Five walls of bricks in a row, with spare balls instead of a clock.
class BrickBreaker : public Component {
public:
    Ref<Canvas> uiCanvas;
    Ref<Paddle> paddle;
    Ref<Text> bloodText, brickText;
    /// The banner between two levels.
    Node winObject;
    /// Holds the balls and the power-ups.
    Node moving;
    Node bricks;

    /// Something has reached the floor.
    void Lose(const Contact& contact);
    void Apply(Reward reward);

    Node mainBall() const { return mainBall_; }
    int levelNum() const { return levelNum_; }
    int spareBalls() const { return spareBalls_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void StartLevel();
    void AddBrick(Vec2 position, int hits, int look);
    void Break(Node brick);
    void Drop(Reward reward, Vec2 position);
    void Serve();
    void FinishLevel();
    /// The last level cleared, or the last ball lost.
    void End(bool won);

    Node mainBall_;
    int levelNum_ = 0;
    /// The rows of bricks of each level, from its file.
    std::vector<std::vector<std::string>> levels_;
    int spareBalls_ = 10;
    int brickNum_ = 0;
    int score_ = 0;
    /// False between levels and after the end.
    bool playing_ = false;
};

}  // namespace orvanta::brick_breaker
