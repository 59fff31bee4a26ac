#pragma once

#include "games/kit/drag_to_slot.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::flip_and_find {

class ZhaoLvYuan;

/// One cell of the board: a cover (child 0) over a picture (child 1). A tap uncovers it; an uncovered cell that shows
/// the target goes onto the drop area, by a drag or by a tap on the area.
class ZLYDragAndDrop : public Component, public PressHandler {
public:
    /// The cell's template. Its parts stretch with it.
    static void Build(Node cell);

    Ref<ZhaoLvYuan> game;
    Node cover, picture;
    /// Of the picture shown, and of the target.
    int pictureIndex = 0;
    int targetPicture = -1;
    /// Its place on the board, to go back to.
    Vec2 startV3{0};
    /// It lies on the drop area.
    bool isMoved = false;

    bool uncovered() const { return picture.activeSelf(); }
    bool showsTarget() const { return pictureIndex == targetPicture; }

    /// Covered, and of no group.
    void SetInitStatus();
    /// Ready to be played with the target given.
    void ResetStartStatus(int target);
    /// Shows the picture or the cover.
    void OnValueChanged(bool isOn);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// The drop area: a release on it counts, whatever was pressed.
class Droppable : public Component, public PressHandler {
public:
    Ref<ZhaoLvYuan> game;

private:
    void OnPointerUp(const PointerEvent& event) override;
};

/// Deals the board, counts the seconds and the copies placed, and moves on from 3 × 3 to 9 × 9.
class ZhaoLvYuan : public Component {
public:
    Ref<Canvas> canvas;
    Node tableTrans, dropArea;
    /// Where placed cells line up, inside the drop area.
    Node placedRow;
    Ref<Image> targetImage;
    Ref<Text> targetText;
    Ref<AudioSource> bgmAudioSource;
    /// The pictures, each by its own name.
    std::vector<std::string> sprites;

    const std::vector<Ref<ZLYDragAndDrop>>& cells() const { return cells_; }
    const Level& level() const { return level_; }
    int curLevelSpriteIndex() const { return deal_.target; }
    int placed() const { return static_cast<int>(findTargetList_.size()); }
    /// Dragging is blocked: in the first second of a level, and after it.
    bool isGameOver() const { return isGameOver_; }
    /// The uncovered cell that is not yet placed, or null.
    ZLYDragAndDrop* selected() const;

    void Pressed(ZLYDragAndDrop& cell, Vec2 screenPoint);
    void Released(Vec2 screenPoint);
    void Clicked(ZLYDragAndDrop& cell);

private:
    void OnStarted() override;
    void OnFrame() override;

    void StartGame();
    void GridLayoutGroupFalse();
    void ChangeGameOver(ZLYDragAndDrop& cell);
    void GameOver();
    void ShowStereo();

    std::vector<Ref<ZLYDragAndDrop>> cells_;
    std::vector<Ref<ZLYDragAndDrop>> findTargetList_;
    std::optional<kit::Grip> grip_;
    Vec2 pressedAt_{0};
    bool dragged_ = false;
    bool isGameOver_ = true;
    Progress progress_;
    Level level_;
    Deal deal_;
    kit::Play play_;
};

}  // namespace orvanta::flip_and_find
