#pragma once

#include "games/kit/timed_game.h"

namespace orvanta::jigsaw {

inline const Vec2 kPictureSize{720, 576}, kBoardCenter{-440, -10}, kTrayCenter{440, -10};

/// Cuts one picture after another into ever more pieces. Each finished picture is uploaded as a record.
class Jigsaw : public kit::TimedGame {
public:
    /// The whole picture, and the veil over it that leaves only a hint.
    Ref<Image> picture;
    Node OcclusionImg;
    /// Holds the pieces and the outlines of their places.
    Node table;

private:
    void OnStarted() override;
    void Deal();
    void AddPiece(Int2 cell, Int2 trayCell);
    void CountPiece();
    Routine FinishPicture();

    int level_ = 0;
    int piecesLeft_ = 0;
};

}  // namespace orvanta::jigsaw
