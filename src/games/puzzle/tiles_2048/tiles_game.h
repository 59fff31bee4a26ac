#pragma once

#include "game_core.h"
#include "games/kit/game.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"

namespace orvanta::tiles_2048 {

/// The preference that keeps the best score.
inline constexpr std::string_view kTopScoreKey = "130-2048-TopScore";

/// The board: it turns swipes into moves of the rules, and shows each move as slides, joins and a new tile.
class GameController_2048 : public Component {
public:
    /// Room around and between the cells, in canvas units.
    int interval = 15;
    /// The smallest drag, in screen pixels, that makes a move.
    static constexpr float kSwipe = 50;

    const GameCore_2048& core() const { return core_; }
    /// The tile on a cell, or none.
    Node TileAt(Location_2048 cell) const { return spriteArray_[cell.RIndex][cell.CIndex]; }
    Node CellAt(Location_2048 cell) const { return bgTfArray_[cell.RIndex][cell.CIndex]; }

    /// Clears the board, shows a score of 0 and places two new tiles 0.4 s later.
    void Restart();
    void InitNewNumber();
    /// What a press and a drag on the board do.
    void OnPress(Vec2 screen);
    void OnDrag(Vec2 screen);

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ShowMove();
    void SpawnOne();
    int ShownRecord() const;

    GameCore_2048 core_;
    Ref<Text> txtScore_, txtRecord_;
    Node bgTf_;
    std::array<std::array<Node, 4>, 4> bgTfArray_, spriteArray_;
    Vec2 beginPointer_{};
    bool isDown_ = false;
    Ref<Image> screenFaderImage_;
    bool sceneStarting_ = true;
};

/// The screen: the frame and the stage, its buttons, the volumes and the result window.
class UIManager_2048 : public Component {
public:
    Ref<Canvas> canvas;
    Ref<GameController_2048> gameController;
    Ref<kit::HowToPlayWindow> illustrateWin;
    /// The game's own result window, with its rank, restart and quit buttons.
    Node floatWin;
    Ref<AudioSource> bg;
    /// Panels that the screen's parts look up by name.
    std::vector<Node> panelAll;

    static UIManager_2048* Instance() { return instance_; }
    kit::Play& play() { return play_; }
    Node GetPanel(std::string_view panelName) const;
    Node GetUIByName(std::string_view panelName, std::string_view childName) const;
    static Node GetUIByName(Node parent, std::string_view childName);

    void ShowResult();
    void Restart();
    void BackEvt();
    void RankEvt();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static inline UIManager_2048* instance_ = nullptr;
    kit::Play play_;
};

/// The sprite of a number's tile: "0" is the empty cell.
Asset<Sprite> GetImage(int number);

}  // namespace orvanta::tiles_2048
