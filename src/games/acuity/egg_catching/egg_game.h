#pragma once

#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::egg_catching {

/// Hens lay one egg at a time, and the basket under the pointer catches it. All places are measured from the bottom
/// left of `yard`, which is 1920 units wide.
class EggGame : public Component {
public:
    static constexpr int kBasketHolds = 5;

    Node yard, basket_obj, bigBasket;
    /// The basket that tips its eggs into the big one.
    Node basketAnimata;
    Node GameSuccessPanel, FullEggTipsPanel;
    std::vector<Node> chicken_objs, basket_egg_grounp;
    Template egg_prefab, brokenEggAnimatePrefab;

    void DelayClearBasket();
    void NextGame();
    /// Ends the game from the round-complete panel.
    void ReplayGame();

private:
    void OnStarted() override;
    void OnFrame() override;
    Routine LayEgg();
    /// Whether it lands in the basket.
    Task<bool> Fall(Node egg);
    Routine ClearBasket();
    void AddScore();
    void ReduceScore(Vec2 at);
    void SetBasketEggs(int count);

    kit::Score score_{kit::Score::Floor::Zero};
    int GameNumber = 1;
    int CatchNumber = 0, BrokenNumber = 0, BasketEggNumber = 0;
    RoutineHandle clearing_;
    Tween beckoning_;
};

}  // namespace orvanta::egg_catching
