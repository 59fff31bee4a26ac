/*
 * Turns level data into draggable points and the lines between them, and judges each drag that
 * ends. InitLevel takes down the old level and builds the next, keeping child i of levelPanel as
 * point i, because the crossings and weights refer to points by number. OnFrame recounts crossings
 * so that colours follow a point in motion, but only DragEnd spends a move and can end the level.
 * ShowResult then hands the panel a callback to ContinueGame, which builds again from
 * CurrentLevel.
 */
#include "untangle_game.h"

#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "games/kit/dot_line.h"
#include "games/kit/level_file.h"

namespace orvanta::untangle_lines {
namespace {

/// The tangles come round again; four times those shipped.
const kit::LevelFile<LevelData018> kLevels("untangle_lines", "levels/tangles", ReadLevel, {.most = 60});

/// A held point grows a little, so that the child sees which one it has.
constexpr float kHeldScale = 1.2f, kGrowSeconds = 0.08f;
constexpr const char* kReplayButton = "重玩";

}  // namespace

// LookOf caps a weight at 2 but sets no lower bound, so a negative one has to return before it
// indexes colorSprites.
void DragItem::SetMidPointColor(int colorValue) {
    if (colorValue < 0) return;
    look_ = LookOf(colorValue);
    midPoint->sprite = colorSprites[look_];
}

void DragItem::OnPointerDown(const PointerEvent&) {
    Tween(midPoint->node()).Scale(kHeldScale, kGrowSeconds);
    kit::PlayEffect("sfx/select");
}

void DragItem::OnPointerUp(const PointerEvent&) {
    Tween(midPoint->node()).Scale(1, kGrowSeconds);
    kit::PlayEffect("sfx/drop");
}

void DragItem::OnDrag(const PointerEvent& event) {
    // Where the line of sight through the pointer meets the board, which the game's camera sees.
    const Vec2 under = ScreenToLocal(node().parent(), event.position);
    // Placed in the parent's local space first, then read back as an anchored position, which is
    // what ClampToBoard takes: 700, 10 ends at 600, 10.
    node().At(under.x, under.y, 0);
    node().At(ClampToBoard(node().anchoredPosition()));
}

void DragItem::OnEndDrag(const PointerEvent& event) {
    if (_dragEndAction) _dragEndAction(event);
}

// The ends are world positions while the width is in canvas units, so the width is scaled to
// match: 10 units at a world scale of 0.5 give 5.
void LineDrawer::OnLateFrame() {
    node().Get<LineRenderer>().SetWidth(width * node().worldScale().x);
    node().Get<kit::DotLine>().Join({from(), to()});
}

std::vector<DragItem*> GameManager::points() const {
    std::vector<DragItem*> points;
    for (const Node& point : levelPanel.children()) points.push_back(&point.Get<DragItem>());
    return points;
}

void GameManager::OnStarted() {
    levels_ = kLevels.Load();
    play_.Begin(node(), canvas);
    for (const Ref<Canvas>& other : otherCanvases) other->SetCamera(SteroController::CurrentCamera);
    InitLevel();
}

void GameManager::InitLevel() {
    _lineDrawers.clear();
    lines_.clear();
    // Out of the board at once, so that point i is child i of the new level; gone at the frame's end.
    for (const Node& made : _cloneObjs) {
        made.SetParent(recoveryRoot);
        made.Destroy();
    }
    _cloneObjs.clear();

    // A win on the last level leaves CurrentLevel equal to levelCount(), for which level() throws,
    // so the wrap comes before the first use of level().
    if (CurrentLevel >= levelCount()) CurrentLevel = 0;
    play_.SetLevel(CurrentLevel + 1);
    levelText->text = Tr("第{}关", CurrentLevel + 1);
    steps_ = {level().stepNumber};
    ShowSteps();

    std::vector<Node> points;
    for (const PointData& data : level().pointDatas) {
        const Node point = Node::Instantiate(dragItemClone, levelPanel);
        point.SetScale(1).At(data.pointPos.x, data.pointPos.y, data.pointPos.z);
        point.Get<DragItem>().SetDragEndAction([this](const PointerEvent&) { DragEnd(); });
        _cloneObjs.push_back(point.Show());
        points.push_back(point);
    }
    // Needs every point made already, since a line may lead to a point later in the list.
    for (const PointPair& ends : LinesOf(level())) {
        const Node line = Node::Instantiate(lineDrawerClone, points[ends.first]);
        line.SetScale(1).At(0, 0, 0);
        auto& drawer = line.Get<LineDrawer>();
        drawer.targetPoint = points[ends.second];
        _cloneObjs.push_back(line.Show());
        // Stored under the ordered pair, so a line built as 2, 1 is found as 1, 2; lines_ keeps
        // the built order, which ofLine follows.
        _lineDrawers[KeyOf(ends)] = drawer;
        lines_.push_back(ends);
    }
    RefreshLinesStatus();
}

void GameManager::ShowSteps() { stepNumberText->text = Tr("剩余步数：{}", steps_.stepsLeft); }

void GameManager::OnFrame() { RefreshLinesStatus(); }

int GameManager::RefreshLinesStatus() {
    if (lines_.empty()) return crossings_ = {}, 0;
    std::vector<Vec3> ends;
    for (const Node& point : levelPanel.children()) ends.push_back(point.position());
    crossings_ = Crossings::Of(ends, lines_);
    for (size_t i = 0; i < lines_.size(); ++i)
        _lineDrawers.at(KeyOf(lines_[i]))->node().Get<LineRenderer>().material =
            materials[LookOf(crossings_.ofLine[i])];
    for (const auto& [point, weight] : crossings_.weightOfPoint)
        levelPanel.ChildAt(point).Get<DragItem>().SetMidPointColor(weight);
    return crossings_.count;
}

// Recounts at the point's final place before the move is judged. A drag that ends where it began
// still costs a move.
void GameManager::DragEnd() {
    const StepCount::Outcome outcome = steps_.Move(RefreshLinesStatus());
    ShowSteps();
    if (outcome != StepCount::Outcome::Playing) ShowResult(outcome == StepCount::Outcome::Won);
}

void GameManager::ShowResult(bool isWin) {
    // Taken before a win raises CurrentLevel, so that the message names the level just played.
    const int shown = CurrentLevel + 1;
    resultButton_ = isWin ? "闯下一关" : kReplayButton;
    const auto next = [this] { ContinueGame(); };
    if (isWin) {
        play_.LevelWon(next, resultButton_, Tr("第{}关，恭喜闯关成功!", shown));
        ++CurrentLevel;
    } else {
        play_.LevelLost(next, resultButton_, Tr("第{}关，闯关失败!", shown));
    }
}

// CurrentLevel has already moved on after a win and is unchanged after a loss, so InitLevel serves
// both; a loss also asks for a replay.
void GameManager::ContinueGame() {
    InitLevel();
    if (resultButton_ == kReplayButton) play_.Replay();
}

}  // namespace orvanta::untangle_lines
