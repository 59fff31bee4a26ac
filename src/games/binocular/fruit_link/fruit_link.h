#pragma once

#include "board.h"
#include "games/kit/countdown.h"
#include "games/kit/disparity_steps.h"
#include "games/kit/dot_line.h"
#include "games/kit/score.h"

namespace orvanta::fruit_link {

/// One fruit on the screen.
class Fruit_lts_001 : public Component {
public:
    Int2 cell;
    Board::Fruit value;
    Ref<Stero2D> picture;
    Node mark;

private:
    void OnFrame() override;
};

/// Two fruits of one picture and one depth vanish. They need no path between them: paths only decide a deadlock.
class NewController_lts_001 : public Component {
public:
    /// The parent of the fruits.
    Node maps;
    /// Joins the fruits of a pair while they vanish.
    Ref<kit::DotLine> line;
    Ref<kit::Countdown> clock;
    Board board{6, 6};

    /// Deals the next board; time and score go on.
    void Xiayiguan();
    /// For controls that a layout may add: giving up, and the sound of a button.
    void Siju() { End(false); }
    static void RegulationCon() { kit::PlayEffect("sfx/click"); }

private:
    void OnStarted() override;
    void OnFrame() override;

    void MakeFruit(Int2 cell) const;
    void IsSelect();
    Routine RemovePair(Ref<Fruit_lts_001> first, Ref<Fruit_lts_001> second);
    void CheckMap();
    void End(bool won);

    kit::DisparitySteps steps_;
    Ref<Fruit_lts_001> selected_;
    float sincePick_ = 0;
    kit::Score score_;
    bool isOver_ = false;
};

}  // namespace orvanta::fruit_link
