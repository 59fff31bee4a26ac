/*
 * Runs a level from the deal to its result. InitLevel clears the old level, starts the clock and
 * makes both rows; SetLine follows after a short delay, lays the curves, shuffles their ends and
 * gives each bottom letter its target. From then on a letter judges its own drop by raycast and
 * reports to DragEnd, which settles it or ends the level through ShowResultPanel. The start_ flag
 * is true only while a level is being played, and drops outside that time are ignored.
 */
#include "letter_game.h"

#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "stereo/stereo_controller.h"

namespace orvanta::letter_lines {
namespace {

/// The wait after a level's rows are made, in seconds, before its curves are laid between them.
constexpr float kLineDelay = 0.02f;
constexpr float kLetterScale = 0.9f, kLiftedScale = 1.05f;

// A node counts as within itself. A null node gives false, since the walk up the parents never
// begins.
bool IsWithin(Node node, Node ancestor) {
    for (; node; node = node.parent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace

const Color kLetterColours[10] = {
    Color::Hex(0x2E93E9), Color::Hex(0xD93E6B), Color::Hex(0x934D3F), Color::Hex(0x42505F), Color::Hex(0xBECFE0),
    Color::Hex(0x68CE16), Color::Hex(0xF2719F), Color::Hex(0xD168EC), Color::Hex(0x00C1D3), Color::Hex(0x9775FA),
};

void ConnectionCharacterLine::GenerateCurve(RandomSource& random) {
    // On the first call pointDownVec is still the origin, so the inner points head for the middle
    // of the world. OnLateFrame later moves only the last point to the real end.
    controlPoints = ControlPoints(pointUp.position(), pointDownVec, numSegments, random);
}

void ConnectionCharacterLine::DrawLine(int segments, RandomSource& random) {
    draw_ = true;
    numSegments = segments;
    GenerateCurve(random);
}

void ConnectionCharacterLine::OnLateFrame() {
    // An undrawn curve has no control points, and back() on an empty vector is undefined.
    if (!draw_ || controlPoints.empty()) return;
    pointDownVec = pointDown.position() + Vec3{0, kEndLift, 0};
    controlPoints.back() = pointDownVec;
    node().Get<LineRenderer>().points = Curve(controlPoints, pointUp.position().z);
}

void ConnectionCharacterDragItem::SetDragAction(Node target, DragEnd dragEndAction) {
    target_ = target;
    dragEndAction_ = std::move(dragEndAction);
    // Call this once the letter stands in its row, since a wrong drop sends it back to this
    // position.
    initPos_ = node().anchoredPosition();
}

void ConnectionCharacterDragItem::Settle() {
    settled_ = true;
    // With its hits off, the tile no longer covers its end point in the raycast of a later drop.
    node().Get<Image>().raycastTarget = false;
    Lift(false);
    node().SetPosition(Vec2{target_.position()});
}

std::string_view ConnectionCharacterDragItem::letter() const { return node().Find("Text").Get<Text>().text; }

void ConnectionCharacterDragItem::Lift(bool lifted) {
    node().SetScale(lifted ? kLiftedScale : kLetterScale);
    // A lifted letter becomes the last of its siblings, so it is drawn over the rest of its row.
    if (lifted) node().MoveToLast();
}

void ConnectionCharacterDragItem::OnPointerDown(const PointerEvent&) {
    Lift(true);
    kit::PlayEffect("pick");
}

void ConnectionCharacterDragItem::OnPointerUp(const PointerEvent&) {
    // A press without a drag ends here; after a drag, OnEndDrag lowers the letter instead.
    if (!dragging_) Lift(false);
}

void ConnectionCharacterDragItem::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    OnDrag(event);
}

void ConnectionCharacterDragItem::OnDrag(const PointerEvent& event) {
    if (dragging_) node().At(ScreenToLocal(node().parent(), event.position));
}

void ConnectionCharacterDragItem::OnEndDrag(const PointerEvent& event) {
    // Clearing the flag while reading it means one drag is judged at most once.
    if (!std::exchange(dragging_, false)) return;
    Lift(false);
    // The topmost thing under the finger other than the letter itself must be its own end point.
    Node under;
    for (const PointerHit& hit : EventSystem::Raycast(event.position))
        if (!IsWithin(hit.node, node())) {
            under = hit.node;
            break;
        }
    // Nothing under the finger counts as wrong, just like another curve's end.
    const bool right = under && IsWithin(under, target_);
    if (!right) {
        kit::PlayEffect("sfx/wrong");
        node().At(initPos_);
    }
    if (dragEndAction_) dragEndAction_(right, *this);
}

void ConnectionCharacterGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    backCanvas->SetCamera(SteroController::CurrentCamera);
    play_.onOver.Add([this] { music->Stop(); });
    play_.SetScore(0);
    music->Play();
    InitLevel();
}

Node ConnectionCharacterGameManager::Letter(Node group, const std::string& letter, float x) {
    const Node tile = Node::Instantiate(characterClone, group).At(x, 0).SetScale(kLetterScale);
    tile.Find("Text").Get<Text>().text = letter;
    return tile;
}

void ConnectionCharacterGameManager::InitLevel() {
    successCount_ = 0;
    play_.SetLevel(currentLevel_ + 1);
    start_ = true;
    // Running out of time takes the same path as a wrong drop.
    play_.RunClock(kLevelSeconds, [this] {
        Log::Info("Fail");
        ShowResultPanel(false);
    });
    // The nodes are destroyed through these lists, so the lists may be cleared only afterwards.
    for (const auto& line : lines_) line->node().Destroy();
    for (const Node letter : topLetters_) letter.Destroy();
    for (const auto& letter : bottomLetters_) letter->node().Destroy();
    lines_.clear();
    topLetters_.clear();
    bottomLetters_.clear();

    const int count = LetterCount(currentLevel_);
    deal_ = Deal::Of(count, Random());
    // With a row of 1440, three letters would get 480 each and are held to 170, standing at -170,
    // 0 and 170; ten letters get 144.
    const float pitch = std::min(mostPitch, rowWidth / static_cast<float>(count));
    const auto xOf = [&](int place) { return (static_cast<float>(place) - (count - 1) / 2.f) * pitch; };
    for (int i = 0; i < count; ++i) {
        const Node tile = Letter(topcharacterGroup, deal_.top[i], xOf(i));
        // The table has ten colours, so a level may not have more than ten letters.
        tile.Find("Text").Get<Text>().color = kLetterColours[i];
        tile.Get<Image>().raycastTarget = false;
        topLetters_.push_back(tile);
    }
    for (int i = 0; i < count; ++i)
        bottomLetters_.emplace_back(
            Letter(bottomcharacterGroup, deal_.bottom[i], xOf(i)).Get<ConnectionCharacterDragItem>());
    // Until SetLine runs the bottom letters have no drag action, so they cannot be picked up
    // before their targets exist.
    After(kLineDelay, [this] { SetLine(); });
}

void ConnectionCharacterGameManager::SetLine() {
    const Color look = materials[Random().Index(materials)];
    std::vector<Vec3> ends;
    for (const Node top : topLetters_) {
        const Node curve = Node::Instantiate(lineItemClone, lineGroup).At(top.anchoredPosition().x, 0);
        auto& line = curve.Get<ConnectionCharacterLine>();
        curve.Get<LineRenderer>().SetTint(look);
        line.DrawLine(SegmentCount(currentLevel_), Random());
        // The places are gathered before any end moves, because a curve may be dealt the place of
        // a later one.
        ends.push_back(line.pointDown.position());
        lines_.emplace_back(line);
    }
    // If endOfCurve is {2, 0, 1}, the first curve ends below the third letter, the second below
    // the first and the third below the second.
    for (size_t k = 0; k < lines_.size(); ++k) lines_[k]->pointDown.SetPosition(ends[deal_.endOfCurve[k]]);
    for (size_t k = 0; k < lines_.size(); ++k)
        for (const auto& letter : bottomLetters_)
            if (letter->letter() == deal_.top[k])
                letter->SetDragAction(lines_[k]->pointDown,
                                      [this](bool right, ConnectionCharacterDragItem& item) { DragEnd(right, item); });
}

void ConnectionCharacterGameManager::DragEnd(bool right, ConnectionCharacterDragItem& letter) {
    // The clock can run out while a letter is still held; its drop must not end the level a second
    // time.
    if (!start_) return;
    if (!right) return ShowResultPanel(false);
    letter.Settle();
    if (++successCount_ < std::ssize(bottomLetters_)) return kit::PlayEffect("sfx/correct");
    ShowResultPanel(true);
}

void ConnectionCharacterGameManager::ShowResultPanel(bool won) {
    start_ = false;
    // The points are added before the best score is kept, so both the record and the message
    // include them.
    if (won) play_.AddScore(WinPoints(play_.secondsLeft()));
    const int best = kit::Play::KeepBest(kTopScoreKey, play_.score());
    const std::string text = Tr("第{0}关，", currentLevel_ + 1) + Tr(won ? "恭喜闯关成功!" : "闯关失败!") +
                             Tr("\n分数:{0} 最高分:{1}", play_.score(), best);
    if (!won)
        return play_.LevelLost(
            [this] {
                InitLevel();
                play_.Replay();
            },
            "重玩", text);
    // Raised after the text is built, so the message names the level just won. A lost level
    // returns above and is dealt again at the same number.
    ++currentLevel_;
    play_.LevelWon([this] { InitLevel(); }, "闯下一关", text);
}

}  // namespace orvanta::letter_lines
