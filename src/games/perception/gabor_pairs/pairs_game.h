#pragma once

#include "deal.h"
#include "games/kit/play.h"
#include "patch.h"

namespace orvanta::kit {
class LevelRow;
}

namespace orvanta::gabor_pairs {

/// A row of the level file: "rows columns contrast".
Board ReadBoard(kit::LevelRow& row);

/// Deals pairs of patches, in larger grids and at lower contrast from level to level.
class GaborZXTManager : public Component {
public:
    Ref<Canvas> canvas;
    Node tableTrans;
    Ref<AudioSource> bgmAudioSource;

private:
    void OnStarted() override;

    void StartGame();
    void LayOutCards();
    void DealPairs();
    void OnClickItem(int index);
    void WinLevel();

    /// In grid order. Those beyond the level's count are hidden.
    std::vector<Ref<GaborImageGenerator>> cards_;
    std::vector<Board> levels_;
    std::optional<int> selected_;
    int curGameLevel_ = 0;
    int pairsLeft_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::gabor_pairs
