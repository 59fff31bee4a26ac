#pragma once

#include "games/kit/countdown.h"
#include "games/kit/score.h"
#include "mainscene/frame/frame_facades.h"
#include "patch.h"

namespace orvanta::gabor_pairs {

/// Deals pairs of patches, in larger grids and at lower contrast from level to level.
class GaborZXTManager : public UIAction {
public:
    Ref<Canvas> canvas;
    Node tableTrans;
    Ref<AudioSource> bgmAudioSource;
    Ref<kit::Countdown> countdown;

private:
    void OnCreated() override { Init(); }
    void OnStarted() override;

    void StartGame();
    void LayOutCards();
    void DealPairs();
    void OnClickItem(int index);
    void GameOver(bool isWin);

    /// In grid order. Those beyond the level's count are hidden.
    std::vector<Ref<GaborImageGenerator>> cards_;
    std::optional<int> selected_;
    int curGameLevel_ = 0;
    int pairsLeft_ = 0;
    kit::Score score_;
};

}  // namespace orvanta::gabor_pairs
