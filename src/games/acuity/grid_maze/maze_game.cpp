/*
 * Deals a maze when a difficulty is chosen, draws it as tiles and walks the marker cell by cell.
 * Keys and arrow buttons both end in `TryMove`, which does nothing unless the countdown runs.
 * Reaching the goal and running out of time meet in `GameOver`, which sets the score and opens the
 * last panel.
 */
#include "maze_game.h"

#include "engine/render/camera.h"

namespace orvanta::grid_maze {
namespace {

// Looked up by `DiffNum - 1`, so the rows must stay in the order of difficulties 1 to 3.
struct Difficulty {
    Int2 size;
    /// Half the height of the view, on a wide screen and on any other.
    float wideView, narrowView;
    float baseScale;
    Color hedge;
};
constexpr Difficulty kDifficulties[] = {{{35, 21}, 15, 20, 3.5f, Color::Hex(0x2E9447)},
                                        {{39, 27}, 17, 24, 4, Color::Hex(0x2A78BE)},
                                        {{49, 35}, 22, 28, 5, Color::Hex(0x7150C4)}};
// A screen of exactly this aspect still gets the narrow view.
constexpr float kWideAspect = 1.6f;
constexpr float kBackdropPadding = 0.2f;
constexpr int kSeconds = 240;
constexpr int kLosingScore = 10;

}  // namespace

void MazeGameManager::OnStarted() {
    kit::BeginTraining(gameCanvas);
    countdown->onEnd.Add([this] { GameOver(false); });
    FrameActions::SetTimeText(std::to_string(kSeconds));
    FrameActions::SetScoreText(0);
    SetSteps(0);
    // No choice has been made yet, so this uses the first difficulty's view.
    FitView();
}

void MazeGameManager::OnFrame() {
    if (const auto direction = kit::PressedDirection()) TryMove(*direction);
}

void MazeGameManager::GameStart(int difficulty) {
    DiffNum = difficulty;
    FitView();
    ShowSelectPanel(false);
    maze_.emplace(kDifficulties[DiffNum - 1].size, Random());
    VisualizeMaze();
    ResetPlayer();
    SetSteps(0);
    // Started last, since a running countdown is what lets `TryMove` use the maze.
    countdown->Run(kSeconds);
}

void MazeGameManager::ShowSelectPanel(bool isShow) {
    QZController::UI->node().SetActive(!isShow);
    selectPanel.SetActive(isShow);
    buttonPanel.SetActive(!isShow);
}

void MazeGameManager::FitView() {
    const Difficulty& difficulty = kDifficulties[DiffNum - 1];
    const bool wide = SteroController::CurrentCamera->aspect() > kWideAspect;
    SteroController::SetOrthographicSize(wide ? difficulty.wideView : difficulty.narrowView);
    // For the first difficulty the scale is 3.5 * 1.2 = 4.2.
    mazeBgPanel.SetScale(Vec2{difficulty.baseScale * (1 + kBackdropPadding)});
}

void MazeGameManager::VisualizeMaze() {
    board.DestroyChildren();
    // One unit for each entry, the same measure as `GetWorldPosition`: a width of 35 puts the
    // outer tiles at -17 and 17, so the floor reaches just under them.
    AddSprite(board.Child("Floor").SetScale(Vec2(maze_->size())), "floor", 1);
    const auto addTile = [this](const char* name, Int2 at, Color color) {
        const Node tile = board.Child(name).At(maze_->GetWorldPosition(at));
        AddSprite(tile, "tile", 2).color = color;
        return tile;
    };
    for (int y = 0; y < maze_->size().y; ++y)
        for (int x = 0; x < maze_->size().x; ++x)
            if (maze_->IsWall({x, y})) addTile("Wall", {x, y}, kDifficulties[DiffNum - 1].hedge);
    AddSprite(addTile("Goal", maze_->goal(), colors::kRed).Child("Cheese").SetScale(0.75f), "emoji/cheese-wedge", 3);
}

void MazeGameManager::ResetPlayer() {
    // There is no maze before the first choice.
    if (maze_) MoveTo(Maze::kStart);
}

void MazeGameManager::TryMove(kit::Direction direction) {
    if (!countdown->running()) return;
    const Int2 next = position_ + kit::StepOf(direction);
    // A bump costs no step. The border is wall, so the marker cannot leave the maze.
    if (maze_->IsWall(next)) return kit::PlayEffect("sfx/bounce");
    kit::PlayEffect("sfx/step");
    // Counted before `GameOver`, so that the step onto the goal enters the score.
    SetSteps(steps_ + 1);
    MoveTo(next);
    if (next == maze_->goal()) GameOver(true);
}

void MazeGameManager::MoveTo(Int2 cell) {
    position_ = cell;
    marker.Show().At(maze_->GetWorldPosition(cell));
}

void MazeGameManager::SetSteps(int steps) {
    steps_ = steps;
    FrameActions::SetTitleAndValue3("步数：", std::to_string(steps), SlotIcon::Level);
}

void MazeGameManager::GameOver(bool isWin) {
    countdown->Stop();
    ShowSelectPanel(false);  // it hides the frame, and the game-over panel with it
    kit::PlayEffect(isWin ? "sfx/win" : "sfx/lose");
    // A win gives at least 20, so it beats a loss at any difficulty.
    FrameActions::SetScoreText(isWin ? WinningScore(DiffNum, countdown->secondsLeft(), steps_) : kLosingScore);
    FrameActions::OpenGameoverPanel(isWin ? Outcome::Won : Outcome::Lost);
}

}  // namespace orvanta::grid_maze
