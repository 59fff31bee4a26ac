#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "games/kit/play.h"

namespace orvanta::line_copy {

class Pointer;
class PointerGroup;

/// A straight line of a grid, from one dot to another: a picture laid from its start dot.
class Line : public Component {
public:
    Ref<Pointer> startPointer, endPointer;
    /// The dot whose list holds it; none for the lines of a figure.
    Ref<Pointer> ownr;

    /// The smaller number first.
    LineData GetData() const;
    /// Off its owner's list, and gone.
    void UndoLine();
    /// Lays the picture from one point of the world to another, `thickness` thick in the world.
    static void Lay(Node line, Vec3 from, Vec3 to, float thickness);
};

/// A dot of a grid. On the patient's grid a drag from it to another dot lays lines from dot to dot along the way.
class Pointer : public Component, public DragHandler {
public:
    bool IsCanLink = true;
    /// Its place in its grid, set by the grid.
    int Id = 0;
    Color lineColor = Color{1, 0, 0, 1};
    /// The line of a drag in progress.
    Node currentDrawLine;
    std::vector<Ref<Line>> lines;
    /// The most steps of one walk.
    int maxCount = 100;
    int currentCount = 0;
    Ref<PointerGroup> group;
    /// Of every line, in world units.
    static constexpr float LINE_WIDTH = 0.1f;

    /// A line picture at the dot, of no length yet.
    Node CreateLine();
    /// The walk from `originPointer` towards `otherPinter`, dot by dot along a ray.
    void StartDiGui(Pointer& otherPinter, Pointer& originPointer);
    /// Whether the two dots are already joined by a line of either's list.
    static bool IsLink(const Pointer& otherPinter, const Pointer& originPointer);
    void AddLine(Line& line);
    void UnDoLine(Line& line);
    void ClearMap() { lines.clear(); }
    int LinesCount() const { return static_cast<int>(lines.size()); }

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A line laid from this dot to another, on its list and in the history.
    void Join(Pointer& to);
};

/// A grid of dots: those below it, in order, numbered from 0.
class PointerGroup : public Component {
public:
    std::vector<Ref<Pointer>> pointers;

    void DrawMap(const MapData* map);
    void ClearMap();
    std::vector<LineData> GetResult() const;
    Line& CreateLine(Pointer& start, Pointer& end);
    Pointer* GetPointerById(int id) const;

private:
    void OnCreated() override;
};

/// The copying game: a figure on the left grid, copied by the patient on the right, with 60 s for each figure.
class LevelManager : public Component {
public:
    static inline LevelManager* Instance = nullptr;

    Ref<Canvas> canvas;
    Ref<PointerGroup> left, right;
    /// The game's own line of figures' time and score.
    Ref<Text> timeText, levelText;
    float times = 60;
    float originTimes = 60;
    /// Figures copied so far.
    int level = 0;
    int score = 0;
    bool gameOver = false;
    MapsData mapsData;
    /// Reads the level file that the editor writes (`EditedFile`) in place of the game's own.
    bool LoadInStream = false;
    int lastMapIndex = -1;
    /// Newest last.
    std::vector<Ref<Line>> lines;

    void CheckResult();
    void NextLevel();
    void ReplayLevel();
    void Undo();
    void Restart();
    void ClearMap();
    void DrawMap(const MapData* map);
    void SaveMap(MapData map);
    /// Writes `mapsData` to the editor's file.
    void WriteMap() const;
    void CommonDo(Line& line);

    kit::Play& play() { return play_; }
    /// The figure shown.
    const MapData* figure() const { return mapsData.Find(lastMapIndex); }
    static constexpr int kPoints = 10;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFixedStep() override;
    void OnDestroyed() override;
    void InitLevelMgr();
    void PickAndDraw();
    void ShowTime();

    kit::Play play_;
};

/// The level editor, for whoever makes figures: the number in its field names a figure. Its buttons load that figure
/// onto the figure's grid, save the lines below the editor's object as that figure, write the file, and clear both
/// grids. No scene of the patient's carries it.
class SaveMap : public Component {
public:
    Ref<InputField> inputField;
    Ref<Button> load, save, write, clear;

    static std::filesystem::path GetPath() { return EditedFile(); }

private:
    void OnStarted() override;
    /// None when the field holds no whole number.
    std::optional<int> Number() const;
};

}  // namespace orvanta::line_copy
