#pragma once

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "pictures.h"

namespace orvanta::spot_differences {

/// The level panel's buttons stand in this, however many the file of pictures holds.
inline constexpr Vec2 kLevelsArea{760, 420};

/// Shows a chosen pair of pictures and takes the presses on them: on a difference's ring a find, anywhere else on
/// the pictures a miss that costs 4 seconds. Five finds finish the picture and bring the level panel back; when the
/// time runs out every difference shows, and the game ends.
class MainAction : public Component {
public:
    /// The preference under which the highest unlocked level stays on the device.
    static constexpr std::string_view kPlayerStr = "116zhaochastr";

    Ref<Canvas> canvasGame;
    /// Holds the pair being played ("zbtgamepar").
    Node pictures;
    /// The level panel, and where its buttons go.
    Node nextUI, levelButtons;
    /// Where the crosses of misses go.
    Node parentObject;
    Ref<Text> countText, fractionText, timeText;
    Ref<AudioSource> music;

    const std::vector<PicturePair>& levels() const { return levels_; }
    /// The picture being played, if one is.
    const PicturePair* playing() const { return isTime_ ? &levels_[currentTempLevel_ - 1] : nullptr; }
    const Round& round() const { return round_; }
    const Unlocks& unlocks() const { return unlocks_; }
    int count() const { return count_; }
    /// The pair's object: its left and right pictures, then the marks.
    Node pair() const { return pictures.childCount() ? pictures.ChildAt(0) : Node(); }

    /// A press on a picture (`mark` -1) or on a difference's ring.
    void Pressed(int mark, Vec2 screenPoint);
    /// A press on the lock of a locked level.
    void BtnClockLevel();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void ShowLevelPanel();
    void Choose(int level);
    void Found(int mark);
    void NextPicture();
    void TimeUp();
    void ShowTime();

    std::vector<PicturePair> levels_;
    Unlocks unlocks_;
    Round round_;
    int count_ = 0;
    int currentTempLevel_ = 1;
    bool isTime_ = false, isOver_ = false;
    float sinceTick_ = 0;
    kit::Play play_;
};

/// What a picture or a ring is, for the presses on it.
class Spot : public Component, public PressHandler {
public:
    int mark = -1;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace orvanta::spot_differences
