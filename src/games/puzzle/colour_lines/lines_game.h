#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "lines.h"

namespace orvanta::colour_lines {

extern const kit::LevelFile<Level> kLevels;

/// The levels of each mission, from mission 1, as the level file gives them.
std::vector<std::vector<Level>> Missions();

/// The colours of the pairs by their number, and of the missions' buttons and of the marker that follows the finger.
extern const std::vector<Color> kPairColours;
extern const Color kMissionColours[4];

/// The square that the grid fills on the canvas, below the frame's slots.
inline constexpr float kGridSide = 780;
inline constexpr Vec2 kGridMiddle{0, -50};

class GameManager;

/// Takes the presses on the grid, and the finger's release wherever it is by then.
class GridTouch : public Component, public PressHandler {
public:
    GameManager* game = nullptr;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// The colour-lines run: the start, missions and levels screens, each moving on by itself, then the grid of a level,
/// whose pairs of dots are joined by dragging. Each win scores the difficulty; the run ends after 180 seconds, or
/// after level 18 of the last mission.
class GameManager : public Component {
public:
    static constexpr float kScreenSeconds = 0.1f, kRefusalGuard = 0.3f;
    static constexpr float kDotShare = 0.6f, kLineShare = 0.5f, kTintAlpha = 0.5f, kMarkerAlpha = 0.47f;

    Ref<Canvas> canvas;
    /// Where the screens are made, one at a time.
    Node screens;
    /// Dims the game screen once a level is won, until the next is built.
    Node blackArea;
    Ref<AudioSource> music;

    const Run& run() const { return *run_; }
    /// The grid of the level in play, once the game screen is up.
    const Grid* grid() const { return grid_ ? &*grid_ : nullptr; }
    bool isRunning() const { return isRunning_; }
    /// The game screen's grid, with one child a cell, row by row.
    Node gridNode() const { return grid_ ? gameScreen_.Find("Grid") : Node{}; }
    /// The middle of a cell on the screen.
    Vec2 CellOnScreen(int index) const;
    /// The cell under a point of the screen, if any.
    std::optional<int> CellAt(Vec2 screenPoint) const;

    void Pressed(Vec2 screenPoint);
    void Released();
    /// Every path erased and the movements at 0 (the refresh button).
    void RefreshGrid();
    void NextLevel();
    void PreviousLevel();

private:
    void OnStarted() override;
    void OnFrame() override;

    void LoadStartScreen();
    void LoadMissionsScreen();
    void LoadLevelsScreen();
    void LoadGameScreen();
    Node Screen(std::string name);
    void CreateNewLevel();
    void Changed(Grid::Step step);
    void Won();
    void Draw();
    void ShowMovements();
    Rect CellRect(int index) const;

    std::vector<std::vector<Level>> missions_;
    std::optional<Run> run_;
    std::optional<Grid> grid_;
    Node gameScreen_, cells_, lines_, dots_, marker_;
    Ref<Text> movementsText_;
    bool isRunning_ = false, isUnOk_ = false, pressed_ = false;
    kit::Play play_;
};

}  // namespace orvanta::colour_lines
