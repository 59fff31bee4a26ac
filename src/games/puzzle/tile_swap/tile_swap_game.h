#pragma once

#include <array>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "tiles.h"

namespace orvanta::tile_swap {

/// Pictures of the art, three for each board side from 2 to 6, in that order.
inline constexpr int kPicturesPerSide = 3;

/// Five boards of growing size, then the first again: the picture is shown whole for ten seconds, shuffled, and put
/// right by swapping neighbouring pieces.
class TileSwapPuzzle : public Component {
public:
    Ref<Canvas> canvas;
    /// One board per level; that of level L holds (L + 1)² piece images with buttons, row by row.
    std::array<Node, kLevels> tableTrans;
    /// The selection marker of each board.
    std::array<Node, kLevels> selectImgArr;
    /// The fifteen reference pictures, three per level, in level order.
    Node moBanTrans;
    Node hintObj;
    Ref<Text> hinText;
    /// Hidden in simultaneous vision.
    Node BG;
    Ref<AudioSource> bgmAudio;

    int level() const { return level_; }
    bool accepting() const { return isStart_; }
    const Tiles& tiles() const { return tiles_; }
    const std::vector<int>& picked() const { return selection_.picked; }
    /// The piece image at a position of the board in play.
    Node PieceAt(int position) const { return tableTrans[level_ - 1].ChildAt(position); }
    void OnClickEvent(int position);

    /// For buttons of the template; nothing in the game calls them.
    void StartNextLevelGame();
    void ReStartGame();
    void StopGame();

private:
    void OnStarted() override;

    void StartGame();
    void InitShow();
    Routine InvokeStart();
    void UpdateTime();
    void ShowTiles();
    void GameOver();

    int level_ = 1;
    int picture_ = 0;
    Tiles tiles_;
    Selection selection_;
    bool isStart_ = false;
    int curTime_ = 0;
    kit::Play play_;
};

/// The sprite name of piece `index` of a picture cut into `side` by `side`.
std::string PieceName(int picture, int index);

}  // namespace orvanta::tile_swap
