#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::one_stroke {

/// A figure's row: the stroke that draws it, node after node, with ">" before a node whose pass is one-way.
Stroke ReadStroke(kit::LevelRow& row);
/// The figures of the package, in the order of play.
extern const kit::LevelFile<Stroke> kFigures;

/// The package and figure being played. They last for the run of the application: entering the game again, or
/// playing again after the time is up, goes on with the figure reached.
struct LevelData {
    static inline int worldSelected = 1, levelSelected = 1;
};

/// The progress of a game, written in the data folder and never read: the levels crossed of each package, the levels
/// unlocked (always 0) and the hints left.
inline constexpr std::string_view kProgressFile = "userInfo3.dat";
std::string ProgressText(const std::set<int>& crossed, int package, int hints);

/// A pulsing dot: it grows from 0.6 of its size and fades out, then starts again.
struct Pulse {
    Node dot;
    float scale = 0.6f, targetScale = 2, speed = 1.5f;
    bool enabled = false;

    void Restart();
    void Step(float seconds, Color colour);
};

/// One figure after another within 240 seconds, each redrawn in one stroke: from a node, the child drags or taps to
/// the next along an edge that still has a pass to draw; undo takes a pass back, restart clears the figure and a hint
/// numbers the next three steps. Every figure drawn gives 10 points when the next one is asked for.
class OneStrokeGame : public Component, public PressHandler {
public:
    Ref<Canvas> canvas, backCanvas;
    /// Where the level objects are made: the figure's middle, at the layout's middle.
    Node figureRoot;
    Ref<Text> hintCount, packageName;
    Node restartButton;
    std::vector<Theme> themes;
    /// Canvas units of one world unit of the layout, and the point of the layout at the figure's middle: that of the
    /// whole layout, or of the figure being drawn.
    float unit = 170;
    Vec2 middle{0.33f, 1.6f};
    Ref<AudioSource> music;

    // The controls of the figure.
    void Undo();
    void Restart();
    void ShowHint();

    const Drawing& drawing() const { return *drawing_; }
    bool playing() const { return drawing_ && !won_ && !play_.over(); }
    int hints() const { return hints_; }
    int secondsLeft() const { return time_; }
    const std::string& wonText() const { return wonText_; }
    /// The numbers that the hints have shown at a node so far, and the one showing.
    std::vector<std::string> LabelOf(int node) const;
    std::string LabelShowing(int node) const;
    /// Where a point of the layout is on the screen.
    Vec2 ScreenPointOf(Vec2 world) const;
    Vec2 LayoutPointOf(Vec2 screen) const;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

    void Build();
    void Drawn(std::optional<int> way);
    void ShowDrawing();
    void Won();
    void ShowWinUi();
    void LevelUp();
    void SaveData() const;
    void StepRing(float seconds);
    void NextRingStep();
    Vec2 Local(Vec2 world) const { return (world - middle) * unit; }
    Vec3 WorldOf(Vec2 layout) const;

    const Theme& theme() const { return themes[theme_]; }
    Theme themeUsed() const { return themes.empty() ? Theme{} : theme(); }

    kit::Play play_;
    std::vector<Stroke> figures_;
    std::optional<Drawing> drawing_;
    Node level_, drawingLine_;
    std::vector<Ref<LineRenderer>> lines_;
    Pulse marker_;
    std::vector<Pulse> winDots_;
    // The hints: labels by node, the pending steps of the ring, and the ring.
    struct Label {
        Ref<Text> text;
        std::vector<std::string> texts;
        int index = -1;
        float since = 0;
        void Next();
    };
    std::map<int, Label> labels_;
    std::map<int, int> pending_;
    Node ring_, ringHalo_;
    float ringScale_ = 0.6f;
    bool ringVisible_ = false;
    int hintRequests_ = 0;
    // The game's progress, which starts anew with the game.
    int hints_ = kStartHints;
    std::set<int> crossed_;
    std::string wonText_;
    int time_ = kGameSeconds;
    float timers_ = 0;
    size_t theme_ = 0;
    bool won_ = false, holding_ = false;
};

}  // namespace orvanta::one_stroke
