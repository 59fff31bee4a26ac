#pragma once

#include "games/kit/simultaneous.h"

namespace orvanta::tss_006 {

inline constexpr int kFruitCount = 24;

/// A fruit on one of the two trays.
class FruitController_tss_006 : public Component {
public:
    /// The number that is its sprite's name.
    int Id = 0;
    SteroSide side = SteroSide::Both;
    /// Its selection frame.
    Node kuang;
};

/// Deals the same fruits to each eye, and judges the picks: a pair is one fruit as each eye sees it.
class Controller_tss_006 : public kit::SimultaneousGame {
public:
    /// Builds a fruit from its number, for an eye.
    std::function<void(Node, int, SteroSide)> fruit;
    Template line;
    /// Their children are the slots of the right eye's set and of the left eye's.
    Node redpoint, bluepoint;
    /// Holds the dealt fruits.
    Node board;
    Node winImg;

private:
    using Fruit = FruitController_tss_006;

    void OnStarted() override;
    void OnFrame() override;

    void InitGame();
    void Deal(Node slots, SteroSide side);
    void ClickMessage(Fruit& picked);
    void ShowAndHideBox(Fruit& picked);
    Node SetLine(Node first, Node second) const;
    Routine RemovePair(Node first, Node second);
    Routine WinCallBack();

    /// What the next pick is compared with; empty after a match and after a deal.
    Ref<Fruit> lastPick_;
    /// Carries the selection frame.
    Ref<Fruit> curr_;
    bool showsMatch_ = false;
};

}  // namespace orvanta::tss_006
