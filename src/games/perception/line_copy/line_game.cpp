/*
 * Runs a figure-copying game on two grids of numbered dots. A group numbers its dots when created;
 * a drag on a dot becomes a walk that joins dot to dot and enters each new line both in its start
 * dot's list and in the manager's history, from which undo takes the newest. The manager draws a
 * picked figure on the left grid, counts the time down and compares the lines found below both
 * grids. Lists and history hold references, which can go empty when a grid is cleared.
 */
#include "line_game.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::line_copy {

// Needs both ends set. A line dragged from dot 5 to dot 2 gives {2, 5}, so the direction of
// drawing does not count in a comparison.
LineData Line::GetData() const {
    const auto [start, end] = Normalised(startPointer->Id, endPointer->Id);
    return {start, end};
}

// Leaves the owner's list first, while the line still exists. The node takes this component with
// it, so nothing may use the line's members after that call.
void Line::UndoLine() {
    if (ownr) ownr->UnDoLine(*this);
    node().DestroyNow();
}

void Line::Lay(Node line, Vec3 from, Vec3 to, float thickness) {
    // The picture lies in its dot's space, which the canvas scales: lengths in the world are divided back.
    const float scale = line.parent().worldScale().x;
    const Vec2 along = Vec2(to - from);
    // With a parent scale of 0.01, a world length of 2 becomes a size of 200. The picture's pivot
    // is its left end, so it grows and turns about the start dot.
    line.Size(glm::length(along) / scale, thickness / scale)
        .SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
}

Node Pointer::CreateLine() {
    const Node line = node().Child("line_" + std::to_string(lines.size())).SetPivot({0, 0.5f}).Size(0, 0).SetScale(1);
    auto& image = line.Add<Image>("ui/square", lineColor);
    // The picture is a child of the start dot; if it took the pointer, a release over it would
    // lead back to that dot and join nothing.
    image.raycastTarget = false;
    return line;
}

void Pointer::OnBeginDrag(const PointerEvent&) {
    if (!IsCanLink) return;
    currentDrawLine.DestroyNow();
    currentDrawLine = CreateLine();
}

void Pointer::OnDrag(const PointerEvent& event) {
    if (!IsCanLink || !currentDrawLine || !SteroController::CurrentCamera) return;
    const Camera& camera = *SteroController::CurrentCamera;
    const Vec3 from = node().position();
    Vec3 to = camera.ScreenToWorld(Vec3{event.position, camera.WorldToScreen(from).z});
    to.z = from.z;
    Line::Lay(currentDrawLine, from, to, LINE_WIDTH);
}

void Pointer::OnEndDrag(const PointerEvent& event) {
    if (!IsCanLink) return;
    currentDrawLine.DestroyNow();
    currentDrawLine = {};
    Pointer* target = event.hit ? event.hit.FindInParents<Pointer>() : nullptr;
    // Only towards another dot of this grid: a drag that ends on the figure's grid lays nothing there.
    if (!target || target == this || target->group.get() != group.get()) return;
    StartDiGui(*target, *this);
}

// Each step casts a ray from the current dot towards the target and joins the first dot hit: with
// three dots in a row, a drag from the first to the last lays two lines. The walk ends at the
// target, at a miss, at anything but a dot of this grid, or after maxCount steps; lines laid until
// then stay.
void Pointer::StartDiGui(Pointer& otherPinter, Pointer& originPointer) {
    Pointer* origin = &originPointer;
    while (++currentCount <= maxCount) {
        auto& collider = origin->node().Get<Collider2D>();
        const Vec2 from = origin->node().position(), towards = Vec2(otherPinter.node().position()) - from;
        // The ray starts inside this dot's own collider, which could otherwise be the first hit.
        collider.SetEnabled(false);
        const std::optional<RayHit> hit = Physics2D::Raycast(from, towards);
        collider.SetEnabled(true);
        Pointer* next = hit ? hit->node.TryGet<Pointer>() : nullptr;
        if (!next || next->group.get() != group.get()) break;
        if (!IsLink(*next, *origin)) origin->Join(*next);
        if (next == &otherPinter) break;
        origin = next;
    }
    // The counter is a member, so the next walk needs it back at zero.
    currentCount = 0;
}

void Pointer::Join(Pointer& to) {
    const Node made = CreateLine();
    Line::Lay(made, node().position(), to.node().position(), LINE_WIDTH);
    auto& line = made.Add<Line>();
    line.startPointer = *this;
    line.endPointer = to;
    AddLine(line);
    if (LevelManager::Instance) LevelManager::Instance->CommonDo(line);
    kit::PlayEffect("sfx/pop");
}

// A dragged line stands only in the list of the dot it was laid from, so both lists are searched;
// entries of destroyed lines are skipped.
bool Pointer::IsLink(const Pointer& otherPinter, const Pointer& originPointer) {
    const auto joins = [](const Pointer& owner, const Pointer& other) {
        return std::ranges::any_of(owner.lines, [&other](const Ref<Line>& line) {
            return line && (line->startPointer.get() == &other || line->endPointer.get() == &other);
        });
    };
    return joins(otherPinter, originPointer) || joins(originPointer, otherPinter);
}

void Pointer::AddLine(Line& line) {
    line.ownr = *this;
    lines.push_back(line);
}

void Pointer::UnDoLine(Line& line) {
    std::erase_if(lines, [&line](const Ref<Line>& mine) { return !mine || mine.get() == &line; });
}

void PointerGroup::OnCreated() {
    pointers.clear();
    // The id is the index in pointers, and figures name dots by it, so a change in the order of
    // the dots changes what those figures show.
    for (Pointer* dot : node().FindAllInTree<Pointer>(true)) {
        dot->Id = static_cast<int>(pointers.size());
        dot->group = *this;
        pointers.push_back(*dot);
    }
}

Pointer* PointerGroup::GetPointerById(int id) const {
    return id >= 0 && id < static_cast<int>(pointers.size()) ? pointers[id].get() : nullptr;
}

// Unlike a dragged line, this one gets no owner and no history entry, so undo does not reach it.
Line& PointerGroup::CreateLine(Pointer& start, Pointer& end) {
    const Node made = start.CreateLine();
    Line::Lay(made, start.node().position(), end.node().position(), Pointer::LINE_WIDTH);
    auto& line = made.Add<Line>();
    line.startPointer = start;
    line.endPointer = end;
    return line;
}

// A null map leaves the grid as it is. A line with an id outside the grid is skipped, and the
// others are still drawn.
void PointerGroup::DrawMap(const MapData* map) {
    if (!map) return;
    ClearMap();
    for (const LineData& data : map->lineDatas) {
        Pointer* start = GetPointerById(data.startPointerId);
        Pointer* end = GetPointerById(data.endPointerId);
        if (start && end) CreateLine(*start, *end);
    }
}

void PointerGroup::ClearMap() {
    for (const Ref<Pointer>& dot : pointers) dot->ClearMap();
    // Searched in the tree, since the lines of a figure are in no dot's list.
    for (Line* line : node().FindAllInTree<Line>(true)) line->node().DestroyNow();
}

std::vector<LineData> PointerGroup::GetResult() const {
    std::vector<LineData> result;
    for (const Line* line : node().FindAllInTree<Line>(true)) result.push_back(line->GetData());
    return result;
}

void LevelManager::OnCreated() {
    Instance = this;
    mapsData = LoadFigures(LoadInStream);
}

void LevelManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void LevelManager::OnStarted() {
    After(0.1f, [this] { InitLevelMgr(); });
    play_.Begin(node(), canvas);
    ShowTime();
    play_.SetScore(score);
    play_.SetLevel(level + 1);
}

void LevelManager::InitLevelMgr() {
    PickAndDraw();
    originTimes = times;
}

void LevelManager::PickAndDraw() {
    lastMapIndex = PickFigure(static_cast<int>(mapsData.mapDatas.size()), lastMapIndex, Random());
    DrawMap(figure());
}

void LevelManager::ShowTime() {
    const std::string shown = std::to_string(static_cast<int>(std::floor(times)));
    play_.Show(kit::Slot::Time, shown);
    timeText->text = shown;
}

void LevelManager::OnFixedStep() {
    if (gameOver) return;
    times -= Time::delta();
    if (times > 0) return ShowTime();
    // The flag stops later steps, so the end is announced once and the refilled clock does not
    // run.
    gameOver = true;
    times = originTimes;
    // The figure was not copied within its time: the round is lost, as the card tells. The game's own clip here is
    // its win clip, as its rules have it.
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    kit::PlayEffect("sfx/win");
}

// A mismatch leaves the clock's value alone and the copy in place until the replay callback clears
// it. A match clears the copy at once, adds the points and refills the clock, while the next
// figure waits for its callback.
void LevelManager::CheckResult() {
    std::vector<Segment> copy, shown;
    for (const LineData& line : right->GetResult()) copy.push_back({line.startPointerId, line.endPointerId});
    for (const LineData& line : left->GetResult()) shown.push_back({line.startPointerId, line.endPointerId});
    if (!SameFigure(copy, shown)) {
        play_.LevelLost([this] { ReplayLevel(); }, "再试一下", "仔细观察，再试一下吧~");
        kit::PlayEffect("sfx/game_over");
        return;
    }
    play_.LevelWon([this] { NextLevel(); }, "下一关", "你真棒！");
    kit::PlayEffect("sfx/win");
    right->ClearMap();
    score += kPoints;
    levelText->text = std::to_string(score);
    play_.SetScore(score);
    times = originTimes;
}

void LevelManager::NextLevel() {
    ++level;
    play_.SetLevel(level + 1);
    PickAndDraw();
}

void LevelManager::ReplayLevel() { right->ClearMap(); }

// Each line is its own entry, so a drag that laid two lines takes two calls to undo.
void LevelManager::Undo() {
    if (lines.empty()) return;
    const Ref<Line> newest = lines.back();
    lines.pop_back();
    // Lines cleared otherwise leave their entries, which go without effect.
    if (newest) newest->UndoLine();
}

void LevelManager::Restart() {
    lines.clear();
    right->ClearMap();
}

void LevelManager::ClearMap() {
    left->ClearMap();
    right->ClearMap();
}

void LevelManager::DrawMap(const MapData* map) { left->DrawMap(map); }

void LevelManager::SaveMap(MapData map) { mapsData.mapDatas.push_back(std::move(map)); }

void LevelManager::WriteMap() const {
    if (WriteFileAtomically(EditedFile(), WriteMapsData(mapsData)))
        Log::Info("保存成功");
    else
        Log::Error("cannot write " + EditedFile().string());
}

void LevelManager::CommonDo(Line& line) { lines.push_back(line); }

std::optional<int> SaveMap::Number() const { return inputField ? ParseInt(inputField->text) : std::nullopt; }

void SaveMap::OnStarted() {
    // Looked up at each press, so a press without a manager does nothing.
    const auto game = [] { return LevelManager::Instance; };
    load->onClick.Add(*this, [this, game] {
        if (const auto number = Number(); number && game()) game()->DrawMap(game()->mapsData.Find(*number));
    });
    save->onClick.Add(*this, [this, game] {
        const auto number = Number();
        if (!number || !game()) return;
        MapData map{*number, {}};
        for (const Line* line : node().FindAllInTree<Line>(true)) map.lineDatas.push_back(line->GetData());
        game()->SaveMap(std::move(map));
    });
    write->onClick.Add(*this, [game] {
        if (game()) game()->WriteMap();
    });
    clear->onClick.Add(*this, [game] {
        if (game()) game()->ClearMap();
    });
}

}  // namespace orvanta::line_copy
