#pragma once

#include "games/kit/simultaneous.h"

namespace orvanta::tss_001 {

/// Level n shows n eggs to the left eye, and gives ten shells to break them with.
class Tss_001_MainControl : public kit::SimultaneousGame {
public:
    static constexpr int kShellsPerLevel = 10;

    /// Its children are the eggs.
    Node ballGroup;
    Ref<Text> paodanText;
    Node blackPannel;
    /// The cannon's barrel and wheel, and the onlooker: a narrow screen moves them.
    Node Paotong1, Paotong2, RoleTrans;

    /// False once the last shell of a level has been fired.
    static bool MayFire();
    void ReducePaodan();
    void BreakEgg(Node egg);

private:
    void OnStarted() override;

    void FitNarrowScreen() const;
    void SetShells(int count);
    void ToShowMerroy() const;
    void CheckNextGame();
    Routine NextGame();

    int level_ = 1;
    int shells_ = 0;
};

}  // namespace orvanta::tss_001
