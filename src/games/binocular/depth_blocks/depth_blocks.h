#pragma once

#include "field.h"
#include "games/kit/arrows.h"
#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::depth_blocks {

/// Falling blocks of random dots, which only their depth sets off from the background.
class DepthBlocks : public Component {
public:
    Ref<Canvas> canvas;
    Ref<SteroUI> bg;
    /// The parent of the cells.
    Node board;

    /// Left and right move, up turns, and down drops.
    void Operate(kit::Direction direction);

    const Field& field() const { return field_; }
    const Piece& piece() const { return piece_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void BuildView();
    void NewPiece();
    void Fall();
    void CountRow();
    void Draw() const;
    void ShowDisparity() const;

    Field field_;
    Piece piece_;
    /// Row by row.
    std::vector<Node> cells_;
    float fallSpeed_ = 0, sinceFall_ = 0, sinceOperation_ = 0, sinceRow_ = 0;
    kit::Score score_;
    int rightCount_ = 0;
};

}  // namespace orvanta::depth_blocks
