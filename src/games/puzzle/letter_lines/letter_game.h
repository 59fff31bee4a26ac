#pragma once

#include <functional>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::letter_lines {

/// One tangled curve, from the foot of a top letter down to an end point, which is where a bottom letter is dropped.
class ConnectionCharacterLine : public Component {
public:
    Node pointUp, pointDown;
    std::vector<Vec3> controlPoints;
    int numSegments = 2;
    /// Where the curve comes down, in the world; the origin until the curve has been drawn once.
    Vec3 pointDownVec{0};

    /// Control points from the top towards where the curve comes down as it stands now.
    void GenerateCurve(RandomSource& random);
    void DrawLine(int segments, RandomSource& random);
    bool drawn() const { return draw_; }

private:
    /// The curve follows its end point, which moves after the curves are made.
    void OnLateFrame() override;

    bool draw_ = false;
};

/// A bottom letter, dragged onto the end point of the curve that starts at the same letter above.
class ConnectionCharacterDragItem : public Component, public PressHandler, public DragHandler {
public:
    /// Judges a drop: whether it landed on the target, and the letter.
    using DragEnd = std::function<void(bool right, ConnectionCharacterDragItem& letter)>;

    /// Its end point, and whom to tell of its drops; it goes back to where it stands now.
    void SetDragAction(Node target, DragEnd dragEndAction);
    /// Stays on its end point, and can be dragged no more.
    void Settle();

    Node target() const { return target_; }
    bool settled() const { return settled_; }
    std::string_view letter() const;

private:
    bool takesPresses() const override { return !settled_ && dragEndAction_ != nullptr; }
    bool takesDrags() const override { return takesPresses(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Lift(bool lifted);

    DragEnd dragEndAction_;
    Node target_;
    Vec2 initPos_{0};
    bool settled_ = false, dragging_ = false;
};

/// Levels of letters and curves, 90 seconds each: every bottom letter dropped on the end of its own curve wins the
/// level and points for the time left; one wrong drop or the end of the time fails it, and the game starts again.
class ConnectionCharacterGameManager : public Component {
public:
    Ref<Canvas> canvas, backCanvas;
    /// A letter's tile, with its text as its child.
    Template characterClone;
    /// A curve, with its two end objects as children.
    Template lineItemClone;
    Node topcharacterGroup, bottomcharacterGroup, lineGroup;
    /// The curves' looks; a level takes one of them for all its curves.
    std::vector<Color> materials;
    /// The widest that a row of letters spreads, and the most from one letter to the next, in canvas units.
    float rowWidth = 1200, mostPitch = 170;
    Ref<AudioSource> music;

    int level() const { return currentLevel_; }
    bool playing() const { return start_; }
    int successCount() const { return successCount_; }
    const std::vector<Ref<ConnectionCharacterLine>>& lines() const { return lines_; }
    const std::vector<Ref<ConnectionCharacterDragItem>>& bottomLetters() const { return bottomLetters_; }
    const std::vector<Node>& topLetters() const { return topLetters_; }

private:
    void OnStarted() override;
    void InitLevel();
    void SetLine();
    void DragEnd(bool right, ConnectionCharacterDragItem& letter);
    void ShowResultPanel(bool won);
    Node Letter(Node group, const std::string& letter, float x);

    int currentLevel_ = 0;
    int successCount_ = 0;
    bool start_ = false;
    std::vector<Ref<ConnectionCharacterLine>> lines_;
    std::vector<Node> topLetters_;
    std::vector<Ref<ConnectionCharacterDragItem>> bottomLetters_;
    Deal deal_;
    kit::Play play_;
};

/// The letters' colours by their place in the top row.
extern const Color kLetterColours[10];
/// The key of the best score on the device.
inline constexpr std::string_view kTopScoreKey = "ConnectionCharacter_TopScore";
/// How far above its end point a curve comes down, in world units.
inline constexpr float kEndLift = 0.3f;

}  // namespace orvanta::letter_lines
