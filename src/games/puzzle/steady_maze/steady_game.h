#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "maze.h"

namespace orvanta::steady_maze {

/// A maze of the game, as its level file gives it: its size, and the seed that it is carved from.
struct MazeLevel {
    int columns, rows;
    uint64_t seed;

    Maze Carved() const;
};
extern const kit::LevelFile<MazeLevel> kMazes;

/// Where the mazes lie on the canvas: their cells and walls fit inside this, clear of the frame.
inline constexpr Vec2 kMazeArea{1560, 800};
/// The plan of a maze that fits the area.
MazePlan PlanOf(const Maze& maze);

class CYXDGameManager;

/// The spinning marker: held by the finger, it follows; let go, it goes back to the start.
class CYXDPlayer : public Component, public PressHandler {
public:
    /// Its contact is round, in canvas units.
    float radius = 34;
    bool isDragging = false;
    /// The start of the level in play, as an anchored position.
    Vec3 startV3{0};
    CYXDGameManager* game = nullptr;

    void ResetStartStatus(Vec3 qiShiPos);

private:
    void OnPointerDown(const PointerEvent&) override { isDragging = true; }
    void OnPointerUp(const PointerEvent&) override;
    void OnFrame() override;
    void OnDragging();
};

/// The mazes one after another, the marker dragged from the start to the goal without touching a wall; a level done
/// quickly scores more. After the last maze comes the first again; the game has no loss.
class CYXDGameManager : public Component {
public:
    static constexpr float kSpinDegreesPerSecond = 100;

    Ref<Canvas> canvas;
    /// One child per maze: its floor, then its start (child 1), its walls and its goal "ZhongDian".
    Node gameTable;
    Ref<CYXDPlayer> cyxdPlayer;
    Ref<AudioSource> bgmSource;

    bool isGameOver = true;
    int curLevel = 0;
    int curTime = 0;
    int curScore = 0;

    void StartGame();
    void InvokeStart() { isGameOver = false; }
    void TimeUpdate();
    void UpdateScoreText(int score);
    void GameOver();
    /// The marker has touched a wall or the goal.
    void Touched(Touch::Kind kind);

    /// The walls and the goal of the level in play, in the space of `gameTable`.
    const std::vector<Rect>& walls() const { return walls_[curLevel]; }
    const Rect& goal() const { return goals_[curLevel]; }
    const Maze& maze() const { return mazes_[curLevel]; }
    Node levelNode() const { return gameTable.ChildAt(curLevel); }
    int levelCount() const { return static_cast<int>(mazes_.size()); }

private:
    void OnCreated() override;
    void OnStarted() override;

    std::vector<Maze> mazes_;
    std::vector<std::vector<Rect>> walls_;
    std::vector<Rect> goals_;
    std::string shownTime_ = "0";
    kit::Play play_;
};

/// The key of the best score on the device.
inline constexpr std::string_view kHighScoreKey = "CYXDHighScore";

}  // namespace orvanta::steady_maze
