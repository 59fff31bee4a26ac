/*
 * Runs the game: `OnCreated` prepares the walls and goal of every maze, `StartGame` opens a level,
 * and the marker reports each touch through `Touched`, which takes a point or ends the level.
 * `isGameOver` is true between levels and also for the first second of each; meanwhile the marker
 * can be dragged but touches nothing and does not spin. The lists of the manager and the children
 * of `gameTable` are all indexed by `curLevel`.
 */
#include "steady_game.h"

#include <limits>

#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"

namespace orvanta::steady_maze {
namespace {

MazeLevel ReadMaze(kit::LevelRow& row) {
    // A maze of more than 16 by 8 cells leaves no room to pass.
    constexpr int kMostColumns = 16, kMostRows = 8;
    const int columns = row.Int(2, kMostColumns), rows = row.Int(2, kMostRows);
    // Columns, rows and seed are read in this order; braces keep their values in sequence, so the
    // seed is the third number.
    return {columns, rows, static_cast<uint64_t>(row.Int(0, std::numeric_limits<int>::max()))};
}

constexpr float kMostPitch = 200, kWallShare = 0.14f;

}  // namespace

/// Every maze is laid out when the game starts; four times those shipped.
const kit::LevelFile<MazeLevel> kMazes("steady_maze", "levels/mazes", ReadMaze, {.most = 32});

Maze MazeLevel::Carved() const {
    RandomSource random(seed);
    return Maze::Carve(columns, rows, random);
}

MazePlan PlanOf(const Maze& maze) {
    // The tightest limit wins: 12 by 6 cells give min(200, 130, 133.3) = 130, and walls of 18.
    const float pitch = std::min({kMostPitch, kMazeArea.x / maze.columns, kMazeArea.y / maze.rows});
    return {pitch, std::round(pitch * kWallShare)};
}

void CYXDPlayer::ResetStartStatus(Vec3 qiShiPos) {
    startV3 = qiShiPos;
    node().At(Vec2{startV3});
}

void CYXDPlayer::OnPointerUp(const PointerEvent&) {
    isDragging = false;
    node().At(Vec2{startV3});
}

void CYXDPlayer::OnFrame() {
    if (!game->isGameOver) node().Rotate({0, 0, CYXDGameManager::kSpinDegreesPerSecond * Time::delta()});
    if (isDragging) OnDragging();
}

void CYXDPlayer::OnDragging() {
    // The pointer is taken into the space of the track, which shares its middle with `gameTable`,
    // so the walls can be compared with it directly.
    const Vec2 from = node().anchoredPosition(), to = ScreenToLocal(node().parent(), Input().pointer());
    if (from == to) return;
    // The whole way travelled since the last frame counts, so that a quick flick cannot jump a wall.
    const auto touch = game->isGameOver ? std::nullopt : FirstTouch(from, to, radius, game->walls(), game->goal());
    if (!touch) {
        node().At(to);
        return;
    }
    // The marker is moved before the touch is reported, because a wall touch sends it back to the
    // start and a later move would undo that.
    node().At(Lerp(from, to, touch->along));
    game->Touched(touch->kind);
}

void CYXDGameManager::OnCreated() {
    for (const MazeLevel& level : kMazes.Load()) {
        const Maze maze = level.Carved();
        walls_.push_back(PlanOf(maze).Walls(maze));
        goals_.push_back(PlanOf(maze).Goal(maze));
        mazes_.push_back(maze);
    }
}

void CYXDGameManager::OnStarted() {
    // The marker follows this pointer unchecked, so it must be set before the marker's first
    // frame.
    cyxdPlayer->game = this;
    isGameOver = true;
    curScore = curLevel = curTime = 0;
    for (int i = 0; i < levelCount(); ++i) gameTable.ChildAt(i).SetActive(i == 0);
    play_.onOver.Add([this] { bgmSource->Stop(); });
    play_.Begin(node(), canvas);
    StartGame();
}

void CYXDGameManager::StartGame() {
    bgmSource->Play();
    curTime = 0;
    for (int i = 0; i < levelCount(); ++i) gameTable.ChildAt(i).SetActive(i == curLevel);
    // A finger still down from the last level must press again to take the marker.
    cyxdPlayer->isDragging = false;
    cyxdPlayer->ResetStartStatus(Vec3{levelNode().ChildAt(1).anchoredPosition(), 0});
    After(1, [this] { InvokeStart(); });
    // Removes a clock that may still run, so that seconds are not counted twice.
    CancelCalls("clock");
    TimeUpdate();
    Every(
        1, 1, [this] { TimeUpdate(); }, "clock");
}

void CYXDGameManager::TimeUpdate() {
    // `curTime` ends up one ahead of the time shown: when the clock shows 5, it is 6, and the
    // points are reckoned from 6.
    shownTime_ = std::to_string(curTime);
    play_.Show(kit::Slot::Time, shownTime_);
    ++curTime;
}

void CYXDGameManager::UpdateScoreText(int score) {
    if (score < 0) kit::PlayEffect("bump");
    // At 0 a wall touch costs nothing, though its sound is still played.
    curScore = std::max(curScore + score, 0);
    play_.SetScore(curScore);
}

void CYXDGameManager::Touched(Touch::Kind kind) {
    // Ending the drag keeps the marker from following the finger back into the same wall on the
    // next frame.
    cyxdPlayer->isDragging = false;
    if (kind == Touch::Kind::Goal) return GameOver();
    UpdateScoreText(-1);
    cyxdPlayer->ResetStartStatus(cyxdPlayer->startV3);
}

void CYXDGameManager::GameOver() {
    kit::PlayEffect("sfx/win");
    bgmSource->Stop();
    CancelCalls("clock");
    isGameOver = true;
    // The points and the best must be settled before `curLevel` and `curScore` change below.
    UpdateScoreText(LevelPoints(curLevel, curTime));
    const int best = kit::Play::KeepBest(kHighScoreKey, curScore);
    std::string button, line;
    if (curLevel + 1 < levelCount()) {
        // From here `curLevel` is the index of the next maze and also the number, counted from 1,
        // of the one just done.
        ++curLevel;
        button = "下一关";
        line = Tr("恭喜你，完成了第{0}关", curLevel);
    } else {
        curLevel = 0;
        curScore = 0;
        button = "重新挑战";
        line = Tr("恭喜你，通过了全部关卡");
    }
    // The best is a score, so it is counted in points, not in seconds.
    const std::string content = line + Tr("\n 本关耗时：{0}秒", shownTime_) + Tr("\n 本次累计得分：{0}分", curScore) +
                                Tr("\n 通关最高得分：{0}分", best);
    play_.LevelWon([this] { StartGame(); }, button, content);
}

}  // namespace orvanta::steady_maze
