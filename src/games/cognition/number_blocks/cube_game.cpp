/*
 * Runs the stack of numbered lines and judges each pick of a lane. Two routines share the state:
 * one adds a line whenever the delay has passed, the other slides the tile up, waits a second and
 * then clears the oldest line or takes a life. publishAnswer_ is true during that wait and makes
 * the first routine skip a line that falls due. lines_ runs from oldest to newest while the
 * container runs the other way, and currentLine_ must follow each line added or cleared, since it
 * decides when the stack is full.
 */
#include "cube_game.h"

#include <numeric>

#include "games/kit/digit_number.h"
#include "games/kit/feedback.h"

namespace orvanta::number_blocks {
namespace {

constexpr const char* kBestKey = "NumberCube_TopScore";
constexpr float kLanePitch = 220;
constexpr Vec2 kCube{204, 46};
/// The tile's climb to the line, and the whole wait from the pick to the judgement.
constexpr float kSlideSeconds = 0.6f, kAnswerSeconds = 1;
/// How far below the oldest line the tile stops.
constexpr float kBelowLine = 140;
constexpr float kCleanSeconds = 1;

// PlayCleanAni finds the digits as child 0 and the burst as child 1, so the order of these two
// additions matters.
void Cube(Node cube, int look) {
    cube.Size(kCube).Add<Image>(fmt::format("cube_{}", look));
    kit::DigitNumber::Add(cube, "Number", {0, 1, 90, 44}, {38, 34}, palette::kWhite);
    widgets::Picture(cube, "Burst", "burst", {0, 0, kCube.x + 20, kCube.y + 40}).node().Hide();
}

}  // namespace

void NumberCubeLine::Build(Node line) {
    line.Size(kLanePitch * kLanes, NumberCubeGameManager::kLinePitch).Add<NumberCubeLine>();
}

void NumberCubeLine::InitNumber(const LineNumbers& numbers) {
    numbers_ = numbers;
    // Each look drawn is erased from the list, so no two blocks of a line look alike; kLooks must
    // not be below kLanes.
    std::vector<int> looks(kLooks);
    std::iota(looks.begin(), looks.end(), 0);
    for (int lane = 0; lane < kLanes; ++lane) {
        const int drawn = Random().Index(looks);
        const int look = looks[drawn];
        looks.erase(looks.begin() + drawn);
        const Node cube = Node::Instantiate({"Cube", [look](Node node) { Cube(node, look); }}, node());
        // The four lanes stand at -330, -110, 110 and 330 around the line's middle.
        cube.At((lane - (kLanes - 1) / 2.f) * kLanePitch, 0).SetScale(1).Show();
        cube.Find("Number").Get<kit::DigitNumber>().SetNum(numbers[lane]);
    }
}

Routine NumberCubeLine::PlayCleanAni() {
    for (Node cube : node().children()) {
        // Only the picture is switched off, because hiding the whole block would hide the burst
        // inside it.
        cube.Get<Image>().SetEnabled(false);
        cube.ChildAt(0).Hide();
        const Node burst = cube.ChildAt(1).SetScale(0.5f).Show();
        Tween(burst).Scale(1.1f, 0.4f).With(Ease::OutBack).And().Fade(0, kCleanSeconds);
    }
    co_await Seconds(kCleanSeconds);
    node().Destroy();
}

void NumberCubeGameManager::OnStarted() {
    // Read before InitGame, whose SetPlayer puts the tile back at this place.
    playerHome_ = playerObj.anchoredPosition();
    play_.Begin(node(), canvas);
    InitGame();
}

void NumberCubeGameManager::OnFrame() {
    // The stack keeps its lines in the container's order, including one that is bursting.
    int fromTop = 0;
    for (Node line : cubeGroup.children())
        if (line.active()) line.At(0, LineY(fromTop++));
}

void NumberCubeGameManager::InitGame() {
    currentPlayerNumber_ = 0;
    publishAnswer_ = false;
    play_.SetScore(0);
    ShowScore();
    SetLife(tuning.maxLife);
    currentTimeDelay_ = tuning.startTimeDelay;
    currentMaxNumber_ = tuning.startMaxNumber;
    InitCubeGroup();
}

void NumberCubeGameManager::InitCubeGroup() {
    currentLine_ = tuning.startLineCount;
    cubeGroup.DestroyChildren();
    lines_.clear();
    for (int line = 0; line < tuning.startLineCount; ++line) AddLine();
    SetPlayer();
    process_ = Start(StartGameProcess());
}

void NumberCubeGameManager::AddLine() {
    auto& line = Node::Instantiate({"Line", NumberCubeLine::Build}, cubeGroup).SetScale(1).Get<NumberCubeLine>();
    line.InitNumber(CreateNumbers(currentMaxNumber_, Random()));
    line.node().MoveToFirst().Show();
    lines_.emplace_back(line);
    OnFrame();
}

void NumberCubeGameManager::SetLife(int life) {
    currentLife_ = life;
    // In the frame's first slot, where other games show their time.
    play_.Show(kit::Slot::Time, std::to_string(life), "生命：");
}

void NumberCubeGameManager::SetPlayer() {
    if (lines_.empty()) {
        currentPlayerNumber_ = 0;
        playerObj.Hide();
        return;
    }
    playerObj.Show();
    // The answer comes from the oldest line, so exactly one lane holds it.
    currentPlayerNumber_ = lines_.front()->GetRandomNumber();
    playerObj.At(playerHome_);
    playerText->text = Expression::For(currentPlayerNumber_, currentMaxNumber_, Random()).text();
}

Routine NumberCubeGameManager::StartGameProcess() {
    while (true) {
        // Tested before the wait, so the line that brings the count to 15 ends the game without
        // another delay.
        if (currentLine_ >= tuning.overLineCount) co_return GameOver();
        co_await Seconds(currentTimeDelay_);
        // A line that falls due during an answer is left out.
        if (publishAnswer_) continue;
        AddLine();
        ++currentLine_;
        currentTimeDelay_ = NextDelay(currentTimeDelay_, tuning);
        if (currentPlayerNumber_ == 0) SetPlayer();
    }
}

void NumberCubeGameManager::Pick(int lane) {
    if (play_.over()) return;
    selectIndex_ = lane;
    Start(SelectAnswer());
}

Routine NumberCubeGameManager::SelectAnswer() {
    if (lines_.empty()) co_return;
    publishAnswer_ = true;
    playerObj.At(selectButtons[selectIndex_].anchoredPosition().x, 0);
    // With the stack's top at 440 and three lines, the oldest is at 440 - 125 = 315 and the tile
    // stops at 175.
    const float oldestY = cubeGroup.anchoredPosition().y + LineY(static_cast<int>(lines_.size()) - 1);
    Tween(playerObj).MoveY(oldestY - kBelowLine, kSlideSeconds).With(Ease::OutExpo);
    co_await Seconds(kAnswerSeconds);

    publishAnswer_ = false;
    // A second pick may find that the first has cleared the last line.
    if (lines_.empty()) co_return;
    NumberCubeLine& oldest = *lines_.front();
    if (oldest.GetNumber(selectIndex_) == currentPlayerNumber_) {
        oldest.Start(oldest.PlayCleanAni());
        lines_.erase(lines_.begin());
        --currentLine_;
        play_.AddScore(1);
        ShowScore();
        // Lines already on the board keep their numbers; the new maximum counts for lines and sums
        // made from now on.
        currentMaxNumber_ = MaxNumberFor(play_.score());
        kit::PlayEffect("sfx/correct");
    } else {
        SetLife(currentLife_ - 1);
        if (currentLife_ > 0) {
            kit::PlayEffect("sfx/wrong");
        } else {
            GameOver();
        }
    }
    // A wrong pick leaves the line standing but still brings a new sum for it.
    SetPlayer();
}

void NumberCubeGameManager::GameOver() {
    kit::PlayEffect("sfx/game_over");
    process_.Stop();
    kit::Play::KeepBest(kBestKey, play_.score());
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::number_blocks
