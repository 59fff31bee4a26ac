#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "tangle.h"

namespace orvanta::untangle_lines {

/// A point of the picture, which the child drags about the board. Its dot shows how tangled its lines are.
class DragItem : public Component, public PressHandler, public DragHandler {
public:
    /// The dot in its middle, and the dot's pictures for a weight of 0, 1, and 2 or more.
    Ref<Image> midPoint;
    std::array<Asset<Sprite>, 3> colorSprites;

    void SetDragEndAction(std::function<void(const PointerEvent&)> action) { _dragEndAction = std::move(action); }
    /// A negative weight changes nothing.
    void SetMidPointColor(int colorValue);
    int look() const { return look_; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::function<void(const PointerEvent&)> _dragEndAction;
    int look_ = 0;
};

/// A line from its own point, whose child it is, to another; it follows both every frame.
class LineDrawer : public Component {
public:
    Node targetPoint;
    /// Of its band, in canvas units.
    float width = 0;

    /// The two ends, in the world.
    Vec3 from() const { return node().position(); }
    Vec3 to() const { return targetPoint.position(); }

private:
    void OnLateFrame() override;
};

/// Builds the levels one after another: points joined by lines, some of which cross. Each drag of a point is a move;
/// the move that leaves no line crossed wins the level, and when the moves run out first the level is lost, and the
/// game starts again from its first level.
class GameManager : public Component {
public:
    static constexpr int kLooks = 3;

    Ref<Canvas> canvas;
    /// Canvases of the template besides the game's own, behind and in front of its lines: they see through the same
    /// camera.
    std::vector<Ref<Canvas>> otherCanvases;
    Template dragItemClone, lineDrawerClone;
    /// The parent of the points, whose child i is point i, and where what is taken away waits for its end.
    Node levelPanel, recoveryRoot;
    /// For no crossing, one, and two or more.
    std::array<std::shared_ptr<Material>, kLooks> materials;
    Ref<Text> stepNumberText, levelText;
    Ref<AudioSource> music;
    /// The level that a fresh game starts with.
    int CurrentLevel = 0;

    const std::vector<LevelData018>& levels() const { return levels_; }
    const LevelData018& level() const { return levels_.at(CurrentLevel); }
    int levelCount() const { return static_cast<int>(levels_.size()); }
    int currentStepNumber() const { return steps_.stepsLeft; }
    const Crossings& crossings() const { return crossings_; }
    /// The points in their numbers' order.
    std::vector<DragItem*> points() const;
    /// The lines by their points, the smaller number first.
    const std::map<PointPair, Ref<LineDrawer>>& lines() const { return _lineDrawers; }

    /// After a level's end, from the button of the level-complete panel: the next level after a win, the same level
    /// after a loss, and then the whole game again.
    void ContinueGame();

private:
    void OnStarted() override;
    void OnFrame() override;

    void InitLevel();
    void ShowSteps();
    void DragEnd();
    /// Counts the crossings and shows them in the lines' and points' looks.
    int RefreshLinesStatus();
    void ShowResult(bool isWin);

    std::vector<LevelData018> levels_;
    std::map<PointPair, Ref<LineDrawer>> _lineDrawers;
    /// The same lines' ends, in the order that they were built.
    std::vector<PointPair> lines_;
    std::vector<Node> _cloneObjs;
    StepCount steps_;
    Crossings crossings_;
    /// The button's text of the last result: a loss says "重玩", and its button plays the whole game again.
    std::string resultButton_;
    kit::Play play_;
};

}  // namespace orvanta::untangle_lines
