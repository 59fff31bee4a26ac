#pragma once

#include <vector>

#include "figures.h"
#include "games/kit/drag_to_slot.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"

namespace orvanta::tangram {

/// The figures, in the order that they are played.
extern const kit::LevelFile<Figure> kFigures;
/// Throws `kit::LevelError`, naming the level file, at the first figure whose card shows a picture that the scene's
/// bundle lacks; it looks, so it is called while the scene's bundle is mounted.
void CheckCardPictures(const std::vector<Figure>& figures);

/// One piece of a figure: dragged onto its own place, where it stays, and back to the tray from anywhere else.
class TangramSloicingDramItem : public kit::DragToSlot {
public:
    /// Its place in the figure, whose position among the places is its own among the pieces.
    Node checkTransform;
    /// Where it lies in the tray, in its parent.
    Vec2 initiaPos{0};

    /// Puts it back in the tray, ready to be dragged, and tells `rightCallBack` of each drop.
    void Init(std::function<void(bool)> rightCallBack);

private:
    void OnCreated() override;

    std::function<void(bool)> rightCallBack_;
};

/// The figures one after another, 90 seconds each: seven pieces in their places win the level and a bonus for the
/// time left; a level run out of time ends the game. After the last figure comes the first again.
class TangramSplicingManager : public Component {
public:
    Ref<Canvas> canvas;
    /// One object per figure: its places (child 0), its pieces (child 1) and its card (child 2), whose picture is
    /// its child.
    std::vector<Node> levelObjs;
    Ref<Text> levelText;
    Ref<AudioSource> music;

    int level() const { return currentLevel_; }
    bool playing() const { return start_; }
    int placedCount() const { return successCount_; }
    Node levelObj() const { return levelObjs[currentLevel_]; }
    TangramSloicingDramItem& Piece(int index) const;
    Node Outline(int index) const { return levelObj().ChildAt(0).ChildAt(index); }

    void DragEnd(bool result);

private:
    void OnStarted() override;
    void InitLevel();
    void ShowResultPanel(bool won);

    int currentLevel_ = 0;
    int successCount_ = 0;
    bool start_ = false;
    kit::Play play_;
};

/// The key of the best score on the device.
inline constexpr std::string_view kTopScoreKey = "TangramSplicing_TopScore";

}  // namespace orvanta::tangram
