/*
 * Runs the maze game from the choice of a level to its result. At the start the largest maze grows
 * as a backdrop, with the clock at rest. LevelChose builds a whole maze and ends in GoBack, which
 * puts the piece at the start and runs the clock. Move then acts until the goal or the end of time
 * calls Finish. The running clock is what permits moves, so stopping it also locks the piece.
 */
#include "level_controller.h"

namespace orvanta::maze_3d {
namespace {

using kit::Direction;

constexpr int kSeconds = 240;
constexpr int kLosingScore = 10;
/// Several may act in one frame, in this order.
constexpr std::tuple<Direction, Key, Key> kKeys[] = {{Direction::Up, Key::Up, Key::W},
                                                     {Direction::Down, Key::Down, Key::S},
                                                     {Direction::Left, Key::Left, Key::A},
                                                     {Direction::Right, Key::Right, Key::D}};

// With 200 seconds left after 60 steps this gives 40 + 88 = 128. Beyond 500 steps the second part
// turns negative; the floor of 20 still keeps a win above a loss.
int WinningScore(int secondsLeft, int steps) { return std::max(secondsLeft / 5 + (500 - steps) / 5, 20); }

}  // namespace

void LevelController::OnStarted() {
    QZController::SwitchToOld();
    QZController::InitUI();
    FrameActions::SetTimeText(std::to_string(kSeconds));
    FrameActions::SetScoreText(0);
    SetSteps(0);
    countdown->onEnd.Add([this] { Finish(false); });
    Build(kLevels[std::size(kLevels) - 1], MazeCreator::Carving::Growing);
}

void LevelController::OnFrame() {
    // An arrow and its letter pressed in the same frame make one move, not two.
    for (const auto& [direction, arrow, letter] : kKeys)
        if (Input().KeyDown(arrow) || Input().KeyDown(letter)) Move(direction);
}

void LevelController::OnLateFrame() {
    constexpr Vec2 kViewPerMaze{1.42f, 1.32f};  // leaves room for the buttons and the frame
    // Cell centres lie on whole numbers, so the middle is (size - 1) / 2. For 14 x 9 cells that is
    // (6.5, 4), and the view covers 224 x 144 units, widened to about 318 x 190.
    const Vec2 size = maze().size();
    stage->Frame(PlaceOf((size - 1.f) / 2.f), size * kCellSize * kViewPerMaze);
}

void LevelController::OpenChosePanel() {
    countdown->Stop();
    QZController::UI->node().Hide();
    ChoseImg.Show();
}

void LevelController::LevelChose(int num) {
    Build(kLevels[num], MazeCreator::Carving::AtOnce);
    endPoint.Show().SetPosition(PlaceOf(maze().size() - 1));
    directionButtons.Show();
    QZController::InitUI();
    QZController::StartTime();
    GoBack();
}

void LevelController::Build(const Level& level, MazeCreator::Carving carving) {
    // The maze lives inside its creator, so a reference taken from maze() must not be kept across
    // a Build.
    if (creator_) creator_->node().DestroyNow();
    const Template maze("Maze", [&](Node root) { root.Add<MazeCreator>(level.size, level.walls, carving); });
    creator_ = &Node::Instantiate(maze, node()).Get<MazeCreator>();
    const Vec2 size = level.size;
    stage->PlaceGround(PlaceOf((size - 1.f) / 2.f), size * kCellSize);
}

void LevelController::GoBack() {
    cell_ = {0, 0};
    piece.Show().SetPosition(PlaceOf(cell_));
    SetSteps(0);
    countdown->Run(kSeconds);
}

void LevelController::Move(Direction direction) {
    if (!countdown->running()) return;
    // The outer walls never fall, so this test also keeps the piece inside the maze. A bump costs
    // no step.
    if (maze().HasWall(cell_, kit::StepOf(direction))) return kit::PlayEffect("sfx/bounce");
    kit::PlayEffect("sfx/step");
    cell_ += kit::StepOf(direction);
    piece.SetPosition(PlaceOf(cell_));
    // Counted before the goal is tested, since the last step enters the score.
    SetSteps(steps_ + 1);
    if (cell_ == maze().size() - 1) Finish(true);
}

void LevelController::SetSteps(int steps) {
    steps_ = steps;
    FrameActions::SetTitleAndValue3("步数：", std::to_string(steps), SlotIcon::Level);
}

void LevelController::Finish(bool won) {
    countdown->Stop();
    const int score = won ? WinningScore(countdown->secondsLeft(), steps_) : kLosingScore;
    kit::PlayEffect(won ? "sfx/win" : "sfx/lose");
    result->text = Tr(won ? "到达终点！得分 {0}" : "时间到！得分 {0}", score);
    result->node().parent().Show();
    FrameActions::SetScoreText(score);
    FrameActions::OpenGameoverPanel(won ? Outcome::Won : Outcome::Lost);
}

}  // namespace orvanta::maze_3d
