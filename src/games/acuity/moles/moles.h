#pragma once

#include "games/kit/stimulation.h"

namespace orvanta::moles {

/// The clock, the count and the hammer. The clock waits for the first mole.
class Mole_Manager : public Component {
public:
    Node hammer, redScreen;
    /// The game's own tally, shown beside the frame's game-over panel.
    Node resultPanel;
    Ref<Text> Final_BedCount, Final_GoodCount, Final_Score;

    void GO();
    void CatchCount_Up(bool bad);
    void Game_End();
    bool playing() const { return play_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void MoveHammer();

    float limitTime_ = 300;
    /// Bad and good moles hit. The score shown is their difference, and stops at 0.
    int bedCount_ = 0, goodCount_ = 0;
    bool play_ = false, end_ = false;
};

/// The mole of one hole. It comes up after a pause, and can be hit once each time.
class Mole_Touch : public Component {
public:
    Ref<Mole_Manager> manager;

    void Touch();
    bool touchPossible() const { return touchPossible_; }
    bool bad() const { return bad_; }

private:
    void OnStarted() override { Start(Live()); }
    Routine Live();
    void Open();

    bool touchPossible_ = false;
    bool bad_ = false;
};

}  // namespace orvanta::moles
